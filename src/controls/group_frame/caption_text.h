#pragma once
// How the frame reads its caption before measuring: the width is taken of the
// text as it will show, and the access-key marker names the key.

#include <QString>

namespace quorvane {

struct CaptionMeasure {
    // What is measured: "&&" became "A" (about the width of the one "&"
    // shown) and the single markers are gone.
    QString measureText;
    // A single "&" was left: the caption names an access key.
    bool hasMarker = false;
    // The character after the first marker; empty when the marker ends the text.
    QString accessKey;
};

// The caption, or one space when it is empty, so that an empty caption still
// gives the frame a top edge at half a line.
QString WorkingText(const QString& caption);

CaptionMeasure PrepareMeasureText(const QString& workingText);

}  // namespace quorvane
