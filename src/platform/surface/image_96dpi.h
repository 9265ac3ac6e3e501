#pragma once
// The one way to make a 32-bit RGB image at 96 dpi and device pixel ratio 1,
// so that point sizes give the same pixels on every screen.

#include <QImage>

namespace quorvane {

inline QImage Image96Dpi(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    constexpr int kDotsPerMeter = 3780;  // 96 dpi
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace quorvane
