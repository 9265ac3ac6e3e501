// The button's caption and picture, drawn over a plain face with a thin
// edge: each picture position, each caption state with its picture mode,
// each caption effect, and the picture modes.
#include "controls/button/paint/caption_layout.h"
#include "controls/button/paint/draw_caption.h"
#include "controls/button/paint/draw_picture.h"
#include "controls/button/paint/picture_layout.h"
#include "gallery.h"

#include <QImage>
#include <QPainter>

namespace quorvane::gallery {

namespace {

// Each cell is kW x kH pixels. Classic gives the layout these client sizes and Render makes its
// surface the same size, so the two must agree.
constexpr int kW = 96;
constexpr int kH = 44;

// A 16 x 16 picture: a blue disc with a yellow spot and a dark rim on the
// mask colour, so transparency, silhouettes and greyscale all show.
PictureRef Disc(QRgb body, PictureType type = PictureType::Bitmap)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    // Icons start fully transparent. Bitmaps start on 0xFFC0C0C0, the same grey that Classic sets
    // as maskColor and maskRGB, so a bitmap's background is the colour the mask matches.
    img.fill(type == PictureType::Icon ? 0x00000000 : 0xFFC0C0C0);
    QPainter p(&img);
    p.setPen(QColor(0x20, 0x20, 0x60));
    p.setBrush(QColor::fromRgba(body));
    p.drawEllipse(1, 1, 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.drawRect(4, 4, 3, 3);
    p.end();
    return Picture::FromImage(img, type);
}

// Builds the shared starting state that every grid then changes: an enabled DoubleBevel with the
// mask colour on, a blue Disc as its normal picture, the cell size as client area and a fixed grey
// palette.
ButtonState Classic(const QString& caption, PicturePosition position)
{
    ButtonState s;
    s.props.caption = caption;
    s.props.buttonType = ButtonType::DoubleBevel;
    s.props.enabled = true;
    s.props.useMaskColor = true;
    s.props.maskColor = 0xC0C0C0;
    s.props.picturePosition = position;
    s.props.pictureNormal = Disc(0xFF3060D0);
    s.geom.clientWidth = kW;
    s.geom.clientHeight = kH;
    WorkingColors& c = s.colors;
    c.faceColor = c.faceOverColor = 0xC0C0C0;
    c.lightColor = 0xDFDFDF;
    c.highlightColor = 0xFFFFFF;
    c.shadowColor = 0x808080;
    c.darkShadowColor = 0x000000;
    c.textColor = c.textOverColor = 0x000000;
    c.selectColor = 0x800000;
    c.selectLightColor = 0xD1ADAD;
    c.maskRGB = 0xC0C0C0;
    c.brightFaceColor = 0xF0F0F0;
    return s;
}

// The same font goes to CalcTextRects and to the surface, so the measured caption rectangles are
// for the font the text is drawn in.
QFont CaptionFont()
{
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

// Takes the state by value and fills in its layout, so the caller's state stays as it was. It then
// paints caption and picture on a face of faceColor and frames the cell.
Cell Render(ButtonState s, CaptionState captionState, PictureMode pictureMode)
{
    // CalcTextRects is handed s after picWidth and picHeight are set, so the picture size it sees
    // is that of pictureNormal.
    const PictureSize size = CalcPicSize(s.props.pictureNormal);
    s.layout.picWidth = size.width;
    s.layout.picHeight = size.height;
    s.layout = CalcTextRects(s, CaptionFont());
    Surface surface(kW, kH, s.colors.faceColor);
    surface.SetFont(CaptionFont());
    DrawCaption(surface, s, s.layout, captionState);
    DrawPicture(surface, s, pictureMode, captionState);
    // The 0x404040 frame is drawn last, over caption and picture, and gives each cell its thin
    // edge.
    surface.FrameRect(surface.Bounds(), 0x404040);
    // copy() gives the cell an image of its own, apart from the local surface that ends here.
    return Cell{surface.Image().copy()};
}

// Three captions, one per row, each drawn at all five picture positions. The positions array
// follows the order of columnLabels, so the two must stay in step.
Grid Positions()
{
    Grid grid;
    grid.columnLabels = {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                         QStringLiteral("bottom"), QStringLiteral("behind")};
    const PicturePosition positions[] = {PicturePosition::PictureLeft, PicturePosition::PictureRight,
                                         PicturePosition::PictureTop, PicturePosition::PictureBottom,
                                         PicturePosition::PictureBehind};
    // clang-format off
    const struct {
        const char* label;
        const char* caption;
    } rows[] = {
        {"&Trace", "&Trace"},
        {"two words", "Trace route"},
        {"blank caption", "  "},
    };
    // clang-format on
    for (const auto& r : rows) {
        // The third row's caption is two spaces: characters with nothing visible to lay out.
        grid.rowLabels << QString::fromLatin1(r.label);
        std::vector<Cell> row;
        // Every cell starts from a fresh Classic state with the row's caption and the column's
        // position, in the Normal caption state and the Up picture mode.
        for (PicturePosition p : positions)
            row.push_back(Render(Classic(QString::fromLatin1(r.caption), p), CaptionState::Normal, PictureMode::Up));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// Four button types by eight caption states. names and states are matched by index, so a new state
// needs an entry in both arrays.
Grid CaptionStates()
{
    Grid grid;
    const char* names[] = {"0 normal", "1 hover",    "2 pressed", "3 embossed",
                           "4 flat",   "5 gradient", "6 on face", "7 shaded"};
    // Each caption state with the picture mode of the looks that draw it.
    // clang-format off
    const struct {
        // picture is the PictureMode drawn with that caption state: Pressed and Shaded pair with
        // Down, and the four from Embossed to EmbossedFace pair with Disabled.
        CaptionState caption;
        PictureMode picture;
    } states[] = {
        {CaptionState::Normal, PictureMode::Up},
        {CaptionState::Hover, PictureMode::Up},
        {CaptionState::Pressed, PictureMode::Down},
        {CaptionState::Embossed, PictureMode::Disabled},
        {CaptionState::Flat, PictureMode::Disabled},
        {CaptionState::Gradient, PictureMode::Disabled},
        {CaptionState::EmbossedFace, PictureMode::Disabled},
        {CaptionState::Shaded, PictureMode::Down},
    };
    // clang-format on
    for (const char* n : names)
        grid.columnLabels << QString::fromLatin1(n);
    // clang-format off
    const struct {
        const char* label;
        ButtonType type;
    } rows[] = {
        {"double bevel", ButtonType::DoubleBevel},
        {"thin bevel", ButtonType::ThinBevel},
        {"hot highlight", ButtonType::HotHighlight},
        {"rounded gradient", ButtonType::RoundedGradient},
    };
    // clang-format on
    for (const auto& r : rows) {
        grid.rowLabels << QString::fromLatin1(r.label);
        std::vector<Cell> row;
        for (const auto& state : states) {
            // Each cell gets a fresh state, so only the row's button type sets it apart from the
            // other rows.
            ButtonState s = Classic(QStringLiteral("&Ping"), PicturePosition::PictureLeft);
            s.props.buttonType = r.type;
            row.push_back(Render(s, state.caption, state.picture));
        }
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// Each special effect is drawn four ways: up, pressed, up with softBevel, and with PictureBehind.
// All four start from the state s that carries the row's effect.
Grid Effects()
{
    Grid grid;
    grid.columnLabels = {QStringLiteral("up"), QStringLiteral("pressed"), QStringLiteral("up, soft bevel"),
                         QStringLiteral("picture behind")};
    // clang-format off
    const struct {
        const char* label;
        SpecialEffect effect;
    } rows[] = {
        {"none", SpecialEffect::NoEffect},
        {"embossed", SpecialEffect::Embossed},
        {"engraved", SpecialEffect::Engraved},
        {"shadowed", SpecialEffect::Shadowed},
    };
    // clang-format on
    for (const auto& r : rows) {
        grid.rowLabels << QString::fromLatin1(r.label);
        ButtonState s = Classic(QStringLiteral("&Ping"), PicturePosition::PictureLeft);
        s.props.specialEffect = r.effect;
        std::vector<Cell> row;
        row.push_back(Render(s, CaptionState::Normal, PictureMode::Up));
        row.push_back(Render(s, CaptionState::Pressed, PictureMode::Down));
        // soft and behind are copies of s, so each keeps the row's effect and changes one property
        // more.
        ButtonState soft = s;
        soft.props.softBevel = true;
        row.push_back(Render(soft, CaptionState::Normal, PictureMode::Up));
        ButtonState behind = s;
        behind.props.picturePosition = PicturePosition::PictureBehind;
        behind.props.pictureNormal = Disc(0xFF3060D0);
        row.push_back(Render(behind, CaptionState::Normal, PictureMode::Up));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// Two rows, enabled and disabled, each with six picture variants. The row sets the picture mode
// (Up or Disabled) used by every cell and the caption state (Normal or Embossed) used by most
// cells.
Grid PictureModes()
{
    Grid grid;
    grid.columnLabels = {QStringLiteral("bitmap"),
                         QStringLiteral("icon"),
                         QStringLiteral("no mask colour"),
                         QStringLiteral("greyscale"),
                         QStringLiteral("hover: small PictureOver"),
                         QStringLiteral("hot highlight hover")};
    // clang-format off
    const struct {
        const char* label;
        bool enabled;
    } rows[] = {
        {"enabled", true},
        {"disabled", false},
    };
    // clang-format on
    for (const auto& r : rows) {
        grid.rowLabels << QString::fromLatin1(r.label);
        const CaptionState captionState = r.enabled ? CaptionState::Normal : CaptionState::Embossed;
        const PictureMode mode = r.enabled ? PictureMode::Up : PictureMode::Disabled;
        ButtonState s = Classic(QStringLiteral("Go"), PicturePosition::PictureLeft);
        std::vector<Cell> row;
        row.push_back(Render(s, captionState, mode));
        ButtonState icon = s;
        // An Icon-type disc whose body has alpha 0xC0 on a transparent background, set against the
        // mask-coloured bitmap of the first column.
        icon.props.pictureNormal = Disc(0xC03060D0, PictureType::Icon);
        row.push_back(Render(icon, captionState, mode));
        ButtonState unmasked = s;
        unmasked.props.useMaskColor = false;
        // With the mask off, the face moves to 0xA0A0A0, so it no longer equals the picture's
        // 0xC0C0C0 background.
        unmasked.colors.faceColor = 0xA0A0A0;
        row.push_back(Render(unmasked, captionState, mode));
        ButtonState grey = s;
        grey.props.useGreyscale = true;
        row.push_back(Render(grey, captionState, mode));
        ButtonState over = s;
        // The over picture is the top-left 10 x 10 of a red-bodied Disc, smaller than the 16 x 16
        // normal picture.
        over.props.pictureOver = Picture::FromImage(Disc(0xFFD03030)->Image().copy(0, 0, 10, 10));
        over.hovering = true;
        // With hovering set, the enabled row draws the Hover caption, while the disabled row keeps
        // Embossed.
        row.push_back(Render(over, r.enabled ? CaptionState::Hover : captionState, mode));
        ButtonState hot = s;
        hot.props.buttonType = ButtonType::HotHighlight;
        hot.hovering = true;
        // HotHighlight while hovering: the Hover caption when enabled, Flat when disabled.
        row.push_back(Render(hot, r.enabled ? CaptionState::Hover : CaptionState::Flat, mode));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// These calls run at static initialization. Register always returns true, so each && goes on to
// the next call and all four sections are added, with orders 30 to 33. The looks section also uses
// 30, and equal orders sort by title: "Button caption: picture positions" comes before "Button
// looks (SystemColors)" because 'c' sorts before 'l'.
const bool registered = Register({QStringLiteral("Button caption: picture positions"), 30, Positions})
    && Register({QStringLiteral("Button caption states with their picture modes"), 31, CaptionStates})
    && Register({QStringLiteral("Button caption effects"), 32, Effects})
    && Register({QStringLiteral("Button pictures"), 33, PictureModes});

}  // namespace

}  // namespace quorvane::gallery
