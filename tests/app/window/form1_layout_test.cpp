// The main window as laid out: window settings, control positions in pixels,
// fonts, stacking, keyboard order and the design data the controls load.
#include "app/map/map_picture.h"
#include "app/output_box/output_box.h"
#include "app/window/form1.h"
#include "app/window/form_data_controls.h"
#include "app/window/form_widgets.h"
#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"
#include "platform/bag/persist_error.h"
#include "tests/app/window/person_input.h"

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(Form1Layout, WindowSettings)
{
    Form1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvane"));
    // Equal minimum and maximum sizes of 779 by 576 fix the window's size, so only the minimize
    // button is expected in the flags below.
    EXPECT_EQ(form.minimumSize(), QSize(779, 576));
    EXPECT_EQ(form.maximumSize(), QSize(779, 576));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
}

// Pixel geometry of controls across the pages (relative to their parent).
TEST(Form1Layout, ControlsAtTheirPixels)
{
    // The form is never shown here, so the positions checked are the ones set when it is built.
    Form1 form;
    const Form1Controls& c = form.Controls();
    // clang-format off
    const struct {
        const char* name;
        QWidget* w;
        QRect px;
    } cases[] = {
        {"GroupBox4", c.GroupBox4, {24, 96, 737, 457}},
        {"GroupBox6", c.GroupBox6, {24, 96, 737, 457}},
        {"GroupBox3", c.GroupBox3, {24, 96, 737, 457}},
        {"GroupBox2", c.GroupBox2, {24, 96, 737, 457}},
        {"Label10", c.Label10, {368, 16, 121, 57}},
        {"Label3", c.Label3, {496, 16, 105, 57}},
        {"Label5", c.Label5, {600, 16, 89, 57}},
        {"Label4", c.Label4, {696, 16, 81, 57}},
        {"Picture1", c.Picture1, {8, 24, 725, 364}},
        {"Label7", c.Label7, {8, 400, 225, 17}},
        {"Line5", c.Line5, {8, 416, 720, 1}},
        {"Text1", c.Text1, {64, 424, 97, 19}},
        {"Text2", c.Text2, {256, 424, 97, 19}},
        {"styleButton1", c.styleButton1, {512, 424, 209, 25}},
        {"Text5", c.Text5, {8, 48, 721, 217}},
        {"styleButton2", c.styleButton2, {8, 272, 721, 25}},
        {"GroupBox5", c.GroupBox5, {8, 336, 721, 105}},
        {"Text3", c.Text3, {8, 40, 169, 25}},
        {"styleButton4", c.styleButton4, {8, 72, 169, 25}},
        {"Line8", c.Line8, {192, 8, 1, 96}},
        {"Text4", c.Text4, {200, 64, 137, 25}},
        {"Text8", c.Text8, {344, 64, 49, 25}},
        {"Image3", c.Image3, {480, 48, 16, 16}},
        {"Label18", c.Label18, {504, 48, 209, 17}},
        {"Label17", c.Label17, {504, 72, 209, 17}},
        {"Label19", c.Label19, {264, 24, 465, 17}},
        {"Text6", c.Text6, {8, 48, 721, 19}},
        {"Text7", c.Text7, {8, 72, 721, 345}},
        {"styleButton3", c.styleButton3, {8, 424, 721, 25}},
        {"txtCommand", c.txtCommand, {8, 48, 721, 19}},
        {"txtOutput", c.txtOutput, {8, 72, 721, 345}},
        {"cmdExecute", c.cmdExecute, {8, 424, 721, 25}},
    };
    // clang-format on
    for (const auto& t : cases) {
        // The hot areas lie in their page-tab list: where they are in the window counts.
        const bool hotArea = qobject_cast<PageTabList*>(t.w->parentWidget());
        // A hot area's origin is mapped into the form, so Label10 must sit at 368,16 in the window
        // whatever offset its page-tab list has; every other control is compared by geometry(),
        // relative to its own parent.
        EXPECT_EQ(hotArea ? QRect(t.w->mapTo(&form, QPoint()), t.w->size()) : t.w->geometry(), t.px) << t.name;
    }
    // The picture's scale is 721 by 360, four pixels narrower and shorter than its 725 by 364
    // geometry above.
    EXPECT_EQ(c.Picture1->ScaleWidth(), 721);
    EXPECT_EQ(c.Picture1->ScaleHeight(), 360);
}

TEST(Form1Layout, FontsAndLooks)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    // QFontInfo reports the family the font resolved to on this machine, not the one requested, so
    // these checks fail where the named fonts are not installed.
    EXPECT_EQ(QFontInfo(c.Label7->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(c.Label7->font().bold());
    EXPECT_FALSE(c.Label13->font().bold());
    EXPECT_EQ(QFontInfo(c.Text7->font()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(c.Label19->font()).family(), QStringLiteral("DejaVu Sans"));
    // The size is compared as a double, and EXPECT_DOUBLE_EQ allows only a few units in the last
    // place around 6.75.
    EXPECT_DOUBLE_EQ(c.Label19->font().pointSizeF(), 6.75);
    EXPECT_TRUE(c.Label19->alignment() & Qt::AlignRight);
    EXPECT_EQ(c.Label19->text(), QStringLiteral("To Stop Process Before Completion Press Esc"));
    EXPECT_TRUE(c.Text1->font().bold());
    EXPECT_TRUE(c.Text8->font().bold());
    EXPECT_TRUE(c.Text4->isReadOnly());
    EXPECT_TRUE(c.Text8->isReadOnly());
    EXPECT_FALSE(c.Text3->isReadOnly());
    EXPECT_TRUE(c.Text3->alignment() & Qt::AlignHCenter);
    // Each output box gets a line appended and then a try at typing; the text must still be
    // exactly what was appended, carriage return and line feed included, so keys must not change
    // an output box.
    for (OutputBox* box : c.OutputBoxes()) {
        box->Append(QStringLiteral("output\r\n"));
        test::TryTyping(box);
        EXPECT_EQ(box->Text(), QStringLiteral("output\r\n")) << "an output box took typing";
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // The colours come from the WindowText palette role: Label6 red, Label9 blue.
    EXPECT_EQ(c.Label6->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_EQ(c.Label9->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
}

// The design data reached the controls through their loading path.
TEST(Form1Layout, ButtonsAndFramesCarryTheirDesignSettings)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    EXPECT_EQ(c.GroupBox4->Caption(), QStringLiteral("GPS Co-Ordinates Tracking System"));
    EXPECT_EQ(c.GroupBox6->Caption(), QStringLiteral("IP Configuration"));
    EXPECT_EQ(c.GroupBox3->Caption(), QStringLiteral("Trace An Address"));
    EXPECT_EQ(c.GroupBox2->Caption(), QStringLiteral("Ping An Address"));
    EXPECT_EQ(c.GroupBox5->Caption(), QStringLiteral("IP Address Tracking"));
    // clang-format off
    for (GroupBox* frame : {c.GroupBox2, c.GroupBox3, c.GroupBox4, c.GroupBox5, c.GroupBox6}) {
        // Colours are compared as unsigned numbers, so the stored value must match bit for bit,
        // including the zero high byte.
        EXPECT_EQ(frame->BackColor(), 0x00FFFFFFu);
        EXPECT_EQ(frame->Font()->Name(), QStringLiteral("MS Sans Serif"));
        EXPECT_FALSE(frame->Font()->Bold());
    }
    const struct {
        StyleButton* b;
        const char* caption;
        bool bold;
    } buttons[] = {
        {c.styleButton1, "Track Co-Ordinates With GPS", true},
        {c.styleButton2, "Detect My System IP Settings", false},
        {c.styleButton3, "Trace This Address", true},
        {c.styleButton4, "Locate This IP Address", true},
        {c.cmdExecute, "Ping This Address", false},
    };
    // clang-format on
    for (const auto& t : buttons) {
        EXPECT_EQ(t.b->Caption(), QString::fromLatin1(t.caption));
        EXPECT_EQ(t.b->FontBold(), t.bold) << t.caption;
        // All five buttons share type, back colour, mask colour, mouse pointer and a 16 pixel
        // icon; only the caption and the bold flag differ.
        EXPECT_EQ(t.b->ButtonType(), ButtonType::RoundedGradient) << t.caption;
        EXPECT_EQ(t.b->BackColor(), 0x00D8E9ECu) << t.caption;
        EXPECT_EQ(t.b->MaskColor(), 0x00C0C0C0u) << t.caption;
        EXPECT_EQ(t.b->MousePointer(), 1) << t.caption;
        // ASSERT leaves the test on a missing picture, so the two lines below never dereference a
        // null picture.
        ASSERT_TRUE(t.b->PictureNormal()) << t.caption;
        EXPECT_EQ(t.b->PictureNormal()->Type(), PictureType::Icon) << t.caption;
        EXPECT_EQ(t.b->PictureNormal()->WidthPixels(), 16) << t.caption;
    }
}

// Saving each control back gives the bags it was loaded from.
TEST(Form1Layout, FormDataRoundTrip)
{
    // The one FormData both builds the form and serves as the expected bags for each control.
    const FormData data = Form1Data();
    Form1 form(data);
    const Form1Controls& c = form.Controls();
    // clang-format off
    const std::pair<const char*, QWidget*> controls[] = {
        {"GroupBox2", c.GroupBox2},
        {"GroupBox3", c.GroupBox3},
        {"GroupBox4", c.GroupBox4},
        {"GroupBox5", c.GroupBox5},
        {"GroupBox6", c.GroupBox6},
        {"styleButton1", c.styleButton1},
        {"styleButton2", c.styleButton2},
        {"styleButton3", c.styleButton3},
        {"styleButton4", c.styleButton4},
        {"cmdExecute", c.cmdExecute},
    };
    // clang-format on
    for (const auto& [name, widget] : controls) {
        const PropertyBag* loaded = data.Find(QString::fromLatin1(name));
        ASSERT_TRUE(loaded) << name;
        PropertyBag saved;
        // Frames save through WriteProperties and buttons through Save; anything in the list that
        // is not a GroupBox is cast to StyleButton, so the list must hold only these two kinds.
        if (auto* frame = qobject_cast<GroupBox*>(widget))
            frame->WriteProperties(saved);
        else
            static_cast<StyleButton*>(widget)->Save(saved);
        // The extent is filled from the widget's current pixel size, so a control whose size
        // changes after loading fails the extent checks.
        saved.SetExtentPixels(widget->width(), widget->height());
        EXPECT_EQ(saved.ExtentX(), loaded->ExtentX()) << name;
        EXPECT_EQ(saved.ExtentY(), loaded->ExtentY()) << name;
        // Only the loaded bag's keys are walked, so a saved bag may carry extra keys without
        // failing.
        for (const QString& key : loaded->Keys()) {
            ASSERT_TRUE(saved.Find(key)) << name << " " << key.toStdString();
            EXPECT_TRUE(*saved.Find(key) == *loaded->Find(key)) << name << " " << key.toStdString();
        }
    }
}

TEST(Form1Layout, DamagedFormDataIsReportedClearly)
{
    // The damage cases start from a copy of the real resource, written to a temporary file that
    // each case overwrites.
    QFile original(QString::fromLatin1(kForm1DataResource));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form1.json"));
    const auto write = [&](const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };

    // Cut short: the document does not parse.
    write(bytes.left(bytes.size() / 2));
    // If nothing throws, ADD_FAILURE records it; an exception other than PersistError is not
    // caught here and fails the test.
    try {
        ReadFormData(path);
        ADD_FAILURE() << "a truncated document loaded";
    } catch (const PersistError& e) {
        EXPECT_EQ(e.File(), path);
    }

    // A value of the wrong kind: the control and the key are named.
    write(QByteArray(bytes).replace("\"i32\": 3", "\"str\": \"three\""));
    const FormData damaged = ReadFormData(path);
    try {
        Form1 form(damaged);
        ADD_FAILURE() << "a damaged button setting loaded";
    } catch (const PersistError& e) {
        // The key is lowered before the comparison, so the error may name it in any case.
        EXPECT_EQ(e.Key().toLower(), QStringLiteral("btype"));
    }

    // A control without its bag.
    FormData missing = Form1Data();
    // Only GroupBox5's bag is removed, so the error must name exactly that control.
    missing.Remove(QStringLiteral("GroupBox5"));
    try {
        Form1 form(missing);
        ADD_FAILURE() << "a form without GroupBox5 loaded";
    } catch (const PersistError& e) {
        EXPECT_EQ(e.Control(), QStringLiteral("GroupBox5"));
    }
}

TEST(Form1Layout, StackingAndKeyboardOrder)
{
    Form1 form;
    const Form1Controls& c = form.Controls();
    // Before the first switch every page is there, GPS in front.
    for (GroupBox* page : c.Pages())
        EXPECT_FALSE(page->isHidden());
    // The four pages share the rectangle 24,96,737,457, so whichever is stacked on top owns the
    // point 100,200; it must be inside GroupBox4.
    EXPECT_TRUE(c.GroupBox4->isAncestorOf(form.childAt(100, 200)));
    // Label5 lies over Label3 where they share x = 600.
    EXPECT_EQ(form.childAt(600, 40), c.Label5);
    EXPECT_EQ(form.childAt(599, 40), c.Label3);

    // Tab order starts at Text6 and runs through the trace, ping, GPS, locator and IP pages in
    // that order.
    const QWidget* order[] = {c.Text6,    c.Text7, c.styleButton3, c.txtOutput,    c.cmdExecute, c.txtCommand,
                              c.Picture1, c.Text1, c.Text2,        c.styleButton1, c.Text8,      c.styleButton4,
                              c.Text4,    c.Text3, c.Text5,        c.styleButton2};
    // The chain also holds inner widgets (scroll bars, viewports): keep ours.
    std::vector<const QWidget*> chain;
    const QWidget* w = order[0];
    // The focus chain is circular, so the walk stops on returning to Text6, or earlier once all
    // sixteen widgets have been found.
    do {
        if (std::find(std::begin(order), std::end(order), w) != std::end(order))
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != order[0] && chain.size() < std::size(order));
    // Checking the count first keeps the indexed comparison within both arrays.
    ASSERT_EQ(chain.size(), std::size(order));
    for (size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(chain[i], order[i]) << i;
}

}  // namespace
}  // namespace quorvane
