/*
 * Tests the control widget, which paints from its own drawing surface and can be limited by an
 * outline region and by a colour-keyed transparency mask. A Scene places a 100 x 30 control at
 * (10, 10) on a parent filled with a known colour. The tests then compare what the parent renders
 * and which child childAt finds at parent coordinates. Outline and transparency both act on
 * painting and on hit-testing, and the transparency mask takes effect only while the back style is
 * 0.
 */
#include "platform/widget/control_widget.h"

#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr ColorValue kBack = Rgb(200, 200, 200);
// Must match the colour set on the parent's palette in Scene, since Shown reads that colour
// wherever the control does not paint.
constexpr ColorValue kParent = Rgb(0, 0, 180);

class CountingControl : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
    // Counts real mouse presses, to show that clicks on masked-out pixels never reach the control.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A parent with a known background and a 100 x 30 control at (10, 10).
struct Scene {
    QWidget parent;
    CountingControl* control;
    Scene()
    {
        parent.resize(200, 100);
        parent.setAutoFillBackground(true);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, QColor(0, 0, 180));
        parent.setPalette(p);
        control = new CountingControl(&parent);
        control->setGeometry(10, 10, 100, 30);
        // Clearing in the back colour makes every control pixel kBack, so any other colour seen
        // later came from a deliberate draw.
        Surface& s = control->DrawingSurface();
        s.SetBackColor(kBack);
        s.Clear();
    }
    // Coordinates are the parent's: control (0, 0) is parent (10, 10).
    QWidget* At(int x, int y) { return parent.childAt(x, y); }
    // Grabs the whole parent on each call, so the result shows the control as it currently paints.
    ColorValue Shown(int x, int y) { return FromQColor(parent.grab().toImage().pixelColor(x, y)); }
};

TEST(ControlWidget, SurfaceFollowsTheSizeAndIsWhatPaints)
{
    Scene scene;
    EXPECT_EQ(scene.control->DrawingSurface().Width(), 100);
    EXPECT_EQ(scene.control->DrawingSurface().Height(), 30);
    // Fills the left half green. Parent x 10 is control x 0 (green), parent x 60 is control x 50
    // (still kBack), and parent x 9 lies outside the control.
    scene.control->DrawingSurface().FillRect(Rect{0, 0, 50, 30}, Rgb(0, 120, 0));
    EXPECT_EQ(scene.Shown(10, 10), Rgb(0, 120, 0));
    EXPECT_EQ(scene.Shown(60, 10), kBack);
    EXPECT_EQ(scene.Shown(9, 10), kParent);

    // Resizing keeps old pixels where they still fit, so control (49, 19) stays green. New area,
    // such as parent x 125 (control x 115), shows kBack.
    scene.control->resize(120, 20);
    EXPECT_EQ(scene.control->DrawingSurface().Width(), 120);
    EXPECT_EQ(scene.control->DrawingSurface().GetPixel(49, 19), Rgb(0, 120, 0));  // kept
    EXPECT_EQ(scene.Shown(125, 15), kBack);
}

TEST(ControlWidget, OutlineLimitsPaintingAndClicks)
{
    Scene scene;
    Region outline = Region::FromRect(Rect{0, 0, 100, 30});
    // Removing control pixel (0, 0) hands parent (10, 10) back to the parent, for both hit-testing
    // and painting.
    outline = outline.Difference(Region::FromRect(Rect{0, 0, 1, 1}));
    scene.control->SetOutline(outline);
    EXPECT_EQ(scene.At(10, 10), nullptr);  // the cut corner belongs to the parent
    EXPECT_EQ(scene.At(11, 10), scene.control);
    EXPECT_EQ(scene.Shown(10, 10), kParent);
    EXPECT_EQ(scene.Shown(11, 10), kBack);

    scene.control->SetOutline(Region::Ellipse(Rect{0, 0, 100, 30}));
    EXPECT_EQ(scene.At(12, 12), nullptr);
    EXPECT_EQ(scene.At(60, 25), scene.control);
    // Parent (109, 39) is the control's bottom-right pixel (99, 29), which lies outside the
    // ellipse.
    EXPECT_EQ(scene.At(109, 39), nullptr);

    // Clearing the outline removes the widget mask entirely instead of setting a full rectangle.
    scene.control->SetOutline(std::nullopt);
    EXPECT_EQ(scene.At(10, 10), scene.control);
    EXPECT_TRUE(scene.control->mask().isEmpty());
}

TEST(ControlWidget, TransparencyMaskAppliesOnlyWithBackStyleZero)
{
    Scene scene;
    Surface& s = scene.control->DrawingSurface();
    // Draws a frame in colour 0 whose top-left is control (0, 6), which is parent (10, 16).
    // Everything else stays kBack, so a mask keyed on kBack leaves only the frame.
    s.FrameRect(Rect{0, 6, 100, 30}, 0, 1);
    scene.control->SetTransparencyMask(s.Image(), kBack);
    EXPECT_EQ(scene.At(50, 20), scene.control);  // opaque by default

    scene.control->SetBackStyle(0);
    // Parent (50, 20) is control (40, 10), inside the frame and still kBack.
    EXPECT_EQ(scene.At(50, 20), nullptr);  // a background pixel: see-through
    EXPECT_EQ(scene.Shown(50, 20), kParent);
    EXPECT_EQ(scene.At(10, 16), scene.control);  // the frame line
    EXPECT_EQ(scene.Shown(10, 16), 0u);

    // Outline and transparency together: both must admit the pixel.
    scene.control->SetOutline(Region::FromRect(Rect{1, 0, 100, 30}));
    // The outline drops control column 0, so the frame pixel at control (0, 6) is no longer hit,
    // while (1, 6) still is.
    EXPECT_EQ(scene.At(10, 16), nullptr);
    EXPECT_EQ(scene.At(11, 16), scene.control);
    scene.control->SetOutline(std::nullopt);

    // Back style 1 makes the control opaque again even with a mask set. Under back style 0,
    // clearing the mask has the same effect.
    scene.control->SetBackStyle(1);
    EXPECT_EQ(scene.At(50, 20), scene.control);
    scene.control->SetBackStyle(0);
    scene.control->ClearTransparencyMask();
    EXPECT_EQ(scene.At(50, 20), scene.control);
}

TEST(ControlWidget, AllMaskColouredStaysFullySeeThrough)
{
    Scene scene;
    scene.control->SetBackStyle(0);
    // Every pixel is kBack, so no pixel is visible. This must read as fully see-through, unlike a
    // cleared mask, which reads as opaque.
    scene.control->SetTransparencyMask(scene.control->DrawingSurface().Image(), kBack);
    EXPECT_EQ(scene.At(10, 10), nullptr);
    EXPECT_EQ(scene.At(60, 25), nullptr);
    EXPECT_EQ(scene.Shown(60, 25), kParent);
}

TEST(ControlWidget, RealClicksPassThroughTheMask)
{
    Scene scene;
    scene.control->SetOutline(Region::Ellipse(Rect{0, 0, 100, 30}));
    scene.parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.parent));
    // Parent (11, 11) is control (1, 1), outside the ellipse, so the press goes to the parent and
    // presses stays 0.
    QTest::mouseClick(scene.parent.windowHandle(), Qt::LeftButton, {}, QPoint(11, 11));
    EXPECT_EQ(scene.control->presses, 0);
    QTest::mouseClick(scene.parent.windowHandle(), Qt::LeftButton, {}, QPoint(60, 25));
    EXPECT_EQ(scene.control->presses, 1);
}

}  // namespace
}  // namespace quorvane
