// The button: every look in every state it shows, each with a caption that
// carries an access key and a 16 x 16 picture at its left.
#include "controls/button/style_button.h"
#include "gallery.h"
#include "platform/bag/font_object.h"
#include "platform/bag/picture.h"
#include "tests/support/recording_site.h"
#include "tests/support/sample_picture.h"
#include "tests/support/style_button_probe.h"

namespace quorvane::gallery {

namespace {

// Each value is one column, and each reaches the drawing its own way: Default through the site,
// Disabled through SetEnabled, Hover and Focused through the probed state, and Down through the
// redraw's LookState.
enum class Look { Up, Hover, Focused, Default, Down, Disabled };

// Builds a 112 x 25 button on its own recording site and sets its type, caption and sample globe
// picture. Refresh derives the colours, then the look is forced and the drawn image is copied out.
QImage RenderButton(ButtonType type, Look look)
{
    RecordingSite site(QStringLiteral("styleButton1"));
    site.SetDisplayAsDefault(look == Look::Default);
    StyleButton button;
    button.SetSite(&site);
    button.InitNew();
    button.SetFont(FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25));
    button.resize(112, 25);
    button.SetButtonType(type);
    button.SetCaption(QStringLiteral("&Ping"));
    button.SetPictureNormal(Picture::FromImage(test::SampleGlobe16(), PictureType::Bitmap));
    if (look == Look::Disabled)
        button.SetEnabled(false);
    button.Refresh();  // what showing does: colours derived again
    ButtonState& st = StyleButtonProbe::State(button);
    // hovering and hasFocus are written straight into the state through the probe, after Refresh
    // and before the redraw that paints them.
    st.hovering = look == Look::Hover;
    st.hasFocus = look == Look::Focused;
    StyleButtonProbe::Redraw(button, look == Look::Down ? LookState::Down : LookState::Up, true);
    QImage out = button.DrawingSurface().Image().copy();
    // The image is copied first; the button is then detached from site before both locals end.
    button.SetSite(nullptr);
    return out;
}

// Fourteen button types, one per row, each drawn in the six looks in the order of columnLabels: 84
// renders.
Grid RenderButtonLooks()
{
    Grid grid;
    const Look looks[] = {Look::Up, Look::Hover, Look::Focused, Look::Default, Look::Down, Look::Disabled};
    grid.columnLabels = {QStringLiteral("up"),      QStringLiteral("hover"), QStringLiteral("focused"),
                         QStringLiteral("default"), QStringLiteral("down"),  QStringLiteral("disabled")};
    // clang-format off
    const struct {
        const char* label;
        ButtonType type;
    } types[] = {
        {"1 OutlinedBevel", ButtonType::OutlinedBevel},
        {"2 DoubleBevel", ButtonType::DoubleBevel},
        {"3 RoundedGradient", ButtonType::RoundedGradient},
        {"4 RoundedBevel", ButtonType::RoundedBevel},
        {"5 EtchedOutline", ButtonType::EtchedOutline},
        {"6 ThinBevel", ButtonType::ThinBevel},
        {"7 FlatRaised", ButtonType::FlatRaised},
        {"8 HotRaised", ButtonType::HotRaised},
        {"9 HotHighlight", ButtonType::HotHighlight},
        {"10 PlainFace", ButtonType::PlainFace},
        {"11 Transparent (no backdrop)", ButtonType::Transparent},
        {"12 HotBevel", ButtonType::HotBevel},
        {"13 Oval", ButtonType::Oval},
        {"14 ShadedPanel", ButtonType::ShadedPanel},
    };
    // clang-format on
    for (const auto& t : types) {
        grid.rowLabels << QString::fromLatin1(t.label);
        std::vector<Cell> row;
        for (Look look : looks)
            row.push_back({RenderButton(t.type, look)});
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// This uses the same order, 30, as the caption section, so the titles decide which comes first.
const bool registered = Register({QStringLiteral("Button looks (SystemColors)"), 30, RenderButtonLooks});

}  // namespace

}  // namespace quorvane::gallery
