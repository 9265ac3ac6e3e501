// The route watch window at work on a fake probe: what it shows, its buttons, Esc and
// closing clicked and pressed as a person does, Save As, and runs that fail.
#include "app/route_watch_window/route_watch_window.h"

#include "app/route_watch_window/route_watch_model.h"
#include "tests/support/fake_probe.h"
#include "tests/support/fixture_db.h"
#include "tests/support/runner_fixture.h"
#include "tests/support/save_dialog.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr const char* kHeader =
    "probe 1 target=127.0.0.1 family=4 interval_ms=1000 rounds=0 max_ttl=30 timeout_ms=1000 names=1\n";
// Hop 1 answers in 1 ms, hop 2 never, the target at 3 in 3 ms.
constexpr const char* kRound = "reply round=1 ttl=1 from=1.2.3.4 rtt_us=1000\n"
                               "timeout round=1 ttl=2\n"
                               "reply round=1 ttl=3 from=127.0.0.1 rtt_us=3000\n"
                               "reached round=1 ttl=3\n"
                               "round-end round=1\n";

class RouteWatchWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts only once runner_test::OwnChildren() is empty, so a process left over
        // from an earlier test is never taken for this test's probe; an ASSERT in SetUp ends the
        // test if that takes more than 5000 ms.
        ASSERT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
        // Row 0's AS and country cells ("AS64500 Example, Inc.", "Testland (TL)") come from the
        // ranges put into this database, not from the probe's lines.
        test::MakeDatabase(database, {test::SpecialRanges(), test::asRanges});
    }

    void TearDown() override
    {
        // Destroying the window first is what stops its probe, so the wait below can only pass
        // once the window has cleaned up after itself.
        window.reset();
        // Nothing outlives the window.
        EXPECT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
    }

    RouteWatchWindow& Open()
    {
        window =
            std::make_unique<RouteWatchWindow>(RouteWatchSettings{QStringLiteral("127.0.0.1"), probe.Path(), database});
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // What the table's view shows in a cell.
    QString Cell(int row, int column) const
    {
        // Reads through the view's own model, so the test checks what the table shows, whatever
        // model the view holds.
        const QAbstractItemModel* model = window->Table()->model();
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }

    bool WaitForCell(int row, int column, const QString& text) const
    {
        // Rows arrive as the probe's lines are read, so this polls for up to 5000 ms and returns
        // false on timeout for the caller to assert on.
        return QTest::qWaitFor([&] { return Cell(row, column) == text; }, 5000);
    }

    QPushButton* Button(const QString& text) const
    {
        // Button texts may carry '&' access-key markers, so they are removed before comparing; the
        // first match wins, and no match records a failure and returns nullptr.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text().remove(u'&') == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    void Click(const QString& text) const
    {
        QPushButton* button = Button(text);
        ASSERT_TRUE(button);
        // A click on a disabled button would do nothing and the test would fail later with a less
        // clear message, so this stops here and names the button.
        ASSERT_TRUE(button->isEnabled()) << text.toStdString();
        // Sends real mouse events to the button's centre, as a person clicks, rather than calling
        // click().
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    test::FakeProbeFolder probe;
    // Members are initialised in declaration order, so probe exists before its Path() is used
    // here.
    std::string database = probe.Path("ranges.db").toStdString();
    // Declared last, so it is destroyed before probe and database even if TearDown did not reset
    // it.
    std::unique_ptr<RouteWatchWindow> window;
};

TEST_F(RouteWatchWindowTest, ShowsTheHopsOfTheProbesLines)
{
    probe.Write("lines", QByteArray(kHeader) + kRound);
    RouteWatchWindow& w = Open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Route to 127.0.0.1"));
    // Row 2 is the last hop of round 1, so once its Sent is 1 the whole round has been read and
    // the other cells can be checked at once.
    ASSERT_TRUE(WaitForCell(2, RouteWatchModel::Sent, QStringLiteral("1")));
    // The target is reached at ttl 3, so there are three rows, not max_ttl's 30.
    EXPECT_EQ(w.Table()->model()->rowCount(), 3);
    EXPECT_EQ(Cell(0, RouteWatchModel::Address), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(Cell(0, RouteWatchModel::As), QStringLiteral("AS64500 Example, Inc."));
    EXPECT_EQ(Cell(1, RouteWatchModel::Address), QStringLiteral("no answer"));
    // Hop 2 timed out in its only round: 1 lost of 1 sent gives 100.0.
    EXPECT_EQ(Cell(1, RouteWatchModel::Lost), QStringLiteral("100.0"));
    // rtt_us=3000 is 3 ms, shown with two decimals.
    EXPECT_EQ(Cell(2, RouteWatchModel::Average), QStringLiteral("3.00"));
    // The interval between rounds, and the host.
    EXPECT_EQ(probe.Arguments(), QByteArray("-i 1000 -w 1000 127.0.0.1\n"));
    // One finished round does not end the run.
    EXPECT_TRUE(w.IsProbing());
}

// A person reads every heading and every cell whole: long names and IPv6 addresses included.
TEST_F(RouteWatchWindowTest, EveryHeadingAndCellIsShownWhole)
{
    // Wide on purpose: a full IPv6 address, a long name, and rtt_us=123456789, which is 123456.789
    // ms and so a long number in every time column.
    probe.Write("lines",
                QByteArray(kHeader)
                    + "reply round=1 ttl=1 from=2001:db8:1234:5678:9abc:def0:1234:5678 rtt_us=1000"
                      " name=a-rather-long-router-name.core.example\n"
                      "reply round=1 ttl=2 from=1.2.3.4 rtt_us=123456789\n"
                      "reached round=1 ttl=2\nround-end round=1\n");
    RouteWatchWindow& w = Open();
    ASSERT_TRUE(WaitForCell(1, RouteWatchModel::Sent, QStringLiteral("1")));
    QTableView* view = w.Table();
    // Public on the base: what the cells' delegate asks for.
    const QAbstractItemView* cells = view;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        SCOPED_TRACE(view->model()->headerData(column, Qt::Horizontal).toString().toStdString());
        // Each column must fit both its heading and its widest cell.
        EXPECT_GE(view->columnWidth(column), view->horizontalHeader()->sectionSizeHint(column));
        EXPECT_GE(view->columnWidth(column), cells->sizeHintForColumn(column));
    }
    for (int row = 0; row < view->model()->rowCount(); ++row)
        EXPECT_GE(view->rowHeight(row), cells->sizeHintForRow(row)) << "row " << row;
}

// Pause stops the tool and keeps the figures; Resume runs it again and they go on; Reset
// clears them; Esc stops it as Pause does and the window stays.
TEST_F(RouteWatchWindowTest, PauseResumeResetAndEsc)
{
    probe.Write("lines", QByteArray(kHeader) + kRound);
    RouteWatchWindow& w = Open();
    ASSERT_TRUE(WaitForCell(0, RouteWatchModel::Sent, QStringLiteral("1")));

    Click(QStringLiteral("Pause"));
    EXPECT_FALSE(w.IsProbing());
    // Pause must end the probe process, not only stop reading from it.
    EXPECT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
    // While paused, Pause is off.
    EXPECT_FALSE(Button(QStringLiteral("Pause"))->isEnabled());
    EXPECT_EQ(Cell(0, RouteWatchModel::Sent), QStringLiteral("1"));

    Click(QStringLiteral("Resume"));
    EXPECT_TRUE(w.IsProbing());
    ASSERT_TRUE(WaitForCell(0, RouteWatchModel::Sent, QStringLiteral("2")));
    EXPECT_EQ(Cell(1, RouteWatchModel::Sent), QStringLiteral("2"));
    // The fake probe records one argument line per start, so two lines mean two runs.
    EXPECT_EQ(probe.Arguments().count('\n'), 2);

    // Esc goes to the table, where the focus is; the window stays open.
    QTest::keyClick(w.Table(), Qt::Key_Escape);
    EXPECT_FALSE(w.IsProbing());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Cell(0, RouteWatchModel::Sent), QStringLiteral("2"));

    // Resumed at once, while the stopped probe may still be going: the next run follows it.
    Click(QStringLiteral("Resume"));
    ASSERT_TRUE(WaitForCell(0, RouteWatchModel::Sent, QStringLiteral("3")));

    // Reset empties the table at once; no wait is needed.
    Click(QStringLiteral("Reset"));
    EXPECT_EQ(w.Table()->model()->rowCount(), 0);
}

TEST_F(RouteWatchWindowTest, ClosingStopsTheProbe)
{
    probe.Write("lines", QByteArray(kHeader));
    probe.Write("round", kRound);  // goes on until stopped
    RouteWatchWindow& w = Open();
    // Seeing hop 1 proves the probe is running before the window is closed.
    ASSERT_TRUE(WaitForCell(0, RouteWatchModel::Address, QStringLiteral("1.2.3.4")));
    // close() returns true: the close is accepted even while the probe runs.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.IsProbing());
    EXPECT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
}

// The window's size, once a person changed it, is the next window's.
TEST_F(RouteWatchWindowTest, SizeLastsForTheSession)
{
    probe.Write("lines", kHeader);
    Open().resize(640, 300);
    window->close();
    // The first window is gone before the second is built, so the size can only come from what it
    // left behind.
    window.reset();
    EXPECT_EQ(Open().size(), QSize(640, 300));
}

TEST_F(RouteWatchWindowTest, SaveAsWritesCsvOrJson)
{
    probe.Write("lines", QByteArray(kHeader) + kRound);
    Open();
    ASSERT_TRUE(WaitForCell(2, RouteWatchModel::Sent, QStringLiteral("1")));
    // Paused so that no new round changes the figures between the three saves.
    Click(QStringLiteral("Pause"));
    // CSV lines end in CR LF; the AS name holds a comma and is quoted; hop 2 has no address data
    // or times; one sample gives a standard deviation of 0.00.
    const QByteArray csv =
        "Hop,Address,Country,AS and organisation,Sent,Lost %,Last ms,Average ms,Best ms,Worst ms,Std. dev. ms\r\n"
        "1,1.2.3.4,Testland (TL),\"AS64500 Example, Inc.\",1,0.0,1.00,1.00,1.00,1.00,0.00\r\n"
        "2,no answer,,,1,100.0,,,,,\r\n"
        "3,127.0.0.1,,,1,0.0,3.00,3.00,3.00,3.00,0.00\r\n";
    const struct {
        const char* typed;
        const char* written;
        bool json;
    } cases[] = {{"route.csv", "route.csv", false}, {"route", "route.csv", false}, {"route.json", "route.json", true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        // Removed first, so a file from an earlier case or run cannot pass the check.
        QFile::remove(probe.Path(t.written));
        {
            // The answer exists only around this click, so each case's dialog returns that case's
            // typed path.
            const test::SaveDialogAnswer answer(probe.Path(t.typed));
            Click(QStringLiteral("Save As…"));
        }
        QFile saved(probe.Path(t.written));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        if (!t.json) {
            EXPECT_EQ(bytes, csv);
            continue;
        }
        // QJsonValue::isNull is true only for an explicit null, so the checks below prove the
        // silent hop writes null values rather than leaving the keys out.
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        EXPECT_EQ(root["target"].toString(), QStringLiteral("127.0.0.1"));
        const QJsonArray hops = root["hops"].toArray();
        ASSERT_EQ(hops.size(), 3);
        const QJsonObject first = hops[0].toObject();
        EXPECT_EQ(first["address"].toString(), QStringLiteral("1.2.3.4"));
        EXPECT_EQ(first["country_code"].toString(), QStringLiteral("TL"));
        EXPECT_EQ(first["country"].toString(), QStringLiteral("Testland"));
        EXPECT_EQ(first["asn"].toInt(), 64500);
        EXPECT_EQ(first["statistics"]["sent"].toInt(), 1);
        // rtt_us=1000 is 1.0 ms.
        EXPECT_EQ(first["statistics"]["average_ms"].toDouble(), 1.0);
        const QJsonObject silent = hops[1].toObject();
        EXPECT_TRUE(silent["address"].isNull());
        EXPECT_EQ(silent["statistics"]["lost_percent"].toDouble(), 100.0);
        EXPECT_TRUE(silent["statistics"]["average_ms"].isNull());
    }
}

// A run that fails says why in the window and leaves nothing running.
TEST_F(RouteWatchWindowTest, FailedRunsAreTold)
{
    const struct {
        const char* name;
        QByteArray lines;
        const char* exitCode;  // nullptr: runs on
        bool removeProbe;
        const char* told;
    } cases[] = {
        {"no probe tool", {}, nullptr, true, "did not start"},
        {"another line format", "probe 2 target=127.0.0.1\n", nullptr, false, "version 2"},
        {"the tool fails", "", "2", false, "exit code 2"},
    };
    // Each case has its own probe folder, so one case's files never affect another's.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        test::FakeProbeFolder folder;
        folder.Write("lines", t.lines);
        if (t.exitCode)
            folder.Write("exit", t.exitCode);
        if (t.removeProbe)
            folder.Remove("probe");
        // The window is never shown: failures must be reported in Status() without it.
        window = std::make_unique<RouteWatchWindow>(
            RouteWatchSettings{QStringLiteral("127.0.0.1"), folder.Path(), database});
        // Polls Status() for the phrase and prints the whole status on failure.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->Status().contains(QLatin1String(t.told)); }, 5000))
            << window->Status().toStdString();
        EXPECT_FALSE(window->IsProbing());
        EXPECT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
        window.reset();
    }
}

// What the tool says on stderr (it shares the pipe with its events) is shown, whether the tool
// gives up or probes on.
TEST_F(RouteWatchWindowTest, ShowsWhatTheToolSaysOnStderr)
{
    // Three lines, the last indented; the expected parts check that the first line, part of the
    // second and the indented third are all kept as written.
    const QByteArray refused =
        "probe: the system does not allow this user to send ICMP echo requests without privileges.\n"
        "The kernel setting net.ipv4.ping_group_range (now \"1 0\") must include a group of the user.\n"
        "    sysctl -w net.ipv4.ping_group_range=\"0 2147483647\"\n";
    const struct {
        const char* name;
        QByteArray stderrText;
        QByteArray lines;
        const char* exitCode;  // nullptr: runs on
        QStringList told;
    } cases[] = {
        {"gives up",
         refused,
         {},
         "2",
         {QStringLiteral("Stopped."), QStringLiteral("exit code 2"), QString::fromUtf8(refused.split('\n')[0]),
          QStringLiteral("(now \"1 0\")"), QStringLiteral("    sysctl -w net.ipv4.ping_group_range=\"0 2147483647\"")}},
        {"probes on",
         "probe: cannot look up names; showing addresses.\n",
         QByteArray(kHeader) + kRound,
         nullptr,
         {QStringLiteral("Watching 127.0.0.1."), QStringLiteral("probe: cannot look up names; showing addresses.")}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        test::FakeProbeFolder folder;
        // Written in every case, possibly empty, so each folder states its stderr explicitly.
        folder.Write("stderr", t.stderrText);
        folder.Write("lines", t.lines);
        if (t.exitCode)
            folder.Write("exit", t.exitCode);
        window = std::make_unique<RouteWatchWindow>(
            RouteWatchSettings{QStringLiteral("127.0.0.1"), folder.Path(), database});
        window->show();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return std::all_of(t.told.begin(), t.told.end(),
                                   [&](const QString& part) { return window->Status().contains(part); });
            },
            5000))
            << window->Status().toStdString();
        // Only the case without an exit code is still probing.
        EXPECT_EQ(window->IsProbing(), t.exitCode == nullptr);
        if (!t.exitCode) {
            // Text on stderr shares the pipe with the events, yet the rows still fill.
            EXPECT_TRUE(WaitForCell(2, RouteWatchModel::Sent, QStringLiteral("1")));
        }
        window.reset();
        // Each case must leave no process running before the next starts.
        EXPECT_TRUE(QTest::qWaitFor([] { return runner_test::OwnChildren().empty(); }, 5000));
    }
}

}  // namespace
}  // namespace quorvane
