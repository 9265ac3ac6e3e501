#include "platform/colors.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace quorvane {

ColorValue FromQColor(const QColor& c)
{
    return Rgb(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue()));
}

QColor ToQColor(ColorValue direct)
{
    return QColor(RedOf(direct), GreenOf(direct), BlueOf(direct));
}

bool SystemColorFromPalette(const QPalette& palette, uint32_t index, ColorValue* out)
{
    using R = QPalette::ColorRole;
    R role;
    QPalette::ColorGroup group = QPalette::Active;
    // The desktop's system colour table, mapped onto the palette's roles.
    switch (index) {
    case 0: role = R::Window; break;  // scroll bar
    case 1: role = R::Dark; break;  // desktop background
    case 2: role = R::Highlight; break;  // active caption
    case 3: role = R::Mid; break;  // inactive caption
    case 4: role = R::Window; break;  // menu
    case 5: role = R::Base; break;  // window
    case 6: role = R::Shadow; break;  // window frame
    case 7: role = R::WindowText; break;  // menu text
    case 8: role = R::Text; break;  // window text
    case 9: role = R::HighlightedText; break;  // caption text
    case 10: role = R::Window; break;  // active border
    case 11: role = R::Window; break;  // inactive border
    case 12: role = R::Mid; break;  // application workspace
    case kColorHighlight: role = R::Highlight; break;
    case 14: role = R::HighlightedText; break;
    case kColorButtonFace: role = R::Button; break;
    case kColorButtonShadow: role = R::Dark; break;
    case 17:
        role = R::Text;
        group = QPalette::Disabled;
        break;  // grey text
    case kColorButtonText: role = R::ButtonText; break;
    case 19:
        role = R::Text;
        group = QPalette::Disabled;
        break;  // inactive caption text
    case kColorButtonHighlight: role = R::Light; break;
    case kColor3DDarkShadow: role = R::Shadow; break;
    case kColor3DLight: role = R::Midlight; break;
    case 23: role = R::ToolTipText; break;
    case 24: role = R::ToolTipBase; break;
    case 26: role = R::Link; break;  // hot-tracked item
    case 27: role = R::Highlight; break;  // active caption gradient
    case 28: role = R::Mid; break;  // inactive caption gradient
    case 29: role = R::Highlight; break;  // menu highlight
    case 30: role = R::Window; break;  // menu bar
    default: return false;  // 25 is unused, the rest do not exist
    }
    *out = FromQColor(palette.color(group, role));
    return true;
}

ColorValue TranslateColor(ColorValue value, const QPalette& palette)
{
    ColorValue out = 0;
    if ((value & 0xFF000000u) == 0)
        out = value;
    else if (IsSystemColor(value) && (value & 0x00FFFF00u) == 0)
        SystemColorFromPalette(palette, value & 0xFFu, &out);
    return out;
}

ColorValue TranslateColor(ColorValue value)
{
    if ((value & 0xFF000000u) == 0)
        return value;  // direct colours need no palette copy
    return TranslateColor(value, QGuiApplication::palette());
}

}  // namespace quorvane
