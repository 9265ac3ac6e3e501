// The route watch from the main window: "Watch Route…" in the Trace box's menu, picked with
// the mouse and keys, watches the host in Text6; trace and ping go on meanwhile; closing the
// main window ends the watch.
#include "app/map/map_picture.h"
#include "app/output_box/output_box.h"
#include "app/route_watch_window/route_watch_model.h"
#include "app/route_watch_window/route_watch_window.h"
#include "app/window/form1.h"
#include "controls/button/style_button.h"
#include "controls/command_runner/read_output.h"
#include "tests/app/window/person_input.h"
#include "tests/support/fake_probe.h"
#include "tests/support/runner_fixture.h"
#include "tests/support/save_dialog.h"
#include "tests/support/scopes.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr const char* kHeader =
    "probe 1 target=127.0.0.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1\n";
// Hop 1 never answers; the target answers at 2.
constexpr const char* kRound = "timeout round=1 ttl=1\n"
                               "reply round=1 ttl=2 from=127.0.0.1 rtt_us=1000\n"
                               "reached round=1 ttl=2\n"
                               "round-end round=1\n";

class RouteWatchFromForm1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe.Write("lines", kHeader);
        probe.Write("round", kRound);
        c.ReadOutput1->SetToolsDirectory(probe.Path());
        test::ShowActive(form);
        test::Click(c.Label5);  // the Trace page
    }

    void TearDown() override
    {
        form.close();
        EXPECT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
    }

    // Right-clicks the Trace box and picks "Watch Route…"; whether it was there and enabled.
    bool PickWatchRoute() { return test::ChooseFromContextMenu(c.Text7, QStringLiteral("Watch Route…")); }

    test::FakeProbeFolder probe;
    Form1 form;
    const Form1Controls& c = form.Controls();
};

TEST_F(RouteWatchFromForm1, EntryWatchesTheHostInText6)
{
    const struct {
        const char* typed;
        bool enabled;
    } cases[] = {{"", false}, {"   ", false}, {"-d 127.0.0.1", false}, {"127.0.0.1", true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        test::TypeInto(c.Text6, QString::fromLatin1(t.typed));
        EXPECT_EQ(PickWatchRoute(), t.enabled);
        EXPECT_EQ(form.RouteWatch() != nullptr, t.enabled);
    }
    RouteWatchWindow* watch = form.RouteWatch();
    ASSERT_TRUE(watch);
    EXPECT_TRUE(watch->isVisible());
    EXPECT_EQ(watch->windowTitle(), QStringLiteral("Route to 127.0.0.1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch->Model().rowCount() == 2; }, 5000));
    EXPECT_EQ(probe.Arguments(), QByteArray("-i 1000 -w 1000 127.0.0.1\n"));

    // The map's markers learn each hop's loss while the watch runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.Picture1->RouteLoss().size() == 2; }, 5000));
    const std::vector<route::HopLoss> losses = c.Picture1->RouteLoss();
    EXPECT_EQ(losses[0].ttl, 1);
    EXPECT_EQ(losses[0].lostPercent, 100.0);
    EXPECT_EQ(losses[1].ttl, 2);
    EXPECT_EQ(losses[1].address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(losses[1].lostPercent, 0.0);

    // Closing the main window ends the watch too, and the map forgets the loss.
    form.close();
    EXPECT_TRUE(c.Picture1->RouteLoss().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.RouteWatch(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
}

// The interval and the wait for answers come from the environment when the probe would take them;
// anything else leaves the defaults.
TEST_F(RouteWatchFromForm1, TimingFromTheEnvironment)
{
    const struct {
        const char* interval;
        const char* timeout;
        const char* arguments;
    } cases[] = {
        {"20", "100", "-i 20 -w 100 127.0.0.1"},
        {"10", "60000", "-i 10 -w 60000 127.0.0.1"},
        {"3600000", "1", "-i 3600000 -w 1 127.0.0.1"},
        {"9", "0", "-i 1000 -w 1000 127.0.0.1"},
        {"3600001", "60001", "-i 1000 -w 1000 127.0.0.1"},
        {"20ms", "", "-i 1000 -w 1000 127.0.0.1"},
        {"-20", "1e3", "-i 1000 -w 1000 127.0.0.1"},
        {"99999999999999999999", "0x10", "-i 1000 -w 1000 127.0.0.1"},
    };
    test::TypeInto(c.Text6, QStringLiteral("127.0.0.1"));
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.interval) + " " + t.timeout);
        const test::EnvScope interval("QUORVANE_WATCH_INTERVAL_MS", t.interval);
        const test::EnvScope timeout("QUORVANE_WATCH_TIMEOUT_MS", t.timeout);
        probe.Remove("args");
        ASSERT_TRUE(PickWatchRoute());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !probe.Arguments().isEmpty(); }, 5000));
        EXPECT_EQ(probe.Arguments().toStdString(), std::string(t.arguments) + '\n');
    }
}

// A ping run from the Ping page, which returns only when it has ended, while a watch runs:
// its output arrives whole, and the watch's table moves on meanwhile.
TEST_F(RouteWatchFromForm1, PingRunsWhileAWatchRuns)
{
    test::EnvScope comspec("ComSpec", "/bin/sh");
    probe.Write("ping",
                "#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do\n"
                "  echo \"Reply $i\"; sleep 0.1\ndone\n");
    ASSERT_TRUE(QFile::setPermissions(probe.Path("ping"), QFile::ReadOwner | QFile::ExeOwner));
    test::TypeInto(c.Text6, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(PickWatchRoute());
    RouteWatchWindow* watch = form.RouteWatch();
    ASSERT_TRUE(watch);
    const QAbstractItemModel* table = watch->Table()->model();
    const auto sent = [&] { return table->data(table->index(0, RouteWatchModel::Sent), Qt::DisplayRole).toInt(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent() > 0; }, 5000));

    int sentAtFirstReply = -1;
    QObject::connect(c.ReadOutput1, &ReadOutput::GotChunk, &form, [&](QString& chunk, bool&) {
        if (sentAtFirstReply < 0 && chunk.contains(QStringLiteral("Reply")))
            sentAtFirstReply = sent();
    });
    test::Click(c.Label4);
    test::TypeInto(c.txtCommand, QStringLiteral("127.0.0.1"));
    test::Click(c.cmdExecute);  // returns when the ping has ended
    EXPECT_TRUE(c.txtOutput->Text().contains(QStringLiteral("Reply 20")));
    EXPECT_GT(sentAtFirstReply, 0);
    EXPECT_GT(sent(), sentAtFirstReply) << "the watch stood still during the ping";
    EXPECT_TRUE(watch->IsProbing());
}

}  // namespace
}  // namespace quorvane
