// The traced route in the window: a finished trace is located, "Show Route on
// Map" in the Trace box's menu shows it on the GPS page under the crosshair,
// the next trace clears it. The runs go through an interpreter of the test's
// own that prints a recorded trace: no network at all.
#include "app/map/map_picture.h"
#include "app/map/route/country_positions.h"
#include "app/map/route/draw_route.h"
#include "app/output_box/output_box.h"
#include "app/output_box/output_box_menu.h"
#include "app/window/form1.h"
#include "controls/command_runner/read_output.h"
#include "controls/group_frame/group_box.h"
#include "tests/support/scopes.h"
#include "tests/support/trace_fixtures.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

QRgb Rgb32(ColorValue c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class RouteInTheWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString interpreter = dir.filePath(QStringLiteral("interpreter"));
        QFile script(interpreter);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncat '%1'\n").arg(OutputFile()).toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        comspec.emplace("ComSpec", interpreter.toUtf8());
        c.Text6->setText(QStringLiteral("127.0.0.1"));
        c.txtCommand->setText(QStringLiteral("127.0.0.1"));
    }
    QString OutputFile() const { return dir.filePath(QStringLiteral("output")); }
    // What the next run prints, whatever the command.
    void Prints(const QString& text)
    {
        QFile f(OutputFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QAction* ShowRouteAction(QMenu& menu)
    {
        for (QAction* action : menu.actions()) {
            if (action->text() == QStringLiteral("Show Route on Map"))
                return action;
        }
        return nullptr;
    }
    std::unique_ptr<QMenu> TraceMenu()
    {
        // No meta-object of its own: findChild would take any child for it.
        for (QObject* child : c.Text7->children()) {
            if (auto* menu = dynamic_cast<OutputBoxMenu*>(child))
                return menu->Build();
        }
        return nullptr;
    }
    std::vector<QString> MarkerCodes() const
    {
        std::vector<QString> codes;
        for (const route::RouteMarker& m : c.Picture1->Route().markers)
            codes.push_back(m.code);
        return codes;
    }

    QTemporaryDir dir;
    std::optional<test::EnvScope> comspec;
    Form1 form;
    const Form1Controls& c = form.Controls();
};

TEST_F(RouteInTheWindow, FinishedTraceShowsOnTheGpsPage)
{
    const struct {
        const char* name;
        QString output;
        std::vector<QString> countries;
    } cases[] = {
        {"IPv4 with names", test::kTraceV4, {"DE", "NL", "GB", "US", "JP"}},
        {"IPv6, bare addresses", test::kTraceV6, {"DE", "JP"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        form.ShowPage(Page::Trace);
        Prints(t.output);
        form.TraceClick();
        ASSERT_TRUE(form.HasRoute());
        EXPECT_TRUE(c.Picture1->Route().markers.empty()) << "shown before it was asked for";

        std::unique_ptr<QMenu> menu = TraceMenu();
        ASSERT_TRUE(menu);
        QAction* show = ShowRouteAction(*menu);
        ASSERT_TRUE(show);
        EXPECT_TRUE(show->isEnabled());
        show->trigger();

        // As the link to the GPS page: that page alone, every box emptied.
        EXPECT_FALSE(c.GroupBox4->isHidden());
        for (GroupBox* page : {c.GroupBox6, c.GroupBox3, c.GroupBox2})
            EXPECT_TRUE(page->isHidden());
        for (OutputBox* box : c.OutputBoxes())
            EXPECT_TRUE(box->Text().isEmpty());
        EXPECT_EQ(MarkerCodes(), t.countries);
        for (const route::RouteMarker& m : c.Picture1->Route().markers)
            EXPECT_EQ(c.Picture1->ClientImage().pixel(m.pixel), Rgb32(route::kMarkerFill)) << m.code.toStdString();
    }
}

TEST_F(RouteInTheWindow, CrosshairStaysOnTopOfTheRoute)
{
    Prints(test::kTraceV4);
    form.TraceClick();
    form.ShowRouteOnMap();
    const std::map<QString, route::HopPlace> positions = route::ReadCountryPositions();
    const route::HopPlace& japan = positions.at(QStringLiteral("JP"));
    c.Text1->setText(QLocale().toString(japan.latitude, 'f', 3));
    c.Text2->setText(QLocale().toString(japan.longitude, 'f', 3));
    form.TrackCoordinatesClick();
    const QPoint at = route::MapPixel(japan.latitude, japan.longitude);
    ASSERT_EQ(QPoint(c.Picture1->Line4X(), c.Picture1->Line3Y()), at);
    // Line4 crosses Line3 over the marker's centre; the other markers still show.
    EXPECT_EQ(c.Picture1->ClientImage().pixel(at), qRgb(0, 0, 0xC0));
    const QPoint germany = c.Picture1->Route().markers.front().pixel;
    EXPECT_EQ(c.Picture1->ClientImage().pixel(germany), Rgb32(route::kMarkerFill));
}

TEST_F(RouteInTheWindow, OnlyATraceSetsOrClearsTheRoute)
{
    Prints(test::kTraceV4);
    form.PingClick();
    EXPECT_FALSE(form.HasRoute()) << "a ping's output is no route";

    form.TraceClick();
    form.ShowRouteOnMap();
    ASSERT_FALSE(c.Picture1->Route().markers.empty());
    form.PingClick();
    form.DetectIpSettingsClick();
    EXPECT_TRUE(form.HasRoute());
    EXPECT_FALSE(c.Picture1->Route().markers.empty());

    // The next trace takes it away from the map as soon as it starts.
    bool clearedAtStart = false;
    QObject::connect(c.ReadOutput1, &ReadOutput::GotChunk, &form, [&](QString&, bool&) {
        clearedAtStart = !form.HasRoute() && c.Picture1->Route().markers.empty();
    });
    Prints(QStringLiteral("Unable to resolve target system name nowhere.\n"));
    form.TraceClick();
    EXPECT_TRUE(clearedAtStart);
    EXPECT_FALSE(form.HasRoute());
    std::unique_ptr<QMenu> menu = TraceMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ShowRouteAction(*menu));
    EXPECT_FALSE(ShowRouteAction(*menu)->isEnabled());
}

TEST_F(RouteInTheWindow, NoDatabaseNoRoute)
{
    form.SetDatabasePath(dir.filePath(QStringLiteral("missing/GPS.db")).toStdString());
    Prints(test::kTraceV4);
    form.TraceClick();
    EXPECT_FALSE(form.HasRoute());
    EXPECT_TRUE(form.RouteHops().empty());
    form.ShowRouteOnMap();
    EXPECT_TRUE(c.Picture1->Route().markers.empty());
    EXPECT_FALSE(c.GroupBox4->isHidden());
}

}  // namespace
}  // namespace quorvane
