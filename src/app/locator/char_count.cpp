/*
 * Counts how many characters the occurrences of a substring take up: UTF-16 units for QString,
 * bytes for string_view.
 */
#include "app/locator/char_count.h"

#include "platform/checked.h"

namespace quorvane {

int16_t CharCount(const QString& text, const QString& substring)
{
    const QStringView t(text);
    const QStringView s(substring);
    if (s.isEmpty())
        return 0;
    // Summed in 64 bits, so ToInt16 sees the true total before it narrows.
    int64_t removed = 0;
    // Each search resumes after the previous match, so matches never overlap: "aaa" with "aa"
    // gives 2, not 4.
    for (qsizetype at = t.indexOf(s); at >= 0; at = t.indexOf(s, at + s.size()))
        removed += s.size();
    return ToInt16(removed);
}

int16_t CharCount(std::string_view text, std::string_view substring)
{
    if (substring.empty())
        return 0;
    int64_t removed = 0;
    for (size_t at = text.find(substring); at != std::string_view::npos;
         at = text.find(substring, at + substring.size()))
        removed += static_cast<int64_t>(substring.size());
    return ToInt16(removed);
}

}  // namespace quorvane
