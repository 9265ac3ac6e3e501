/*
 * Paints the main window's background image: a dark grey fill, then the orange band with the logo
 * and the name, then each menu entry's globe and caption with the separators, and finally the
 * white panel. All captions share one font, the largest that lets every caption fit its hot area.
 */
#include "generators/pictures/background.h"

#include "generators/pictures/logo.h"
#include "generators/pictures/palette.h"

#include <QFontMetrics>
#include <QPainter>

#include <stdexcept>

namespace quorvane::pictures {
namespace {

constexpr int kMenuGlobeSize = 23;
constexpr int kCaptionPadding = 2;

// The largest caption size at which every caption fits its hot area.
QFont MenuFont(const Typefaces& type)
{
    for (int px = 12; px >= 8; --px) {
        const QFont font = PixelFont(type.narrow, px, true);
        const QFontMetrics fm(font);
        bool fits = true;
        for (const MenuEntry& e : kMenuEntries)
            fits = fits && fm.horizontalAdvance(e.caption) + 2 * kCaptionPadding <= e.hotArea.width();
        if (fits)
            return font;
    }
    throw std::runtime_error("menu captions do not fit their hot areas");
}

void DrawBand(QPainter& p, const Typefaces& type)
{
    p.fillRect(0, 0, kBackgroundWidth, kBandHeight, QColor(kOrange));
    // A 2-pixel darker rule just below the band.
    p.fillRect(0, kBandHeight, kBackgroundWidth, 2, QColor(kOrangeDark));

    DrawLogo(p, QRect(16, 16, 48, 48));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(kWhite));
    p.setFont(PixelFont(type.sans, 30, true));
    p.drawText(QRect(76, 12, 280, 38), Qt::AlignLeft | Qt::AlignBottom, "Quorvane");
    p.setPen(QColor(kOrangePale));
    p.setFont(PixelFont(type.sans, 11, false));
    p.drawText(QRect(78, 50, 280, 16), Qt::AlignLeft | Qt::AlignTop, "network utility");
}

void DrawMenu(QPainter& p, const Typefaces& type)
{
    const QFont font = MenuFont(type);
    const QFontMetrics fm(font);
    p.setFont(font);
    for (const MenuEntry& e : kMenuEntries) {
        const QRect area = e.hotArea;
        // The 23-pixel globe is centred in the hot area 5 px from its top, and the caption starts
        // 33 px down, below the globe.
        const int globeLeft = area.left() + (area.width() - kMenuGlobeSize) / 2;
        DrawLineGlobe(p, QRect(globeLeft, area.top() + 5, kMenuGlobeSize, kMenuGlobeSize), QColor(kWhite));
        p.setPen(QColor(kWhite));
        p.drawText(QRect(area.left(), area.top() + 33, area.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   e.caption);
    }
    // Each separator is one pixel wide and runs from y 22 to 65.
    for (int x : kMenuBarColumns)
        p.fillRect(x, 22, 1, 44, QColor(kOrangePale));
}

}  // namespace

QImage DrawBackground(const Typefaces& type)
{
    QImage img(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    img.fill(kGreyDark);
    QPainter p(&img);
    DrawBand(p, type);
    DrawMenu(p, type);
    p.fillRect(kPanel, QColor(kWhite));
    return img;
}

}  // namespace quorvane::pictures
