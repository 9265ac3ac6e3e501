/*
 * Makes every line end in CR LF by dropping each CR and putting one before each LF, so "a\r\nb\n"
 * becomes "a\r\nb\r\n".
 */
#include "app/console/line_ends.h"

namespace quorvane {

QString ConvertLineEnds(const QString& chunk)
{
    QString out;
    out.reserve(chunk.size() + chunk.size() / 8);
    for (QChar ch : chunk) {
        if (ch == QLatin1Char('\r'))
            continue;
        if (ch == QLatin1Char('\n'))
            out += QLatin1Char('\r');
        out += ch;
    }
    return out;
}

}  // namespace quorvane
