#include "platform/widget/transparency_mask.h"

#include <QBitmap>

namespace quorvane {

QRegion VisiblePixels(const QImage& image, ColorValue maskColor)
{
    if (image.isNull())
        return QRegion();
    const ColorValue direct = IsSystemColor(maskColor) ? TranslateColor(maskColor) : maskColor;
    const QRgb key = qRgb(RedOf(direct), GreenOf(direct), BlueOf(direct));
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // The mask colour becomes 0 (left out of the region), the rest 1.
    const QImage mask = rgb.createMaskFromColor(key, Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(mask));
}

}  // namespace quorvane
