#include "app/window/form1.h"

#include "app/map/map_picture.h"
#include "app/map/plotter/map_plotter.h"
#include "app/output_box/output_box.h"
#include "app/resources/pictures.h"
#include "app/window/form_data_controls.h"
#include "app/window/form_widgets.h"
#include "app/window/twips.h"
#include "controls/button/style_button.h"
#include "controls/command_runner/read_output.h"
#include "controls/group_frame/group_box.h"
#include "locator/address_text.h"
#include "locator/database_path.h"
#include "locator/get_country_from_ip.h"
#include "platform/event_boundary.h"
#include "platform/widget/accessible_factory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

namespace quorvane {

Form1::Form1(QWidget* parent) : Form1(Form1Data(), parent)
{}

Form1::Form1(const FormData& formData, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowCloseButtonHint),
      background_(QString::fromLatin1(pictures::kBackground)), databasePath_(DefaultDatabasePath())
{
    setWindowTitle(QStringLiteral("Quorvane"));
    // A screen reader announces a window by its title; a plain widget would be a nameless filler.
    InstallAccessible<Form1, RoleAccessible<QAccessible::Window>>();
    // The background picture is one column wider and 14 rows taller: cut off.
    setFixedSize(kClientWidth, kClientHeight);
    setWindowIcon(pictures::WindowIcon());
    setFont(SansFont(false));
    // No click focus: a click on a label, the band or a frame leaves the focus
    // in the box the person was typing into. A page switch that hides the
    // focused control still gives the window the focus (ShowPage).
    setFocusPolicy(Qt::NoFocus);

    c_.ReadOutput1 = new ReadOutput(this);
    BuildPages(formData);
    BuildHotAreas();
    BuildLogoLink();
    InstallOutputBoxMenus();
    SetKeyboardOrder();
    ConnectHandlers();
    ConnectRunner();
    CollectTracedOutput();
    SetNameResolver({});

    // The load handler: the crosshair to the map's centre, the timer on.
    int16_t longitude = 0;
    int16_t latitude = 0;
    PlotCoordinates(*c_.Picture1, longitude, latitude);
    c_.Timer1 = new QTimer(this);
    c_.Timer1->setInterval(100);
    connect(c_.Timer1, &QTimer::timeout, this, [this] { AtEventBoundary([this] { ApplyEnablingRule(); }); });
    c_.Timer1->start();
    // Typed or pasted text enables its button at once, so an Enter right
    // after it does not meet a button the next tick would have enabled.
    for (QLineEdit* watched : {c_.txtCommand, c_.Text6})
        connect(watched, &QLineEdit::textChanged, this, [this] { AtEventBoundary([this] { ApplyEnablingRule(); }); });
    // Keys typed before the first click go to the page in front.
    c_.Text1->setFocus(Qt::OtherFocusReason);
}

Form1::~Form1() = default;

void Form1::paintEvent(QPaintEvent*)
{
    // Not through the palette: the children would inherit it, and styles
    // derive their frame colours from the window brush.
    QPainter(this).drawPixmap(0, 0, background_);
}

int16_t Form1::CharCount(const QString& text, const QString& substring) const
{
    return quorvane::CharCount(text, substring);
}

QVariant Form1::GetCountryFromIP(const QString& address, const QString& column) const
{
    return quorvane::GetCountryFromIP(address, column, databasePath_);
}

void Form1::ShowPage(Page page)
{
    quorvane::ShowPage(this, c_, page);
    frontPage_ = page;
}

void Form1::ApplyEnablingRule()
{
    const auto rule = [](const QLineEdit* box, StyleButton* button) {
        const bool enabled = !box->text().isEmpty();
        if (button->Enabled() != enabled)
            button->SetEnabled(enabled);
    };
    rule(c_.txtCommand, c_.cmdExecute);
    rule(c_.Text6, c_.styleButton3);
}

void Form1::TrackCoordinatesClick()
{
    TrackCoordinates(*c_.Picture1, c_.Text1->text(), c_.Text2->text(), QLocale());
}

void Form1::BuildHotAreas()
{
    // One list over the band's entries, first of all that a screen reader reads.
    auto* list = new PageTabList(this);
    list->setGeometry(TwipsToPixels(QRect(5520, 240, 11655 - 5520, 855)));
    list->lower();
    // Named after the menu entries they lie over, which only the background picture shows.
    const auto area = [this, list](QRect twips, Page page, const char* name, Qt::Key key) {
        auto* w = new QWidget(list);
        w->setGeometry(TwipsToPixels(twips).translated(-list->pos()));
        MakeClickable(
            w, QAccessible::PageTab, QString::fromLatin1(name), [this, page] { ShowPage(page); },
            QKeySequence(Qt::CTRL | key));
        return w;
    };
    // In the band's order, which also puts Label5 over Label3 where they share x = 600.
    c_.Label10 = area(QRect(5520, 240, 1815, 855), Page::Gps, "GPS Tracking System", Qt::Key_1);
    c_.Label3 = area(QRect(7440, 240, 1575, 855), Page::IpConfiguration, "IP Configuration", Qt::Key_2);
    c_.Label5 = area(QRect(9000, 240, 1335, 855), Page::Trace, "Trace Address", Qt::Key_3);
    c_.Label4 = area(QRect(10440, 240, 1215, 855), Page::Ping, "Ping Address", Qt::Key_4);
    MarkCurrentPage(c_, frontPage_);
}

void Form1::SetKeyboardOrder()
{
    // Page by page: Trace, Ping, GPS, IP Configuration.
    const QWidget* order[] = {
        c_.Text6,    c_.Text7, c_.styleButton3, c_.txtOutput,    c_.cmdExecute, c_.txtCommand,
        c_.Picture1, c_.Text1, c_.Text2,        c_.styleButton1, c_.Text8,      c_.styleButton4,
        c_.Text4,    c_.Text3, c_.Text5,        c_.styleButton2,
    };
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void Form1::ConnectHandlers()
{
    const auto onClick = [this](StyleButton* button, void (Form1::*handler)()) {
        connect(button, &StyleButton::Click, this, [this, handler] { AtEventBoundary([&] { (this->*handler)(); }); });
    };
    onClick(c_.styleButton1, &Form1::TrackCoordinatesClick);
    onClick(c_.styleButton2, &Form1::DetectIpSettingsClick);
    onClick(c_.styleButton3, &Form1::TraceClick);
    onClick(c_.styleButton4, &Form1::LocateClick);
    onClick(c_.cmdExecute, &Form1::PingClick);

    // Enter in an address or coordinate box clicks that page's button as its
    // access key would: only while it is enabled, Click without mouse events.
    const auto enterClicks = [this](QLineEdit* box, StyleButton* button) {
        connect(box, &QLineEdit::returnPressed, button, [button] {
            if (button->Enabled())
                emit button->Click();
        });
    };
    enterClicks(c_.Text1, c_.styleButton1);
    enterClicks(c_.Text2, c_.styleButton1);
    enterClicks(c_.Text3, c_.styleButton4);
    enterClicks(c_.Text6, c_.styleButton3);
    enterClicks(c_.txtCommand, c_.cmdExecute);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { AtEventBoundary([this] { StopOnEscape(); }); });
    MakeClickable(c_.Label18, QAccessible::Link, c_.Label18->text(), [this] { ShowPage(Page::Trace); });
    MakeClickable(c_.Label17, QAccessible::Link, c_.Label17->text(), [this] { ShowPage(Page::Gps); });
}

}  // namespace quorvane
