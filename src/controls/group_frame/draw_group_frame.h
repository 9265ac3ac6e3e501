#pragma once
// The frame's whole look, drawn on a surface from a snapshot of the control's
// state. It uses the surface's background colour, text colour, font and pen
// width; it touches no widget, so every look can be drawn offscreen.

#include "platform/surface/surface.h"

#include <QString>

#include <cstdint>

class QStyle;

namespace quorvane {

struct GroupFrameState {
    QString caption;
    int32_t borderStyle = 1;  // 0: background only
    int16_t appearance = 1;  // classic only: 0 flat double line, else etched
    bool enabled = true;
    // Themed: frame and caption come from `style`. Otherwise the classic look.
    bool themed = false;
    const QStyle* style = nullptr;
};

struct GroupFrameResult {
    bool framed = false;  // false: border style 0, nothing but background
    // The caption holds an access-key marker; the key may be empty when the
    // marker ends the text.
    bool hasMarker = false;
    QString accessKey;
};

GroupFrameResult DrawGroupFrame(Surface& surface, const GroupFrameState& state);

}  // namespace quorvane
