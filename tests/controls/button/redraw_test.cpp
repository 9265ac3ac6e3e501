// The button's own part of every repaint: when it refuses, what it writes
// around the look, and what it hands the look.
#include "controls/button/style_button.h"
#include "recording_renderer.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recording_site.h"

#include <stdexcept>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Builds a StyleButton of 100 x 30 with DoubleBevel on a RecordingSite. The site's property
// notices go into the same log as the renderer calls, so a test sees notices and paints in the
// order they happened. The default renderer reports CaptionState::Gradient from every paint.
struct Rig {
    explicit Rig(std::unique_ptr<ButtonRenderer> renderer = nullptr)
    {
        button = std::make_unique<StyleButton>(
            nullptr, renderer ? std::move(renderer) : std::make_unique<RecordingRenderer>(log, CaptionState::Gradient));
        button->SetSite(&site);
        QObject::connect(&site, &ControlSite::PropertyChangedNotice,
                         [l = log](const QString& key) { l->calls << QStringLiteral("notify ") + key; });
        button->InitNew();
        button->resize(100, 30);
        button->SetButtonType(ButtonType::DoubleBevel);
        // Clears the calls logged during InitNew, resize and SetButtonType, so each test starts
        // from an empty log.
        Clear();
    }
    ~Rig() { button.reset(); }
    void Clear()
    {
        log->calls.clear();
        log->atPaint.clear();
        log->captionLayouts.clear();
        log->boldCaption.clear();
    }
    // Through the probe, tests can write the button's internal state directly, such as lastState,
    // geometry, colours and hover, without going through setters that would repaint.
    ButtonState& St() { return StyleButtonProbe::State(*button); }

    std::shared_ptr<RenderLog> log = std::make_shared<RenderLog>();
    RecordingSite site{QStringLiteral("styleButton1")};
    std::unique_ptr<StyleButton> button;
};

class FailingRenderer : public ButtonRenderer {
public:
    // The flag is shared, so a test can turn failure on after construction, because the paints
    // during setup must succeed.
    explicit FailingRenderer(std::shared_ptr<bool> fail) : fail_(std::move(fail)) {}
    CaptionState Paint(const PaintFrame& frame, Surface& surface) const override
    {
        // Until the flag is set, painting falls through to the base renderer, so setters behave
        // normally.
        if (*fail_)
            throw std::runtime_error("look failed");
        return ButtonRenderer::Paint(frame, surface);
    }

private:
    std::shared_ptr<bool> fail_;
};

}  // namespace

TEST(StyleButtonRedraw, RefusedAtHeightZeroOrWhileHeldBeforeAnyLook)
{
    // In both cases the redraw must change nothing: no renderer call, lastState and lastCaption
    // kept, and the sampled pixel unchanged.
    for (const char* why : {"height 0", "held"}) {
        Rig rig;
        rig.St().lastState = LookState::Up;
        rig.St().lastCaption = QStringLiteral("old");
        // The pixel is read before the refusal, so the test can prove that nothing was drawn.
        const ColorValue before = rig.button->DrawingSurface().GetPixel(50, 15);
        if (QString::fromLatin1(why) == QStringLiteral("held"))
            rig.button->DisableRefresh();
        else
            rig.St().geom.clientHeight = 0;
        // Passing true forces the redraw, and it is still refused.
        StyleButtonProbe::Redraw(*rig.button, LookState::Down, true);
        EXPECT_TRUE(rig.log->calls.isEmpty()) << why;
        EXPECT_EQ(rig.St().lastState, LookState::Up) << why;
        EXPECT_EQ(rig.St().lastCaption, QStringLiteral("old")) << why;
        EXPECT_EQ(rig.button->DrawingSurface().GetPixel(50, 15), before) << why;
    }
}

TEST(StyleButtonRedraw, UnforcedRepeatIsSkippedAndOtherStatesFillTheFaceOnly)
{
    Rig rig;
    rig.St().colors.faceColor = 0x123456;
    StyleButtonProbe::Redraw(*rig.button, LookState::Up, true);
    // The unforced Up repeats the last state and is skipped, leaving one Paint in the log.
    StyleButtonProbe::Redraw(*rig.button, LookState::Up, false);
    EXPECT_EQ(rig.log->calls, QStringList{QStringLiteral("Paint(up)")});
    rig.St().colors.faceColor = 0x654321;
    // A value between the two, as a cast can bring it.
    const auto between = static_cast<LookState>(1);
    // State 1 is recorded as the last state, but the only effect is a face fill in faceColor that
    // reaches both corners of the 100 x 30 client.
    StyleButtonProbe::Redraw(*rig.button, between, false);
    EXPECT_EQ(rig.log->calls.size(), 1) << "state 1 runs no look";
    EXPECT_EQ(rig.St().lastState, between);
    EXPECT_EQ(rig.button->DrawingSurface().GetPixel(0, 0), 0x654321u);
    EXPECT_EQ(rig.button->DrawingSurface().GetPixel(99, 29), 0x654321u);

    rig.button->SetCheckBoxBehaviour(true);
    rig.button->SetValue(true);
    // CheckBoxBehaviour repaints state 1 (the last one), which runs no look.
    EXPECT_EQ(
        rig.log->calls.mid(1),
        (QStringList{QStringLiteral("notify CHECK"), QStringLiteral("Paint(down)"), QStringLiteral("notify VALUE")}));
    EXPECT_EQ(rig.St().lastState, LookState::Down);
}

TEST(StyleButtonRedraw, TheLooksCaptionStateIsKept)
{
    Rig rig;
    rig.button->SetCaption(QStringLiteral("Go"));
    // The caption state returned by the renderer's Paint is kept in the layout for later use.
    EXPECT_EQ(rig.St().layout.captionState, CaptionState::Gradient);
}

TEST(StyleButtonRedraw, CustomColorsHoverPaintsFromBackOverAndPutsBackColorBack)
{
    Rig rig;
    rig.button->SetColorScheme(ColorScheme::CustomColors);
    rig.button->SetBackColor(0x808080);
    rig.button->SetBackOver(0x204060);
    rig.St().hovering = true;
    // Clearing here means the single Paint logged comes from SetShowFocusRect.
    rig.Clear();
    rig.button->SetShowFocusRect(true);
    ASSERT_EQ(rig.log->atPaint.size(), 1u);
    // While hovering with CustomColors, the paint sees BackOver as both the back colour and the
    // face colour, and the shadow is derived from it.
    EXPECT_EQ(rig.log->atPaint[0].props.backColor, 0x204060u);
    EXPECT_EQ(rig.log->atPaint[0].colors.faceColor, 0x204060u);
    // 0x204060 darkened by 64 a channel, each stopping at 0.
    EXPECT_EQ(rig.log->atPaint[0].colors.shadowColor, 0x000020u);
    EXPECT_EQ(rig.button->DrawingSurface().GetPixel(1, 1), 0x204060u) << "the face is filled in the hover colour";
    // After the paint the stored BackColor and faceColor are back to 0x808080.
    EXPECT_EQ(rig.button->BackColor(), 0x808080u);
    EXPECT_EQ(rig.St().colors.faceColor, 0x808080u);
}

TEST(StyleButtonRedraw, AFailingLookStillPutsBackColorBack)
{
    auto fail = std::make_shared<bool>(false);
    Rig rig(std::make_unique<FailingRenderer>(fail));
    rig.button->SetColorScheme(ColorScheme::CustomColors);
    *fail = true;
    // Each setter repaints, so the renderer's exception comes out of the setter itself; BackColor
    // below shows that the value was still stored.
    EXPECT_THROW(rig.button->SetBackColor(0x808080), std::runtime_error);
    rig.St().hovering = true;
    EXPECT_THROW(rig.button->SetBackOver(0x204060), std::runtime_error);
    // Even when the hover paint throws, BackColor and faceColor return to the stored value instead
    // of staying at BackOver.
    EXPECT_EQ(rig.button->BackColor(), 0x808080u);
    EXPECT_EQ(rig.St().colors.faceColor, 0x808080u);
}

// The bold caption is laid out and drawn from a copy: the font object the
// saved settings share neither changes nor fires its notice during a paint.
TEST(StyleButtonRedraw, ShadedPanelDefaultLaysItsCaptionOutBoldOnACopy)
{
    Rig rig;
    rig.button->SetButtonType(ButtonType::ShadedPanel);
    int fontChanges = 0;
    QObject::connect(rig.button->Font().get(), &FontObject::Changed, [&] { ++fontChanges; });
    // clang-format off
    struct Row {
        const char* name;
        bool asDefault;
        LookState state;
        bool enabled;
        QStringList calls;
        bool bold;
    } rows[] = {
        {"default, up", true, LookState::Up, true, {QStringLiteral("CalcTextRects"), QStringLiteral("Paint(up)")}, true},
        {"not default", false, LookState::Up, true, {QStringLiteral("Paint(up)")}, false},
        {"default, down", true, LookState::Down, true, {QStringLiteral("Paint(down)")}, false},
        {"default, disabled", true, LookState::Up, false, {QStringLiteral("Paint(disabled)")}, false},
    };
    // clang-format on
    for (const Row& r : rows) {
        // The rows share one Rig. Display-as-default and enabled are set per row, and the log and
        // counter are cleared so only this redraw counts.
        rig.site.SetDisplayAsDefault(r.asDefault);
        rig.St().props.enabled = r.enabled;
        rig.Clear();
        fontChanges = 0;
        StyleButtonProbe::Redraw(*rig.button, r.state, true);
        SCOPED_TRACE(r.name);
        // CalcTextRects runs only for the bold case, default, up and enabled, and the recording
        // renderer marks that layout with a captionWidth of 1.
        EXPECT_EQ(rig.log->calls, r.calls);
        ASSERT_EQ(rig.log->atPaint.size(), 1u);
        EXPECT_EQ(rig.log->boldCaption[0], r.bold);
        EXPECT_EQ(rig.log->captionLayouts[0].captionWidth, r.bold ? 1 : 0) << "caption step: the bold layout";
        EXPECT_EQ(rig.log->atPaint[0].layout.captionWidth, 0) << "other steps: the regular layout";
        // drawEnabled is expected to be true in every row, including the disabled one.
        EXPECT_TRUE(rig.log->atPaint[0].drawEnabled);
        EXPECT_EQ(fontChanges, 0);
        // After every paint the saved font, the surface font and the stored layout are all left
        // regular.
        EXPECT_FALSE(rig.button->FontBold());
        EXPECT_FALSE(rig.button->DrawingSurface().Font().bold());
        EXPECT_TRUE(rig.St().drawEnabled);
        EXPECT_EQ(rig.St().layout.captionWidth, 0);
    }
}

// A font that is already bold stays bold after a default paint, and its caption is drawn bold.
TEST(StyleButtonRedraw, ShadedPanelDefaultKeepsABoldFontBold)
{
    Rig rig;
    rig.button->SetButtonType(ButtonType::ShadedPanel);
    rig.button->SetFontBold(true);
    rig.site.SetDisplayAsDefault(true);
    EXPECT_TRUE(rig.button->FontBold());
    EXPECT_TRUE(rig.log->boldCaption.back());
}

TEST(StyleButtonRedraw, PressedRoundedBevelHandsThePressedFaceAndEndsAtTheStylesValue)
{
    // The shadow of 0x808080 darkened by 16 more: 0x808080 - 64 - 16; a soft
    // bevel halves both, 0x808080 - 32 - 8.
    // clang-format off
    const struct {
        bool soft;
        ColorValue pressedFace;
    } cases[] = {
        {false, 0x303030},
        {true, 0x585858},
    };
    // clang-format on
    for (const auto& [soft, pressedFace] : cases) {
        SCOPED_TRACE(soft ? "soft" : "hard");
        Rig rig;
        rig.button->SetButtonType(ButtonType::RoundedBevel);
        rig.button->SetColorScheme(ColorScheme::CustomColors);
        rig.button->SetBackColor(0x808080);
        rig.button->SetSoftBevel(soft);
        // The colours derived by the setters are captured before the Down paint, so the test can
        // check they are fully restored afterwards.
        const WorkingColors derived = rig.St().colors;
        rig.Clear();
        StyleButtonProbe::Redraw(*rig.button, LookState::Down, true);
        ASSERT_EQ(rig.log->atPaint.size(), 1u);
        EXPECT_EQ(rig.log->atPaint[0].colors.brightFaceColor, pressedFace);
        EXPECT_EQ(rig.St().colors, derived) << "brightFaceColor ends where SetColors puts it";
        StyleButtonProbe::Redraw(*rig.button, LookState::Up, true);
        // An Up paint after the Down paint hands over the unpressed face colour unchanged.
        EXPECT_EQ(rig.log->atPaint[1].colors.brightFaceColor, derived.brightFaceColor) << "up: unchanged";
    }
}

TEST(StyleButtonRedraw, ARendererAttachedLaterLaysOutAgain)
{
    Rig rig;
    auto log = std::make_shared<RenderLog>();
    // Attaching a renderer makes it measure the picture, lay out the text and paint Up, in that
    // order, on its own log.
    rig.button->SetRenderer(std::make_unique<RecordingRenderer>(log));
    EXPECT_EQ(
        log->calls,
        (QStringList{QStringLiteral("CalcPicSize"), QStringLiteral("CalcTextRects"), QStringLiteral("Paint(up)")}));
}
