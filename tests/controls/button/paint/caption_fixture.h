#pragma once
// A button state for the caption and picture tests: a known size, font and
// working colours, and the platform's own measure of a text.

#include "controls/button/paint/button_state.h"
#include "platform/bag/picture.h"
#include "platform/surface/surface.h"

#include <QFont>
#include <QImage>

namespace quorvane::caption_test {

inline QFont CaptionFont()
{
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

// The block the platform lays `text` out in at `width` (word wrap, prefix
// rule): its width and height.
inline TextSize Measured(const QString& text, int32_t width = 1000)
{
    Surface m;
    m.SetFont(CaptionFont());
    const Rect r = m.DrawText(text, Rect{0, 0, width, 1000}, kTextCalcRect | kTextWordWrap);
    return TextSize{static_cast<int>(r.Width()), static_cast<int>(r.Height())};
}

inline ButtonState ButtonWith(const QString& caption, int32_t w = 100, int32_t h = 30)
{
    ButtonState s;
    s.props.caption = caption;
    s.props.buttonType = ButtonType::DoubleBevel;
    s.props.colorScheme = ColorScheme::SystemColors;
    s.props.enabled = true;
    s.props.useMaskColor = true;
    s.props.maskColor = 0xC0C0C0;
    s.geom.clientWidth = w;
    s.geom.clientHeight = h;
    WorkingColors& c = s.colors;
    c.faceColor = 0x808080;
    c.faceOverColor = 0x808080;
    c.textColor = 0x000001;
    c.textOverColor = 0x000002;
    c.lightColor = 0x9F9F9F;
    c.highlightColor = 0xFFFFFF;
    c.shadowColor = 0x404040;
    c.darkShadowColor = 0x000000;
    c.selectColor = 0x800000;
    c.selectLightColor = 0xD1ADAD;
    c.maskRGB = 0xC0C0C0;
    c.brightFaceColor = 0xB0B0B0;
    return s;
}

// A w x h picture of one colour.
inline PictureRef SolidPicture(int w, int h, QRgb colour, PictureType type = PictureType::Bitmap)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour);
    return Picture::FromImage(img, type);
}

inline Surface Face(int w, int h, ColorValue face = 0x808080)
{
    Surface s(w, h, face);
    s.SetFont(CaptionFont());
    return s;
}

}  // namespace quorvane::caption_test
