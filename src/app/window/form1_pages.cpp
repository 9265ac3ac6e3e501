// The four pages of the main window, from the layout tables (twips, relative
// to each page). Labels and lines are made before the windowed controls of
// their page, which lie above them.
#include "app/map/map_picture.h"
#include "app/output_box/output_box.h"
#include "app/resources/pictures.h"
#include "app/window/form1.h"
#include "app/window/form_data_controls.h"
#include "app/window/form_widgets.h"
#include "app/window/twips.h"
#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"

namespace quorvane {

namespace {

// The colour values are used as the layout tables give them; each one is passed on, unchanged, to
// a label or a line.
constexpr ColorValue kDarkRed = 0x000000C0;
constexpr ColorValue kLightGrey = 0x00C0C0C0;
constexpr ColorValue kRed = 0x000000FF;
constexpr ColorValue kBlue = 0x00FF0000;
constexpr ColorValue kGrey = 0x00808080;
constexpr bool kBold = true;
constexpr bool kRegular = false;

// Takes both ends in twips relative to `parent` and converts each with TwipsPoint. The default
// colour is the dark red of the section underlines, which run from 120 to 10920 across a page.
LineWidget* Line(QWidget* parent, int x1, int y1, int x2, int y2, ColorValue color = kDarkRed)
{
    return new LineWidget(parent, TwipsPoint(x1, y1), TwipsPoint(x2, y2), color);
}

// Named for what it holds: no label on the page says that.
OutputBox* MakeOutputBox(QWidget* parent, QRect twips, const QString& name)
{
    // The box is placed in twips like the labels, but has no buddy label, so it carries the
    // accessible name itself.
    auto* box = new OutputBox(parent);
    box->setGeometry(TwipsToPixels(twips));
    box->setAccessibleName(name);
    return box;
}

}  // namespace

// Qt stacks later-made siblings above earlier ones, so this order decides which page shows before
// the first ShowPage. Moving BuildGpsPage earlier would bring another page to the front at start.
void Form1::BuildPages(const FormData& formData)
{
    // Made bottom first: before the first switch the GPS page is in front.
    BuildPingPage(formData);
    BuildTracePage(formData);
    BuildIpConfigurationPage(formData);
    BuildGpsPage(formData);
}

void Form1::BuildGpsPage(const FormData& formData)
{
    // All four pages are loaded at the same point, TwipsPoint(360, 1440), which is what stacks
    // them on one spot. The bag named here must exist in `formData`, or PersistError is thrown.
    GroupBox* page = c_.GroupBox4 = LoadGroupBox(formData, QStringLiteral("GroupBox4"), this, TwipsPoint(360, 1440));
    c_.Label7 =
        MakeLabel(page, QStringLiteral("GPS Co-Ordinates Tracking System:"), QRect(120, 6000, 3375, 255), kBold);
    c_.Line5 = Line(page, 120, 6240, 10920, 6240);
    c_.Label6 = MakeLabel(page, QStringLiteral("Latitude:"), QRect(120, 6375, 3015, 255), kBold, kRed);
    c_.Label9 = MakeLabel(page, QStringLiteral("Longitude:"), QRect(2760, 6375, 3015, 255), kBold, kBlue);
    // The map is made after the labels, so it lies above them.
    c_.Picture1 = new MapPicture(page);
    c_.Picture1->move(TwipsPoint(120, 360));
    c_.Text1 = MakeTextBox(page, QRect(960, 6360, 1455, 285), true);
    c_.Text2 = MakeTextBox(page, QRect(3840, 6360, 1455, 285), true);
    // The button's position is fixed here; its size comes from the extent in its bag.
    c_.styleButton1 = LoadStyleButton(formData, QStringLiteral("styleButton1"), page, TwipsPoint(7680, 6360));
    // A screen reader names each box by the label before it.
    c_.Label6->setBuddy(c_.Text1);
    c_.Label9->setBuddy(c_.Text2);
}

void Form1::BuildIpConfigurationPage(const FormData& formData)
{
    // Same origin as the other pages; only stacking order tells them apart.
    GroupBox* page = c_.GroupBox6 = LoadGroupBox(formData, QStringLiteral("GroupBox6"), this, TwipsPoint(360, 1440));
    c_.Label15 = MakeLabel(page, QStringLiteral("My System IP Settings"), QRect(120, 360, 3135, 255), kBold);
    c_.Line7 = Line(page, 120, 600, 10920, 600);
    c_.Label12 = MakeLabel(page, QStringLiteral("IP Address Tracking:"), QRect(120, 4680, 3135, 255), kBold);
    c_.Line6 = Line(page, 120, 4920, 10920, 4920);
    // Its right edge is 120 + 10815 = 10935, in line with the underline at 10920 give or take the
    // frame.
    c_.Text5 = MakeOutputBox(page, QRect(120, 720, 10815, 3255), QStringLiteral("IP Settings"));
    c_.styleButton2 = LoadStyleButton(formData, QStringLiteral("styleButton2"), page, TwipsPoint(120, 4080));

    // The locator frame is a child of the IP Configuration page, so its coordinates below are
    // relative to the frame, not the page.
    GroupBox* frame = c_.GroupBox5 = LoadGroupBox(formData, QStringLiteral("GroupBox5"), page, TwipsPoint(120, 5040));
    c_.Label13 = MakeLabel(frame, QStringLiteral("IP Address:"), QRect(120, 360, 1935, 255));
    // This grey vertical line splits the frame into two columns. The address input on the left
    // ends at 120 + 2535 = 2655, and the results on the right start at 3000.
    c_.Line8 = Line(frame, 2880, 120, 2880, 1560, kLightGrey);
    c_.Label16 = MakeLabel(frame, QStringLiteral("This IP Address Is From:"), QRect(3000, 240, 3135, 255), kBold);
    c_.Line9 = Line(frame, 3000, 480, 10680, 480);
    c_.Label14 = MakeLabel(frame, QStringLiteral("Country:"), QRect(3000, 720, 1935, 255));
    c_.Image3 = MakeImage(frame, pictures::kTreeBoxes, QRect(7200, 720, 240, 240));
    c_.Label18 = MakeLabel(frame, QStringLiteral("Go To Quorvane Trace An IP Address"), QRect(7560, 720, 3135, 255),
                           kRegular, kBlue);
    c_.Image2 = MakeImage(frame, pictures::kMagnifierPlus, QRect(7200, 1080, 240, 240));
    c_.Label17 = MakeLabel(frame, QStringLiteral("Go To Quorvane GPS Tracking System"), QRect(7560, 1080, 3135, 255),
                           kRegular, kBlue);
    // The free strip below the results: where a database failure is told.
    c_.locatorMessage = MakeLabel(frame, QString(), QRect(3000, 1335, 7680, 195), kRegular, kGrey);
    // The frame's font is known only after LoadGroupBox has read the frame's properties, so this
    // has to follow it.
    c_.locatorMessage->setFont(c_.GroupBox5->Font()->ToQFont());
    c_.Text3 = MakeTextBox(frame, QRect(120, 600, 2535, 375), false, Qt::AlignHCenter);
    c_.styleButton4 = LoadStyleButton(formData, QStringLiteral("styleButton4"), frame, TwipsPoint(120, 1080));
    c_.Text4 = MakeTextBox(frame, QRect(3000, 960, 2055, 375), false, Qt::AlignHCenter, true);
    c_.Text8 = MakeTextBox(frame, QRect(5160, 960, 735, 375), true, Qt::AlignHCenter, true);
    c_.Label13->setBuddy(c_.Text3);
    c_.Label14->setBuddy(c_.Text4);
    // No label stands before the code box, so it is named directly.
    c_.Text8->setAccessibleName(QStringLiteral("Country Code"));
}

void Form1::BuildTracePage(const FormData& formData)
{
    GroupBox* page = c_.GroupBox3 = LoadGroupBox(formData, QStringLiteral("GroupBox3"), this, TwipsPoint(360, 1440));
    c_.Label1Trace = MakeLabel(page, QStringLiteral("Address To Trace:"), QRect(120, 360, 6015, 255), kBold);
    // It is right-aligned, so the text ends at 3960 + 6975 = 10935, the right edge of Text6 below.
    c_.Label19 = MakeLabel(page, QStringLiteral("To Stop Process Before Completion Press Esc"),
                           QRect(3960, 360, 6975, 255), kBold, kGrey, Qt::AlignRight);
    c_.Label19->setFont(VerdanaFont(true, 6.75));
    c_.Line1 = Line(page, 120, 600, 10920, 600);
    c_.Text6 = MakeTextBox(page, QRect(120, 720, 10815, 285), false);
    // Ends at 1080 + 5175 = 6255, just above the button at 6360. The Ping page uses the same
    // geometry.
    c_.Text7 = MakeOutputBox(page, QRect(120, 1080, 10815, 5175), QStringLiteral("Trace Output"));
    c_.styleButton3 = LoadStyleButton(formData, QStringLiteral("styleButton3"), page, TwipsPoint(120, 6360));
    c_.Label1Trace->setBuddy(c_.Text6);
}

void Form1::BuildPingPage(const FormData& formData)
{
    GroupBox* page = c_.GroupBox2 = LoadGroupBox(formData, QStringLiteral("GroupBox2"), this, TwipsPoint(360, 1440));
    c_.Label1Ping = MakeLabel(page, QStringLiteral("Address To Ping:"), QRect(120, 360, 6015, 255), kBold);
    c_.Line2 = Line(page, 120, 600, 10920, 600);
    c_.txtCommand = MakeTextBox(page, QRect(120, 720, 10815, 285), false);
    c_.txtOutput = MakeOutputBox(page, QRect(120, 1080, 10815, 5175), QStringLiteral("Ping Output"));
    c_.cmdExecute = LoadStyleButton(formData, QStringLiteral("cmdExecute"), page, TwipsPoint(120, 6360));
    c_.Label1Ping->setBuddy(c_.txtCommand);
}

}  // namespace quorvane
