/*
 * Turns access-key markers into the shown text and the positions to underline.
 */
#include "platform/surface/text.h"

namespace quorvane {

PrefixedText ApplyPrefix(const QString& text, TextFlags flags)
{
    PrefixedText out;
    // Without a marker, or with prefixes disabled, the text is shown as is.
    if ((flags & kTextNoPrefix) != 0 || !text.contains(QLatin1Char('&'))) {
        out.shown = text;
        return out;
    }
    out.shown.reserve(text.size());
    const bool underline = (flags & kTextHidePrefix) == 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            out.shown.append(c);
            continue;
        }
        // Example: "Save && E&xit" becomes "Save & Exit", with only position 8 ("x") underlined.
        if (++i >= text.size())
            break;  // a lone trailing marker shows nothing
        const QChar next = text.at(i);
        // With kTextHidePrefix the markers are still removed, but nothing is recorded.
        if (next != QLatin1Char('&') && underline)
            out.underlined.push_back(static_cast<int>(out.shown.size()));
        out.shown.append(next);
    }
    return out;
}

}  // namespace quorvane
