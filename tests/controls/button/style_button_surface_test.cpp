/*
 * Checks the button's shape and surface work: the inner rectangle and mask each style gives, what
 * a zero height does, colour derivation and painting at show, and the backdrop image that the
 * Transparent style copies from whatever lies behind the button. Placed puts a button with a
 * recording renderer on a PatternParent, whose pixels encode their own coordinates, so a backdrop
 * pixel tells where it was copied from. InSeeThroughFrame does the same inside a group frame that
 * paints no background. Both fixtures share the render log with the renderer, and Placed clears it
 * so only the test's own steps are compared.
 */
#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"
#include "platform/bag/property_bag.h"
#include "platform/widget/widget_site.h"
#include "recording_renderer.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recording_site.h"
#include "tests/support/scopes.h"
#include "tests/support/test_palette.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// A parent whose pixel (x, y) is Rgb(x, y, generation * 40).
class PatternParent : public QWidget {
public:
    // Goes into the blue channel times 40, so a backdrop copied after a repaint with generation 1
    // shows blue 40 where an older copy shows 0.
    int generation = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage img(width(), height(), QImage::Format_RGB32);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                img.setPixel(x, y, qRgb(x % 256, y % 256, generation * 40));
        QPainter(this).drawImage(0, 0, img);
    }
};

// A button at (left, top) on a pattern parent, created through a real site.
struct Placed {
    Placed(ButtonType type, int left, int top, int w, int h)
    {
        parent.resize(200, 100);
        // The renderer writes into the shared log, so the test can read the calls after the button
        // has taken ownership of the renderer.
        button = new StyleButton(&parent, std::make_unique<RecordingRenderer>(log));
        button->SetSite(new WidgetSite(button, QStringLiteral("styleButton1")));
        button->setGeometry(left, top, w, h);
        button->InitNew();
        button->SetButtonType(type);
        // Drops the calls made by InitNew and SetButtonType, leaving only what each test's own
        // steps cause.
        log->calls.clear();
        log->atPaint.clear();
    }
    const Surface* Backdrop() const { return button->Backdrop(); }
    const ButtonGeometry& Geom() const { return button->CurrentState().geom; }

    std::shared_ptr<RenderLog> log = std::make_shared<RenderLog>();
    PatternParent parent;
    StyleButton* button = nullptr;  // owned by parent
};

}  // namespace

TEST(StyleButtonShape, SizeInnerRectAndMaskFollowTheStyle)
{
    // The button sits at parent (10, 20), so the parent point (10, 20) is the button's corner (0,
    // 0) and (11, 20) is its point (1, 0).
    Placed p(ButtonType::OutlinedBevel, 10, 20, 100, 30);
    EXPECT_EQ(p.Geom().clientWidth, 100);
    EXPECT_EQ(p.Geom().clientHeight, 30);
    EXPECT_EQ(p.Geom().innerRect, (Rect{4, 4, 96, 26}));
    const QRegion mask = p.button->mask();
    for (QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 29), QPoint(99, 29)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(mask.contains(QPoint(1, 0)));
    // A click on a cut corner reaches the parent, one pixel in reaches the button.
    EXPECT_EQ(p.parent.childAt(10, 20), nullptr);
    EXPECT_EQ(p.parent.childAt(11, 20), p.button);
}

TEST(StyleButtonShape, ChangingTheStyleReshapesAtOnce)
{
    Placed p(ButtonType::DoubleBevel, 10, 20, 100, 30);
    EXPECT_EQ(p.parent.childAt(10, 20), p.button);
    EXPECT_EQ(p.Geom().innerRect, (Rect{4, 4, 96, 26}));
    // The new style takes effect at once: the corner leaves the mask, and the log shows just one
    // CalcTextRects and one up paint.
    p.button->SetButtonType(ButtonType::Oval);
    EXPECT_EQ(p.parent.childAt(10, 20), nullptr) << "corner of an oval";
    EXPECT_EQ(p.parent.childAt(60, 35), p.button) << "centre";
    EXPECT_EQ(p.Geom().innerRect, (Rect{3, 3, 97, 27}));
    EXPECT_EQ(p.log->calls, (QStringList{QStringLiteral("CalcTextRects"), QStringLiteral("Paint(up)")}));
}

TEST(StyleButtonShape, HeightZeroRebuildsTheOutlineWithoutPainting)
{
    Placed p(ButtonType::RoundedBevel, 10, 20, 100, 30);
    p.parent.show();
    p.log->calls.clear();
    // At height 0 the text rectangles are recomputed but nothing is painted; the next real size
    // paints again.
    p.button->resize(100, 0);
    EXPECT_EQ(p.Geom().clientHeight, 0);
    EXPECT_EQ(p.log->calls, QStringList{QStringLiteral("CalcTextRects")});
    p.button->resize(50, 20);
    EXPECT_EQ(p.log->calls.last(), QStringLiteral("Paint(up)"));
    // The RoundedBevel outline rebuilt for 50 by 20 cuts (1, 0) and (49, 18) from the mask but
    // keeps (2, 0).
    EXPECT_FALSE(p.button->mask().contains(QPoint(1, 0)));
    EXPECT_FALSE(p.button->mask().contains(QPoint(49, 18)));
    EXPECT_TRUE(p.button->mask().contains(QPoint(2, 0)));
}

TEST(StyleButtonShow, ShowingDerivesColoursAndPaintsHidingStops)
{
    Placed p(ButtonType::DoubleBevel, 10, 20, 100, 30);
    // Even with refresh turned off beforehand, showing paints the up look, enabled, with the face
    // colour taken from the translated system button face.
    p.button->DisableRefresh();
    p.parent.show();
    ASSERT_FALSE(p.log->atPaint.empty());
    EXPECT_EQ(p.log->calls.last(), QStringLiteral("Paint(up)"));
    EXPECT_TRUE(p.log->atPaint.back().drawEnabled);
    EXPECT_EQ(p.log->atPaint.back().colors.faceColor, TranslateColor(SystemColor(kColorButtonFace)));
    EXPECT_EQ(p.Backdrop(), nullptr) << "only the Transparent style keeps a backdrop";
    p.button->hide();
    // Hiding turns off drawing, so no further paints come until the next show.
    EXPECT_FALSE(p.button->CurrentState().drawEnabled);
}

TEST(StyleButtonBackdrop, CapturesTheParentBehindTheButton)
{
    Placed p(ButtonType::Transparent, 30, 20, 40, 16);
    p.parent.show();
    const Surface* backdrop = p.Backdrop();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->Width(), 40);
    EXPECT_EQ(backdrop->Height(), 16);
    // The backdrop starts at parent (30, 20), so its corner pixels are the parent's pixels at (30,
    // 20) and (30 + 39, 20 + 15).
    EXPECT_EQ(backdrop->GetPixel(0, 0), Rgb(30, 20, 0));
    EXPECT_EQ(backdrop->GetPixel(39, 15), Rgb(69, 35, 0));
    EXPECT_EQ(p.button->height(), 16) << "collapsed only during the capture";
    EXPECT_EQ(p.log->calls.last(), QStringLiteral("Paint(up)"));

    // Later changes of the parent show only after the next capture.
    p.parent.generation = 1;
    // The parent repaints with generation 1, but the backdrop keeps the old copy until Refresh
    // captures again and blue 40 appears.
    p.parent.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.Backdrop()->GetPixel(0, 0), Rgb(30, 20, 0));
    p.button->Refresh();
    EXPECT_EQ(p.Backdrop()->GetPixel(0, 0), Rgb(30, 20, 40));
}

TEST(StyleButtonBackdrop, MadeOnceAtTheFirstShowAsTransparent)
{
    Placed p(ButtonType::DoubleBevel, 30, 20, 40, 16);
    p.parent.show();
    // Switching to Transparent while shown makes no backdrop; the hide and show below capture it,
    // and pixel (5, 5) comes from parent (35, 25).
    p.button->SetButtonType(ButtonType::Transparent);
    EXPECT_EQ(p.Backdrop(), nullptr) << "no off-screen surface before the next show";
    p.button->hide();
    p.button->show();
    ASSERT_NE(p.Backdrop(), nullptr);
    EXPECT_EQ(p.Backdrop()->GetPixel(5, 5), Rgb(35, 25, 0));

    p.button->resize(60, 20);
    p.button->Refresh();
    // A later resize and Refresh leave the captured surface at its first 40 by 16 size.
    EXPECT_EQ(p.Backdrop()->Width(), 40) << "never resized";
    EXPECT_EQ(p.Backdrop()->Height(), 16);
}

TEST(StyleButtonBackdrop, ResizesDuringTheCaptureAreIgnored)
{
    Placed p(ButtonType::Transparent, 30, 20, 40, 16);
    p.parent.show();
    const ButtonGeometry before = p.Geom();
    bool ranDuringCapture = false;
    // Runs in the capture's one yield.
    QMetaObject::invokeMethod(
        p.button,
        [&] {
            ranDuringCapture = true;
            // This resize comes while the capture is running; afterwards the geometry matches the
            // state before it, and the height is back at 16.
            p.button->resize(80, 40);
        },
        Qt::QueuedConnection);
    p.button->Refresh();
    EXPECT_TRUE(ranDuringCapture);
    EXPECT_EQ(p.Geom().clientWidth, before.clientWidth);
    EXPECT_EQ(p.Geom().clientHeight, before.clientHeight);
    EXPECT_EQ(p.Geom().innerRect, before.innerRect);
    EXPECT_EQ(p.button->height(), 16) << "the height is put back";
}

TEST(StyleButtonBackdrop, DeletedDuringTheYieldDoesNotCrash)
{
    Placed p(ButtonType::Transparent, 30, 20, 40, 16);
    p.parent.show();
    QPointer<StyleButton> watch(p.button);
    QMetaObject::invokeMethod(
        &p.parent, [&] { delete p.button; }, Qt::QueuedConnection);
    p.button->Refresh();
    EXPECT_TRUE(watch.isNull());
}

TEST(StyleButtonShow, ALoadedButtonDerivesItsColoursAtShowAndRefresh)
{
    // The program loads its buttons; nothing of InitNew may be needed for the colours.
    const test::PaletteScope palette(test::DistinctPalette());
    auto log = std::make_shared<RenderLog>();
    PatternParent parent;
    parent.resize(200, 100);
    auto* button = new StyleButton(&parent, std::make_unique<RecordingRenderer>(log));
    button->SetSite(new WidgetSite(button, QStringLiteral("styleButton1")));
    button->setGeometry(10, 20, 100, 30);
    // Loading an empty bag without InitNew must still give colours at show and again at Refresh.
    button->Load(PropertyBag());
    parent.show();
    ASSERT_FALSE(log->atPaint.empty());
    EXPECT_EQ(log->atPaint.back().colors.faceColor, Rgb(0x10, 0x20, 0x30)) << "Button of the test palette";
    EXPECT_EQ(log->atPaint.back().colors.textColor, Rgb(0x12, 0x22, 0x32)) << "ButtonText of the test palette";
    log->atPaint.clear();
    button->Refresh();
    ASSERT_FALSE(log->atPaint.empty());
    EXPECT_EQ(log->atPaint.back().colors.faceColor, Rgb(0x10, 0x20, 0x30));
}

TEST(StyleButtonBackdrop, WritingTransparentAgainCapturesAgain)
{
    Placed p(ButtonType::Transparent, 30, 20, 40, 16);
    p.parent.show();
    p.parent.generation = 1;
    p.parent.update();
    QCoreApplication::processEvents();
    // Writing Transparent while already Transparent captures again, picking up the parent's
    // generation 1 as blue 40.
    p.button->SetButtonType(ButtonType::Transparent);
    ASSERT_NE(p.Backdrop(), nullptr);
    EXPECT_EQ(p.Backdrop()->GetPixel(0, 0), Rgb(30, 20, 40));
}

// A pattern window holding a see-through group frame (BackStyle 0) at (20, 10) with a button
// at (30, 30) inside it.
struct InSeeThroughFrame {
    explicit InSeeThroughFrame(ButtonType type)
    {
        window.resize(200, 100);
        // frameSite is declared before window, so it outlives the window and with it the frame.
        frame = new GroupBox(&frameSite, &window);
        frame->setGeometry(20, 10, 150, 80);
        frame->InitNew();
        PropertyBag bag;
        // BackStyle 0 leaves the frame without a background of its own. The BackColor read here
        // reappears as the button's face colour under ContainerColors.
        bag.Set(QStringLiteral("BackStyle"), PropertyValue::Int16(0));
        bag.Set(QStringLiteral("BackColor"), PropertyValue::Color(0x00336699));
        frame->ReadProperties(bag);
        button = new StyleButton(frame, std::make_unique<RecordingRenderer>(log));
        button->SetSite(new WidgetSite(button, QStringLiteral("styleButton1")));
        button->setGeometry(30, 30, 40, 16);
        button->InitNew();
        button->SetButtonType(type);
    }

    std::shared_ptr<RenderLog> log = std::make_shared<RenderLog>();
    RecordingSite frameSite{QStringLiteral("GroupBox1")};
    PatternParent window;
    GroupBox* frame = nullptr;
    StyleButton* button = nullptr;
};

TEST(StyleButtonBackdrop, OverASeeThroughFrameCapturesWhatShowsBehindIt)
{
    InSeeThroughFrame rig(ButtonType::Transparent);
    rig.window.show();
    const Surface* backdrop = rig.button->Backdrop();
    ASSERT_NE(backdrop, nullptr);
    // Inside the frame's border its background is masked out: the window's pattern shows,
    // at window (20 + 30 + x, 10 + 30 + y).
    EXPECT_EQ(backdrop->GetPixel(0, 0), Rgb(50, 40, 0));
    // The far corner is window (20 + 30 + 39, 10 + 30 + 15).
    EXPECT_EQ(backdrop->GetPixel(39, 15), Rgb(89, 55, 0));
}

TEST(StyleButtonShow, ContainerColorsComeFromTheFramesColours)
{
    InSeeThroughFrame rig(ButtonType::DoubleBevel);
    // With ContainerColors the face colour comes from the frame's BackColor and the text colour
    // from the ForeColor set just below, both read at show.
    rig.button->SetColorScheme(ColorScheme::ContainerColors);
    rig.frame->SetForeColor(0x00112233);
    rig.window.show();
    ASSERT_FALSE(rig.log->atPaint.empty());
    EXPECT_EQ(rig.log->atPaint.back().colors.faceColor, 0x00336699u);
    EXPECT_EQ(rig.log->atPaint.back().colors.textColor, 0x00112233u);
}
