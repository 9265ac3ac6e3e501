/*
 * Finds a caption's access key by looking at the first ampersand group and, when it is "&&", the
 * next one only, returning the following character in lower case.
 */
#include "controls/button/access_key.h"

namespace quorvane {

std::optional<QChar> AccessKeyOf(const QString& caption)
{
    const qsizetype n = caption.size();
    if (n <= 1)
        return std::nullopt;
    const qsizetype p = caption.indexOf(QLatin1Char('&'));
    if (p < 0 || p == n - 1)
        return std::nullopt;
    if (caption[p + 1] != QLatin1Char('&'))
        return caption[p + 1].toLower();
    // "&&" is a literal ampersand; look at the next group only.
    const qsizetype q = caption.indexOf(QLatin1Char('&'), p + 2);
    // Example: for "a&&&b", p is 1, q is 3, and caption[4] gives 'b'.
    if (q < 0 || q == n - 1 || caption[q + 1] == QLatin1Char('&'))
        return std::nullopt;
    return caption[q + 1].toLower();
}

}  // namespace quorvane
