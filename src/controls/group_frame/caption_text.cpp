#include "controls/group_frame/caption_text.h"

namespace quorvane {

QString WorkingText(const QString& caption)
{
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

CaptionMeasure PrepareMeasureText(const QString& workingText)
{
    CaptionMeasure out;
    if (!workingText.contains(u'&')) {
        out.measureText = workingText;
        return out;
    }

    QString text = workingText;
    text.replace(QStringLiteral("&&"), QStringLiteral("A"));

    const qsizetype marker = text.indexOf(u'&');
    if (marker < 0) {
        out.measureText = text;
        return out;
    }
    out.hasMarker = true;
    const qsizetype keyAt = marker + 1;
    if (keyAt < text.size()) {
        // A key outside the basic plane is one character to the user, two units here.
        const bool pair =
            text.at(keyAt).isHighSurrogate() && keyAt + 1 < text.size() && text.at(keyAt + 1).isLowSurrogate();
        out.accessKey = text.mid(keyAt, pair ? 2 : 1);
    }

    // At most as many markers go as the 1-based position of the first one:
    // a caption with one marker loses exactly that marker.
    qsizetype budget = marker + 1;
    QString measured;
    measured.reserve(text.size());
    for (QChar c : text) {
        if (c == u'&' && budget > 0) {
            --budget;
            continue;
        }
        measured.append(c);
    }
    out.measureText = measured;
    return out;
}

}  // namespace quorvane
