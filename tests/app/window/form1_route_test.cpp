// The traced route in the window: a finished trace is located, "Show Route on
// Map" in the Trace box's menu shows it on the GPS page under the crosshair,
// the next trace clears it, and what a person does during a trace (a page
// switch, a second click) loses none of its hops. The runs go through an
// interpreter of the test's own that prints a recorded trace: no network at all.
#include "app/map/map_picture.h"
#include "app/map/route/country_positions.h"
#include "app/map/route/draw_route.h"
#include "app/map/route/route_json.h"
#include "app/output_box/output_box.h"
#include "app/output_box/output_box_menu.h"
#include "app/window/form1.h"
#include "controls/button/style_button.h"
#include "controls/command_runner/read_output.h"
#include "controls/group_frame/group_box.h"
#include "locator/data_sets.h"
#include "locator/locator.h"
#include "tests/app/window/person_input.h"
#include "tests/support/fixture_db.h"
#include "tests/support/save_dialog.h"
#include "tests/support/scopes.h"
#include "tests/support/trace_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

QRgb Rgb32(ColorValue c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

std::vector<QString> Codes(const route::RouteLayout& layout)
{
    std::vector<QString> codes;
    for (const route::RouteMarker& m : layout.markers)
        codes.push_back(m.code);
    return codes;
}

class RouteInTheWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString interpreter = dir.filePath(QStringLiteral("interpreter"));
        QFile script(interpreter);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The rest, when there is one, comes through a pipe as the test releases it.
        script.write(QStringLiteral("#!/bin/sh\ncat '%1'\n"
                                    "if [ -e '%2' ]; then head -c \"$(cat '%2')\" '%3'; fi\n")
                         .arg(OutputFile(), RestSizeFile(), RestPipe())
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        comspec.emplace("ComSpec", interpreter.toUtf8());
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(form));
        c.Text6->setText(QStringLiteral("127.0.0.1"));
        c.txtCommand->setText(QStringLiteral("127.0.0.1"));
        // Timer1's tick enables the buttons of the boxes that hold text.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.styleButton3->Enabled() && c.cmdExecute->Enabled(); }));
    }
    void TearDown() override
    {
        if (restFd >= 0)
            ::close(restFd);
    }
    QString OutputFile() const { return dir.filePath(QStringLiteral("output")); }
    QString RestSizeFile() const { return dir.filePath(QStringLiteral("rest.size")); }
    QString RestPipe() const { return dir.filePath(QStringLiteral("rest")); }
    // What the next run prints, whatever the command.
    void Prints(const QString& text)
    {
        QFile f(OutputFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    // The next run prints `first`, then waits for the rest, which the test
    // releases with Release().
    void PrintsInTwoParts(const QString& first, const QString& rest)
    {
        Prints(first);
        rest_ = rest.toUtf8();
        QFile size(RestSizeFile());
        ASSERT_TRUE(size.open(QIODevice::WriteOnly | QIODevice::Truncate));
        size.write(QByteArray::number(rest_.size()));
        ASSERT_EQ(::mkfifo(RestPipe().toLocal8Bit().constData(), 0600), 0);
        // Read and write: opening never waits for the other end, and the
        // pipe keeps what is written until the interpreter has read it.
        restFd = ::open(RestPipe().toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(restFd, 0);
    }
    void Release() { ASSERT_EQ(::write(restFd, rest_.constData(), static_cast<size_t>(rest_.size())), rest_.size()); }
    // The Trace page by its hot area, then "Trace This Address"; returns when the trace has ended.
    void Trace()
    {
        test::Click(c.Label5);
        test::Click(c.styleButton3);
    }
    void Ping()
    {
        test::Click(c.Label4);
        test::Click(c.cmdExecute);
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
    std::vector<QString> MarkerCodes() const { return Codes(c.Picture1->Route()); }

    QTemporaryDir dir;
    std::optional<test::EnvScope> comspec;
    int restFd = -1;
    QByteArray rest_;
    Form1 form;
    const Form1Controls& c = form.Controls();
};

TEST_F(RouteInTheWindow, FinishedTraceShowsOnTheGpsPage)
{
    // clang-format off
    const struct {
        const char* name;
        QString output;
        std::vector<QString> countries;
    } cases[] = {
        {"IPv4 with names", test::kTraceV4, {"DE", "NL", "GB", "US", "JP"}},
        {"IPv6, bare addresses", test::kTraceV6, {"DE", "JP"}},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        Prints(t.output);
        Trace();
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
    Trace();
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
    Ping();
    EXPECT_FALSE(form.HasRoute()) << "a ping's output is no route";

    Trace();
    form.ShowRouteOnMap();
    ASSERT_FALSE(c.Picture1->Route().markers.empty());
    Ping();
    test::Click(c.Label3);
    test::Click(c.styleButton2);
    EXPECT_TRUE(form.HasRoute());
    EXPECT_FALSE(c.Picture1->Route().markers.empty());

    // The next trace takes it away from the map as soon as it starts.
    bool clearedAtStart = false;
    QObject::connect(c.ReadOutput1, &ReadOutput::GotChunk, &form, [&](QString&, bool&) {
        clearedAtStart = !form.HasRoute() && c.Picture1->Route().markers.empty();
    });
    Prints(QStringLiteral("Unable to resolve target system name nowhere.\n"));
    Trace();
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
    Trace();
    EXPECT_FALSE(form.HasRoute());
    EXPECT_TRUE(form.RouteHops().empty());
    form.ShowRouteOnMap();
    EXPECT_TRUE(c.Picture1->Route().markers.empty());
    EXPECT_FALSE(c.GroupBox4->isHidden());
}

// A page switch or a second click during the trace empties the Trace box (as
// every switch and click does); the route still gets every hop.
TEST_F(RouteInTheWindow, WhatAPersonDoesDuringTheTraceLosesNoHop)
{
    const qsizetype cut = test::kTraceV4.indexOf(QStringLiteral("  7 "));
    ASSERT_GT(cut, 0);
    const QString first = test::kTraceV4.left(cut);  // hops 1-6: DE, NL
    const QString rest = test::kTraceV4.mid(cut);  // hops 7-13: GB, US, JP
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"the GPS page's hot area", [&] { test::Click(c.Label10); }},
        {"Ctrl+2", [&] { QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier); }},
        {"Trace This Address again", [&] { test::Click(c.styleButton3); }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        ::unlink(RestPipe().toLocal8Bit().constData());
        if (restFd >= 0)
            ::close(std::exchange(restFd, -1));
        ASSERT_NO_FATAL_FAILURE(PrintsInTwoParts(first, rest));
        // Once the first hops are all in, the person acts, then the rest comes.
        bool acted = false;
        QString received;
        const QMetaObject::Connection onChunk =
            QObject::connect(c.ReadOutput1, &ReadOutput::GotChunk, &form, [&](QString& chunk, bool&) {
                received += chunk;
                if (acted || received.size() < first.size())
                    return;
                acted = true;
                QTimer::singleShot(0, &form, [&] {
                    t.act();
                    Release();
                });
            });
        Trace();
        QObject::disconnect(onChunk);
        ASSERT_TRUE(acted);
        EXPECT_FALSE(c.Text7->Text().contains(QStringLiteral("87.128.2.1"))) << "the box kept the first hops";
        std::vector<int> placed;
        for (const route::LocatedHop& hop : form.RouteHops()) {
            if (hop.place)
                placed.push_back(hop.number);
        }
        EXPECT_EQ(placed, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 11, 12, 13}));
        EXPECT_EQ(Codes(route::LayOutRoute(form.RouteHops())), (std::vector<QString>{"DE", "NL", "GB", "US", "JP"}));
    }
}

TEST_F(RouteInTheWindow, SaveRouteAsJsonFromTheTraceBoxMenu)
{
    const QString path = dir.filePath(QStringLiteral("route.json"));
    test::Click(c.Label5);
    {
        const test::SaveDialogAnswer answer(path);
        EXPECT_FALSE(test::ChooseFromContextMenu(c.Text7, QString::fromUtf8("Save Route As &JSON\u2026")))
            << "offered before any trace";
    }
    Prints(test::kTraceV4);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    Trace();
    test::SaveDialogAnswer answer(path);
    ASSERT_TRUE(test::ChooseFromContextMenu(c.Text7, QString::fromUtf8("Save Route As &JSON\u2026")));
    ASSERT_TRUE(answer.Proposal());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^route 127\\.0\\.0\\.1 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.json$"))
                    .match(answer.Proposal()->name)
                    .hasMatch())
        << answer.Proposal()->name.toStdString();
    EXPECT_TRUE(answer.Proposal()->filters.value(0).startsWith(QStringLiteral("JSON files")));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject route = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(route["target"], "127.0.0.1");
    const QDateTime finished = QDateTime::fromString(route["finished"].toString(), Qt::ISODate);
    EXPECT_TRUE(finished >= before && finished <= QDateTime::currentDateTime())
        << route["finished"].toString().toStdString();
    for (const DataSet& set : ReadDataSets(test::RealDatabase()))
        EXPECT_EQ(route["data"][QString::fromStdString(set.key)], QString::fromStdString(set.version)) << set.key;
    const QJsonArray hops = route["hops"].toArray();
    ASSERT_EQ(hops.size(), 13);

    // Hop 4 as the real database owns and places it.
    const QJsonObject hop = hops[3].toObject();
    Locator locator(test::RealDatabase());
    const Locator::Both owner = locator.FindWithAs(*ParseAddress("80.156.160.1"));
    ASSERT_TRUE(owner.as);
    const route::HopPlace germany = route::ReadCountryPositions().at(QStringLiteral("DE"));
    EXPECT_EQ(hop["hop"], 4);
    EXPECT_EQ(hop["address"], "80.156.160.1");
    EXPECT_EQ(hop["name"], "core1.fra.example.net");
    EXPECT_EQ(hop["times_ms"], (QJsonArray{11, 10, 12}));
    EXPECT_EQ(hop["country_code"], "DE");
    EXPECT_EQ(hop["country"], QString::fromUtf8(owner.location.name.data(), qsizetype(owner.location.name.size())));
    EXPECT_EQ(hop["asn"].toInteger(), owner.as->number);
    EXPECT_EQ(hop["organisation"],
              QString::fromUtf8(owner.as->organisation.data(), qsizetype(owner.as->organisation.size())));
    EXPECT_EQ(hop["latitude"].toDouble(), germany.latitude);
    EXPECT_EQ(hop["longitude"].toDouble(), germany.longitude);
    EXPECT_TRUE(hops[0].toObject()["latitude"].isNull()) << "a private first hop has no place";
}

// Save As… in any box proposes the last run the box holds, in the folder
// saved to last.
TEST_F(RouteInTheWindow, SaveAsProposesTheRunsNameInTheLastFolder)
{
    Prints(QStringLiteral("Reply from 127.0.0.1: bytes=32 time<1ms TTL=64\r\n"));
    // clang-format off
    const struct {
        const char* name;
        std::function<void()> run;
        OutputBox* box;
        const char* pattern;
    } cases[] = {
        {"ping", [&] { c.txtCommand->setText(QStringLiteral("  127.0.0.1 -n 2")); Ping(); }, c.txtOutput,
         "ping 127\\.0\\.0\\.1"},
        {"trace of an IPv6 address", [&] { c.Text6->setText(QStringLiteral("::1")); Trace(); }, c.Text7,
         "trace __1"},
        {"ipconfig", [&] { test::Click(c.Label3); test::Click(c.styleButton2); }, c.Text5, "ipconfig"},
    };
    // clang-format on
    QString lastFolder;
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        t.run();
        const QString folder = dir.filePath(QString::fromLatin1(t.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        test::SaveDialogAnswer answer(QDir(folder).filePath(QStringLiteral("saved.txt")));
        ASSERT_TRUE(test::ChooseFromContextMenu(t.box, QString::fromUtf8("Save &As\u2026")));
        ASSERT_TRUE(answer.Proposal());
        EXPECT_TRUE(
            QRegularExpression(
                QStringLiteral("^%1 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.txt$").arg(QString::fromLatin1(t.pattern)))
                .match(answer.Proposal()->name)
                .hasMatch())
            << answer.Proposal()->name.toStdString();
        EXPECT_TRUE(answer.Proposal()->filters.value(0).startsWith(QStringLiteral("Text files")));
        if (!lastFolder.isEmpty()) {
            EXPECT_EQ(answer.Proposal()->folder, lastFolder);
        }
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("saved.txt"))));
        lastFolder = QDir(folder).absolutePath();
    }
}

// Resting the pointer on a marker of the shown route lists that country's hops.
TEST_F(RouteInTheWindow, RestingOnAMarkerShowsItsHops)
{
    Prints(test::kTraceV4);
    Trace();
    ASSERT_TRUE(test::ChooseFromContextMenu(c.Text7, QStringLiteral("Show Route on Map")));
    ASSERT_FALSE(c.Picture1->Route().markers.empty());
    const route::RouteMarker& germany = c.Picture1->Route().markers[0];
    ASSERT_EQ(germany.code, "DE");
    // Through the window, as the platform delivers a resting pointer.
    const QPoint at = c.Picture1->mapTo(&form, germany.pixel + QPoint(MapPicture::kBorder, MapPicture::kBorder));
    // The offscreen platform hands activation back to no window once the menu closes.
    ASSERT_NO_FATAL_FAILURE(test::ShowActive(form));
    ASSERT_EQ(form.childAt(at), c.Picture1);
    QTest::mouseMove(form.windowHandle(), at - QPoint(3, 3));
    QTest::mouseMove(form.windowHandle(), at);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    const QStringList lines = QToolTip::text().split(u'\n');
    ASSERT_EQ(lines.size(), 3) << QToolTip::text().toStdString();
    Locator locator(test::RealDatabase());
    const char* const addresses[] = {"87.128.2.1", "80.156.160.1", "80.156.161.7"};
    for (int i = 0; i < 3; ++i) {
        const Locator::Both owner = locator.FindWithAs(*ParseAddress(addresses[i]));
        ASSERT_TRUE(owner.as) << addresses[i];
        const QString as =
            QStringLiteral("AS%1 %2")
                .arg(owner.as->number)
                .arg(QString::fromUtf8(owner.as->organisation.data(), qsizetype(owner.as->organisation.size())));
        const QString country = QString::fromUtf8(owner.location.name.data(), qsizetype(owner.location.name.size()));
        EXPECT_EQ(lines[i],
                  QStringLiteral("Hop %1: %2 \u00B7 %3 (DE) \u00B7 %4")
                      .arg(i + 3)
                      .arg(QString::fromLatin1(addresses[i]), country, as));
    }
}

}  // namespace
}  // namespace quorvane
