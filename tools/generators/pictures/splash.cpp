/*
 * Paints the fixed-size splash: an orange band holding the logo, name, version and a tagline,
 * above a dark grey field holding the trimmed credit line. NoticeFont picks the credit's size, and
 * an unfit credit throws instead of producing an image.
 */
#include "generators/pictures/splash.h"

#include "generators/pictures/logo.h"
#include "generators/pictures/palette.h"

#include <QFontMetrics>
#include <QPainter>

#include <stdexcept>

namespace quorvane::pictures {
namespace {

constexpr int kOrangeHeight = 168;
// The credit box starts 12 pixels below the band and spans 470 x 83 pixels.
constexpr QRect kNoticeBox{16, kOrangeHeight + 12, kSplashWidth - 32, kSplashHeight - kOrangeHeight - 20};

QFont NoticeFont(const Typefaces& type, const QString& line)
{
    if (line.contains(u'\n'))
        throw std::runtime_error("the splash takes a one-line credit");
    // Sizes are tried from 12 pixels down to 7, and the first whose advance fits the 470-pixel
    // width is used.
    for (int px = 12; px >= 7; --px) {
        const QFont font = PixelFont(type.sans, px, false);
        if (QFontMetrics(font).horizontalAdvance(line) <= kNoticeBox.width())
            return font;
    }
    throw std::runtime_error("the credit does not fit the splash picture");
}

}  // namespace

QImage DrawSplash(const Typefaces& type, const QString& version, const QString& credit)
{
    const QString notice = credit.trimmed();
    QImage img(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    img.fill(kGreyDark);
    QPainter p(&img);
    p.fillRect(0, 0, kSplashWidth, kOrangeHeight, QColor(kOrange));
    // A 3-pixel strip of the darker orange marks the band's lower edge.
    p.fillRect(0, kOrangeHeight, kSplashWidth, 3, QColor(kOrangeDark));

    DrawLogo(p, QRect(32, 36, 96, 96));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(kWhite));
    p.setFont(PixelFont(type.sans, 46, true));
    p.drawText(QRect(150, 34, 340, 56), Qt::AlignLeft | Qt::AlignBottom, "Quorvane");
    p.setPen(QColor(kOrangePale));
    p.setFont(PixelFont(type.sans, 14, false));
    p.drawText(QRect(153, 92, 340, 20), Qt::AlignLeft | Qt::AlignTop, "Version " + version);
    p.setFont(PixelFont(type.sans, 12, false));
    p.drawText(QRect(153, 114, 340, 18), Qt::AlignLeft | Qt::AlignTop, "IP configuration, trace, ping and a world map");

    p.setPen(QColor(kGreyLight));
    p.setFont(NoticeFont(type, notice));
    p.drawText(kNoticeBox, Qt::AlignLeft | Qt::AlignTop, notice);
    return img;
}

}  // namespace quorvane::pictures
