/*
 * Tests StyleButton's property writers, creation defaults, loading and saving through a
 * PropertyBag, pointer handling, held repaints and reactions to ambient changes. Each test builds
 * a Rig: one button whose RecordingRenderer and whose site's change notices both append to the
 * same shared log. That lets a test compare the order of layout, painting and notifying as one
 * string list. Tests that expect a paint call Created() first, because it gives the button a
 * client area and empties the logs so that only the test's own writes are seen.
 */
#include "controls/button/style_button.h"

#include "controls/button/pointer.h"
#include "platform/bag/persist_error.h"
#include "platform/checked.h"
#include "recording_renderer.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recording_site.h"
#include "tests/support/throws.h"

#include <QApplication>
#include <QImage>

#include <functional>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Builds a 4x4 image filled with one opaque colour and wraps it as a picture of the given type;
// the tests only care that a picture is present and whether it is an icon or a bitmap.
PictureRef Pic(PictureType type)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(0xFF336699);
    return Picture::FromImage(img, type);
}

// One button on a recording site, logging renderer calls and change notices.
struct Rig {
    // Passing false puts the site out of user mode, which DesignModeCouplings uses for design
    // time. The lambda captures its own copy of the shared log pointer and prefixes each notice
    // with "notify ", so notices interleave with the renderer's entries.
    explicit Rig(bool userMode = true)
    {
        site.SetUserMode(userMode);
        // The renderer gets the same log object as the notice connection; that shared list is what
        // makes the order of paints and notices testable.
        button = std::make_unique<StyleButton>(nullptr, std::make_unique<RecordingRenderer>(log));
        button->SetSite(&site);
        QObject::connect(&site, &ControlSite::PropertyChangedNotice,
                         [log = log](const QString& key) { log->calls << QStringLiteral("notify ") + key; });
    }
    ~Rig() { button.reset(); }

    // Reaches the button's internal state through StyleButtonProbe, so a test can set hovering,
    // props or lastState directly without calling a writer that would itself repaint or notify.
    ButtonState& St() { return StyleButtonProbe::State(*button); }
    // A new instance with a client area, so that repaints are not refused.
    void Created()
    {
        button->InitNew();
        button->resize(100, 30);
        button->SetButtonType(ButtonType::DoubleBevel);  // runs the resize handling
        // Clearing all three logs here means entries from InitNew and the resize handling never
        // reach a test's expectations.
        log->calls.clear();
        log->atPaint.clear();
        site.changedKeys.clear();
    }

    // Held by shared pointer because the renderer and the notice lambda each keep a reference to
    // the same log.
    std::shared_ptr<RenderLog> log = std::make_shared<RenderLog>();
    // The site's name becomes the default caption of a new button, as CreationTakesTheHostsValues
    // checks.
    RecordingSite site{QStringLiteral("styleButton1")};
    std::unique_ptr<StyleButton> button;
};

// Mixes Rig into the fixture so test bodies use button, log and site directly; the fixture always
// runs in user mode.
class StyleButtonTest : public ::testing::Test, public Rig {};

// Turns Latin-1 literals into a QStringList so expected call sequences compare directly with the
// log.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* i : items)
        out << QString::fromLatin1(i);
    return out;
}

}  // namespace

// The expected lists encode each writer's contract. Colour and style writers repaint with the
// remembered look, then notify. Caption, font and button-type writers recompute text rects and
// paint "up". The font sub-property writers send no notice, and the pointer writers only notify.
// PictureOver paints only while hovering, UseMaskColor and UseGreyscale only with a normal
// picture, and Value only with check-box behaviour. PicturePosition notifies before layout, and at
// height 0 ButtonType skips the paint.
TEST(StyleButton, WritersStoreRecomputeRepaintNotifyInOrder)
{
    struct Row {
        const char* name;
        std::function<void(StyleButton&, ButtonState&)> setup;
        std::function<void(StyleButton&)> write;
        QStringList calls;
    } rows[] = {
        {"BackColor", {}, [](auto& b) { b.SetBackColor(0x808080); }, L({"Paint(down)", "notify BCOL"})},
        {"BackOver", {}, [](auto& b) { b.SetBackOver(0x808080); }, L({"Paint(down)", "notify BCOLO"})},
        {"ForeColor", {}, [](auto& b) { b.SetForeColor(0xFF); }, L({"Paint(down)", "notify FCOL"})},
        {"ForeOver", {}, [](auto& b) { b.SetForeOver(0xFF); }, L({"Paint(down)", "notify FCOLO"})},
        {"MaskColor", {}, [](auto& b) { b.SetMaskColor(0xFF); }, L({"Paint(down)", "notify MCOL"})},
        {"SoftBevel", {}, [](auto& b) { b.SetSoftBevel(true); }, L({"Paint(down)", "notify SOFT"})},
        {"ShowFocusRect", {}, [](auto& b) { b.SetShowFocusRect(false); }, L({"Paint(down)", "notify FOCUSR"})},
        {"SpecialEffect",
         {},
         [](auto& b) { b.SetSpecialEffect(SpecialEffect::Engraved); },
         L({"Paint(down)", "notify FX"})},
        {"CheckBoxBehaviour", {}, [](auto& b) { b.SetCheckBoxBehaviour(true); }, L({"Paint(down)", "notify CHECK"})},
        {"Caption",
         {},
         [](auto& b) { b.SetCaption(QStringLiteral("&Go")); },
         L({"CalcTextRects", "Paint(up)", "notify TX"})},
        {"Enabled", {}, [](auto& b) { b.SetEnabled(false); }, L({"Paint(disabled)", "notify ENAB"})},
        {"Font",
         {},
         [](auto& b) { b.SetFont(FontObject::Make(QStringLiteral("Verdana"), 10)); },
         L({"CalcTextRects", "Paint(up)", "notify FONT"})},
        {"FontBold", {}, [](auto& b) { b.SetFontBold(true); }, L({"CalcTextRects", "Paint(up)"})},
        {"FontItalic", {}, [](auto& b) { b.SetFontItalic(true); }, L({"CalcTextRects", "Paint(up)"})},
        {"FontUnderline", {}, [](auto& b) { b.SetFontUnderline(true); }, L({"CalcTextRects", "Paint(up)"})},
        {"FontName", {}, [](auto& b) { b.SetFontName(QStringLiteral("Verdana")); }, L({"CalcTextRects", "Paint(up)"})},
        {"FontSize", {}, [](auto& b) { b.SetFontSize(12); }, L({"CalcTextRects", "Paint(up)"})},
        {"ColorScheme",
         {},
         [](auto& b) { b.SetColorScheme(ColorScheme::ClassicPalette); },
         L({"Paint(up)", "notify COLTYPE"})},
        {"MousePointer", {}, [](auto& b) { b.SetMousePointer(2); }, L({"notify MPTR"})},
        {"MouseIcon", {}, [](auto& b) { b.SetMouseIcon(Pic(PictureType::Icon)); }, L({"notify MICON"})},
        {"HandPointer", {}, [](auto& b) { b.SetHandPointer(true); }, L({"notify HAND"})},
        {"PictureNormal",
         {},
         [](auto& b) { b.SetPictureNormal(Pic(PictureType::Bitmap)); },
         L({"CalcPicSize", "CalcTextRects", "Paint(down)", "notify PICN"})},
        {"PictureOver, not hovering",
         {},
         [](auto& b) { b.SetPictureOver(Pic(PictureType::Bitmap)); },
         L({"notify PICO"})},
        {"PictureOver, hovering", [](auto&, auto& s) { s.hovering = true; },
         [](auto& b) { b.SetPictureOver(Pic(PictureType::Bitmap)); }, L({"Paint(down)", "notify PICO"})},
        {"PicturePosition notifies first",
         {},
         [](auto& b) { b.SetPicturePosition(PicturePosition::PictureTop); },
         L({"notify PICPOS", "CalcTextRects", "Paint(down)"})},
        {"UseMaskColor, no picture", {}, [](auto& b) { b.SetUseMaskColor(false); }, L({"notify UMCOL"})},
        {"UseMaskColor, picture", [](auto&, auto& s) { s.props.pictureNormal = Pic(PictureType::Bitmap); },
         [](auto& b) { b.SetUseMaskColor(false); }, L({"Paint(down)", "notify UMCOL"})},
        {"UseGreyscale, no picture", {}, [](auto& b) { b.SetUseGreyscale(true); }, L({"notify NGREY"})},
        {"UseGreyscale, picture", [](auto&, auto& s) { s.props.pictureNormal = Pic(PictureType::Bitmap); },
         [](auto& b) { b.SetUseGreyscale(true); }, L({"Paint(down)", "notify NGREY"})},
        {"Value, plain button", {}, [](auto& b) { b.SetValue(true); }, L({"notify VALUE"})},
        {"Value, check box", [](auto&, auto& s) { s.props.checkBoxBehaviour = true; },
         [](auto& b) { b.SetValue(true); }, L({"Paint(down)", "notify VALUE"})},
        {"ButtonType runs the resize handling", [](auto& b, auto&) { b.resize(100, 30); },
         [](auto& b) { b.SetButtonType(ButtonType::Oval); }, L({"CalcTextRects", "Paint(up)", "notify BTYPE"})},
        {"ButtonType at height 0 does not paint", [](auto& b, auto&) { b.resize(100, 0); },
         [](auto& b) { b.SetButtonType(ButtonType::Oval); }, L({"CalcTextRects", "notify BTYPE"})},
    };
    for (const auto& r : rows) {
        // A fresh Rig per row keeps one row's writes and setup from leaking into the next row's
        // expectations.
        Rig rig;
        rig.Created();
        if (r.setup)
            r.setup(*rig.button, rig.St());
        // Clears again after setup, since a setup such as the resize in the ButtonType rows may
        // itself log calls.
        rig.log->calls.clear();
        // With lastState forced to Down, a "Paint(down)" entry shows that the writer repainted
        // with the remembered look. "Paint(up)" or "Paint(disabled)" shows that it picked a look
        // anew.
        rig.St().lastState = LookState::Down;  // as if the last repaint showed the button down
        r.write(*rig.button);
        EXPECT_EQ(rig.log->calls, r.calls) << r.name;
    }
}

// atPaint snapshots the state handed to each paint, so these checks prove the colours were derived
// before the repaint and not after it. With face 0x808080 the shadow is 0x404040, each channel
// going from 0x80 to 0x40. Soft bevel raises it to 0x60 per channel, and the mask value passes
// through TranslateColor.
TEST_F(StyleButtonTest, ColourWritersDeriveBeforeTheRepaint)
{
    Created();
    button->SetColorScheme(ColorScheme::CustomColors);
    button->SetBackColor(0x808080);
    ASSERT_FALSE(log->atPaint.empty());
    EXPECT_EQ(log->atPaint.back().colors.faceColor, 0x808080u);
    EXPECT_EQ(log->atPaint.back().colors.shadowColor, 0x404040u);
    button->SetSoftBevel(true);
    EXPECT_EQ(log->atPaint.back().colors.shadowColor, 0x606060u);
    button->SetMaskColor(0x8000000F);
    EXPECT_EQ(log->atPaint.back().colors.maskRGB, TranslateColor(0x8000000F));
}

TEST_F(StyleButtonTest, SchemeAndOverAndForeWritersDeriveTheWorkingColours)
{
    Created();
    // The rows run in order on one button, so each row sees the colours left by the rows before
    // it.
    const struct {
        const char* name;
        std::function<void()> write;
        std::function<ColorValue(const WorkingColors&)> read;
        ColorValue expected;
    } rows[] = {
        {"ColorScheme", [&] { button->SetColorScheme(ColorScheme::CustomColors); },
         [](const WorkingColors& w) { return w.faceColor; }, 0x00ABCDEF},
        {"BackOver", [&] { button->SetBackOver(0x00123456); }, [](const WorkingColors& w) { return w.faceOverColor; },
         0x00123456},
        {"ForeColor", [&] { button->SetForeColor(0x000000FF); }, [](const WorkingColors& w) { return w.textColor; },
         0x000000FF},
        {"ForeOver", [&] { button->SetForeOver(0x0000FF00); }, [](const WorkingColors& w) { return w.textOverColor; },
         0x0000FF00},
        {"ColorScheme again", [&] { button->SetColorScheme(ColorScheme::ClassicPalette); },
         [](const WorkingColors& w) { return w.faceColor; }, 0x00C0C0C0},
    };
    // Set through the state rather than SetBackColor, so no extra repaint or notice happens before
    // the rows run.
    St().props.backColor = 0x00ABCDEF;  // what CustomColors takes its face from
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        r.write();
        EXPECT_EQ(r.read(St().colors), r.expected);
    }
}

// The property writer also switches the underlying widget's enabled state, not just the stored
// property.
TEST_F(StyleButtonTest, EnabledWriterEnablesTheWidget)
{
    Created();
    button->SetEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    button->SetEnabled(true);
    EXPECT_TRUE(button->isEnabled());
}

// Each row pairs a caption with the access key the site ends up holding.
TEST_F(StyleButtonTest, CaptionSetsTheAccessKeyBeforeLayout)
{
    Created();
    // clang-format off
    struct Row {
        const char* caption;
        const char* keys;
    } rows[] = {
        {"Save &As", "a"},
        {"R&&D &Tools", "t"},
        {"&&a&&b&c", ""},
        {"", ""},
    };
    // clang-format on
    for (const auto& r : rows) {
        // Emptied per row so that first() below refers to this caption's updates only.
        site.accessKeyLog.clear();
        button->SetCaption(QString::fromUtf8(r.caption));
        EXPECT_EQ(site.AccessKeys(), QString::fromLatin1(r.keys)) << r.caption;
        ASSERT_FALSE(site.accessKeyLog.isEmpty());
        // The first entry is an empty key: the old key is cleared before the new caption's key is
        // set.
        EXPECT_EQ(site.accessKeyLog.first(), QString()) << "cleared first";
    }
    // A 10000-character caption with no ampersand is kept whole and leaves no access key.
    const QString longCaption(10000, QLatin1Char('w'));
    button->SetCaption(longCaption);
    EXPECT_EQ(button->Caption(), longCaption);
    EXPECT_EQ(site.AccessKeys(), QString());
}

// At design time, setting back and fore colours also overwrites the over colours, and choosing
// EtchedOutline turns bold on. At run time neither coupling happens, so the over colours keep
// 0x0000AA and 0x0000BB. The over writers run first so the couplings, when active, overwrite them.
TEST(StyleButton, DesignModeCouplings)
{
    // clang-format off
    struct Row {
        bool designing;
        ColorValue backOver, foreOver;
        bool bold;
    } rows[] = {
        {true, 0x111111, 0x222222, true},
        {false, 0x0000AA, 0x0000BB, false},
    };
    // clang-format on
    for (const auto& r : rows) {
        Rig rig(!r.designing);
        rig.Created();
        auto& b = *rig.button;
        b.SetBackOver(0x0000AA);
        b.SetForeOver(0x0000BB);
        b.SetBackColor(0x111111);
        b.SetForeColor(0x222222);
        b.SetButtonType(ButtonType::EtchedOutline);
        SCOPED_TRACE(r.designing ? "designing" : "running");
        EXPECT_EQ(b.BackOver(), r.backOver);
        EXPECT_EQ(b.ForeOver(), r.foreOver);
        EXPECT_EQ(b.FontBold(), r.bold);
    }
}

// Without Created(), InitNew alone lays text out once and sends no notice or access key. Colours
// come from the system button face and text colours, the font name comes from the ambient font,
// and the mask defaults to 0xC0C0C0.
TEST_F(StyleButtonTest, CreationTakesTheHostsValues)
{
    site.AmbientFont()->SetName(QStringLiteral("Verdana"));
    button->InitNew();
    EXPECT_EQ(log->calls, L({"CalcTextRects"}));
    EXPECT_TRUE(site.changedKeys.isEmpty());
    EXPECT_TRUE(site.accessKeyLog.isEmpty());
    EXPECT_EQ(button->Caption(), QStringLiteral("styleButton1"));
    EXPECT_EQ(button->ButtonType(), ButtonType::DoubleBevel);
    EXPECT_EQ(button->ColorScheme(), ColorScheme::SystemColors);
    EXPECT_TRUE(button->Enabled() && button->ShowFocusRect() && button->UseMaskColor());
    EXPECT_FALSE(button->SoftBevel() || button->HandPointer() || button->Value());
    const ColorValue face = TranslateColor(SystemColor(kColorButtonFace));
    const ColorValue text = TranslateColor(SystemColor(kColorButtonText));
    EXPECT_EQ(button->BackColor(), face);
    EXPECT_EQ(button->BackOver(), face);
    EXPECT_EQ(button->ForeColor(), text);
    EXPECT_EQ(button->ForeOver(), text);
    EXPECT_EQ(button->MaskColor(), 0xC0C0C0u);
    EXPECT_EQ(button->FontName(), QStringLiteral("Verdana"));
    // The button's own copy: making it bold leaves the host's font alone.
    button->SetFontBold(true);
    EXPECT_FALSE(site.AmbientFont()->Bold());
}

TEST_F(StyleButtonTest, LoadingReadsStoresAndAppliesTheHandPointer)
{
    PropertyBag bag;
    const FontRef font = FontObject::Make(QStringLiteral("Verdana"), 9.5, true);
    bag.Set(QStringLiteral("tx"), PropertyValue::Text(QStringLiteral("&Go")));
    bag.Set(QStringLiteral("font"), PropertyValue::Font(font));
    bag.Set(QStringLiteral("mptr"), PropertyValue::Int16(2));
    bag.Set(QStringLiteral("micon"), PropertyValue::Picture(Pic(PictureType::Icon)));
    bag.Set(QStringLiteral("hand"), PropertyValue::Bool(false));
    bag.Set(QStringLiteral("enab"), PropertyValue::Bool(false));
    button->Load(bag);
    // Loading sends only the hand-pointer notice, measures the picture and lays text out, with no
    // paint. Because the hand flag is false it overrides the bag's pointer 2 and icon, leaving the
    // arrow pointer and no icon.
    EXPECT_EQ(log->calls, L({"notify HAND", "CalcPicSize", "CalcTextRects"}));
    EXPECT_EQ(site.AccessKeys(), QStringLiteral("g"));
    EXPECT_EQ(button->MousePointer(), kPointerArrow);
    EXPECT_FALSE(button->MouseIcon());
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(button->Font(), font) << "the bag's font object is shared";
    // The font's 9.5 points reads as 10, following the half-to-even rounding tested below.
    EXPECT_EQ(button->FontSize(), 10);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->CurrentState().colors, WorkingColors{}) << "loading derives no colours";
    // With no over colour in the bag, BackOver reads the system button face.
    EXPECT_EQ(button->BackOver(), TranslateColor(SystemColor(kColorButtonFace)));

    // A raw true value for the hand flag switches the pointer to custom with the hand picture,
    // giving a bitmap cursor.
    bag.Set(QStringLiteral("hand"), PropertyValue::BoolRaw(1));
    button->Load(bag);
    EXPECT_EQ(button->MousePointer(), kPointerCustom);
    EXPECT_EQ(button->MouseIcon(), HandPointerPicture());
    EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(StyleButtonTest, FailedLoadChangesNothing)
{
    Created();
    button->SetCaption(QStringLiteral("Before"));
    log->calls.clear();
    PropertyBag bag;
    // VALUE carries text instead of a boolean, so Load throws. The caption and hand flag earlier
    // in the bag are not applied, and no call or notice is logged.
    bag.Set(QStringLiteral("TX"), PropertyValue::Text(QStringLiteral("After")));
    bag.Set(QStringLiteral("HAND"), PropertyValue::Bool(true));
    bag.Set(QStringLiteral("VALUE"), PropertyValue::Text(QStringLiteral("yes")));
    EXPECT_THROW(button->Load(bag), PersistError);
    EXPECT_EQ(button->Caption(), QStringLiteral("Before"));
    EXPECT_FALSE(button->HandPointer());
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(StyleButtonTest, SaveThenLoadKeepsEveryProperty)
{
    Created();
    button->SetButtonType(ButtonType::ShadedPanel);
    button->SetCaption(QStringLiteral("&Trace"));
    button->SetColorScheme(ColorScheme::CustomColors);
    button->SetBackColor(0x112233);
    button->SetFontBold(true);  // acts on the font that FONT saves
    button->SetFontSize(11);
    button->SetHandPointer(true);
    button->SetPictureNormal(Pic(PictureType::Bitmap));
    button->SetCheckBoxBehaviour(true);
    PropertyBag bag;
    button->Save(bag);
    // Round-trips through JSON so the load reads from a freshly parsed bag, not from the objects
    // the save put in it.
    const PropertyBag copy = PropertyBag::FromJson(bag.ToJson(), QString(), QString());

    // A second button with no site and no renderer argument, so only what the bag carries can
    // produce these values.
    StyleButton other;
    other.Load(copy);
    EXPECT_EQ(other.ButtonType(), ButtonType::ShadedPanel);
    EXPECT_EQ(other.Caption(), QStringLiteral("&Trace"));
    EXPECT_EQ(other.ColorScheme(), ColorScheme::CustomColors);
    EXPECT_EQ(other.BackColor(), 0x112233u);
    EXPECT_TRUE(other.FontBold());
    EXPECT_EQ(other.FontSize(), 11);
    EXPECT_TRUE(other.HandPointer());
    EXPECT_EQ(other.MousePointer(), kPointerCustom);
    ASSERT_TRUE(other.PictureNormal());
    // The loaded picture is a different object, so it is compared by content with SameAs.
    EXPECT_TRUE(other.PictureNormal()->SameAs(*button->PictureNormal()));
    EXPECT_TRUE(other.CheckBoxBehaviour());
}

TEST_F(StyleButtonTest, FontSizeReadsRoundedHalvesToEven)
{
    Created();
    // Halves round to even: 8.5 reads 8 and 9.5 reads 10, while 8.25 gives 8 and 10.75 gives 11.
    for (auto [points, reads] : {std::pair{8.25, 8}, {8.5, 8}, {9.5, 10}, {10.75, 11}}) {
        button->Font()->SetSize(points);
        EXPECT_EQ(button->FontSize(), reads) << points;
    }
}

TEST_F(StyleButtonTest, PointerWriters)
{
    Created();
    // A value out of range throws OverflowError, leaves the pointer at 0 and sends no notice; the
    // error message names MousePointer.
    EXPECT_THROW(button->SetMousePointer(40000), OverflowError);
    EXPECT_EQ(button->MousePointer(), 0);
    EXPECT_TRUE(site.changedKeys.isEmpty());
    EXPECT_THROW_WITH(button->SetMousePointer(-40000), OverflowError, "MousePointer");

    button->SetMousePointer(3);
    EXPECT_EQ(button->cursor().shape(), Qt::IBeamCursor);

    const PictureRef icon = Pic(PictureType::Icon);
    button->SetMouseIcon(icon);
    // A bitmap is refused as mouse icon and the icon stays unchanged, yet a MICON notice is still
    // sent.
    button->SetMouseIcon(Pic(PictureType::Bitmap));  // refused, still announced
    EXPECT_EQ(button->MouseIcon(), icon);
    EXPECT_EQ(site.changedKeys, L({"MPTR", "MICON", "MICON"}));
    // Pointer 99 with an icon set produces a bitmap cursor built from that icon.
    button->SetMousePointer(99);
    EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);

    // Turning the hand pointer off resets the pointer to arrow and drops the icon.
    button->SetHandPointer(false);
    EXPECT_EQ(button->MousePointer(), kPointerArrow);
    EXPECT_FALSE(button->MouseIcon());
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StyleButtonTest, DisableRefreshHoldsPaintingUntilRefresh)
{
    Created();
    St().lastState = LookState::Down;
    // While refresh is disabled, no write paints; Refresh then lays text out once and paints once
    // with the remembered look and every held value.
    button->DisableRefresh();
    button->SetCaption(QStringLiteral("New"));
    button->SetColorScheme(ColorScheme::CustomColors);
    button->SetBackColor(0x808080);
    EXPECT_TRUE(log->atPaint.empty()) << "every repaint while held is refused";
    log->calls.clear();
    log->atPaint.clear();
    button->Refresh();
    EXPECT_EQ(log->calls, L({"CalcTextRects", "Paint(down)"}));
    ASSERT_EQ(log->atPaint.size(), 1u);
    EXPECT_TRUE(log->atPaint[0].drawEnabled);
    EXPECT_EQ(log->atPaint[0].props.caption, QStringLiteral("New"));
    EXPECT_EQ(log->atPaint[0].colors.faceColor, 0x808080u);
}

TEST_F(StyleButtonTest, AmbientChangeRederivesUnlessCustom)
{
    Created();
    St().lastState = LookState::Down;
    // The application palette is saved and restored at the end so later tests see the original
    // colours.
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(changed);

    // An ambient change re-derives colours from the new palette and repaints with the remembered
    // look. QColor(0x12,0x34,0x56) is stored as 0x563412, with red in the lowest byte.
    site.SetDisplayAsDefault(true);
    EXPECT_EQ(log->calls, L({"Paint(down)"}));
    EXPECT_EQ(button->CurrentState().colors.faceColor, 0x563412u);

    button->SetColorScheme(ColorScheme::CustomColors);
    log->calls.clear();
    const WorkingColors before = button->CurrentState().colors;
    changed.setColor(QPalette::Button, QColor(0x65, 0x43, 0x21));
    QApplication::setPalette(changed);
    // Under CustomColors, a further ambient change after a palette change neither repaints nor
    // touches the working colours.
    site.SetDisplayName(QStringLiteral("renamed"));
    EXPECT_TRUE(log->calls.isEmpty());
    EXPECT_EQ(button->CurrentState().colors, before);
    QApplication::setPalette(saved);
}

TEST_F(StyleButtonTest, ReadOnlyProperties)
{
    StyleButton other;
    // The version string is fixed, and each instance reports its own non-zero hWnd.
    EXPECT_EQ(StyleButton::Version(), QStringLiteral("2.0.6"));
    EXPECT_NE(button->hWnd(), other.hWnd());
    EXPECT_NE(button->hWnd(), 0);
}
