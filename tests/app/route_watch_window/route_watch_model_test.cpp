// The route's table: each hop's figures worked out by hand, its country and AS, and the
// view told of changes row by row, never by a reset.
#include "app/route_watch_window/route_watch_model.h"

#include "tests/support/fixture_db.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

ProbeReply Reply(int ttl, const char* from, uint64_t rttUs, const char* name = "")
{
    return ProbeReply{1, ttl, from, rttUs, name, false};
}

class RouteWatchModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::MakeDatabase(database, {test::SpecialRanges(), test::asRanges});
    }

    QTemporaryDir dir;
    std::string database = dir.filePath(QStringLiteral("ranges.db")).toStdString();
};

TEST_F(RouteWatchModelTest, EachHopsFiguresAsWorkedByHand)
{
    // clang-format off
    RouteWatchModel model(database);
    const struct {
        std::vector<ProbeEvent> events;  // of this hop, in order
        QStringList shown;
    } hops[] = {
        // 1, 2, 3, 4 ms and a timeout: mean 2.5, squares 2.25 + 0.25 + 0.25 + 2.25 = 5, 5 / 4 -> 1.118.
        {{Reply(1, "1.2.3.4", 1000), ProbeTimeout{2, 1}, Reply(1, "1.2.3.4", 2000), Reply(1, "1.2.3.4", 3000),
          Reply(1, "1.2.3.4", 4000)},
         {"1", "1.2.3.4", "Testland (TL)", "AS64500 Example, Inc.", "5", "20.0", "4.00", "2.50", "1.00", "4.00", "1.12"}},
        // Never answers, and the hops after it still show.
        {{ProbeTimeout{1, 2}, ProbeTimeout{2, 2}, ProbeTimeout{3, 2}},
         {"2", "no answer", "", "", "3", "100.0", "", "", "", "", ""}},
        // 20 then 10 ms, named: the last is the later one; deviation (5 + 5) / 2.
        {{Reply(3, "10.0.0.1", 20000, "gw.example"), Reply(3, "10.0.0.1", 10000)},
         {"3", "gw.example (10.0.0.1)", "Private-Use", "", "2", "0.0", "10.00", "15.00", "10.00", "20.00", "5.00"}},
        // One answer of 250 us, then the target reached here.
        {{Reply(4, "2003::1", 250), ProbeReached{1, 4}},
         {"4", "2003::1", "Germany (DE)", "", "1", "0.0", "0.25", "0.25", "0.25", "0.25", "0.00"}},
    };
    // clang-format on
    model.Add(ProbeHeader{"2003::1", 6, 1000, 0, 30, 1000, true});
    for (const auto& hop : hops)
        for (const ProbeEvent& event : hop.events)
            model.Add(event);
    model.Refresh();
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), RouteWatchModel::ColumnCount);
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(row + 1);
        QStringList shown;
        for (int column = 0; column < model.columnCount(); ++column)
            shown << model.data(model.index(row, column), Qt::DisplayRole).toString();
        EXPECT_EQ(shown, hops[row].shown);
    }
}

// What a view hears: rows inserted as the route grows, only the rows whose texts changed,
// rows removed when the route shortens or is reset; never a model reset. A second header (a
// resumed run) leaves the figures as they were.
TEST_F(RouteWatchModelTest, ViewHearsOfChangesRowByRow)
{
    RouteWatchModel model(database);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const ProbeHeader header{"1.2.3.9", 4, 1000, 0, 30, 1000, false};
    const auto round = [&](uint64_t r, int lastTtl, int changedTtl) {
        for (int ttl = 1; ttl <= lastTtl; ++ttl)
            model.Add(ProbeReply{r, ttl, "1.2.3.9", ttl == changedTtl ? 5000u : 1000u, "", false});
        model.Add(ProbeReached{r, lastTtl});
        model.Add(ProbeRoundEnd{r});
    };
    model.Add(header);
    round(1, 3, 0);
    model.Refresh();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(changed.size(), 0);

    // Every hop's Sent changes; only hop 2's worst and deviation as well. Same rows, so no insert.
    model.Add(header);
    round(2, 3, 2);
    model.Refresh();
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(model.data(model.index(1, RouteWatchModel::Sent), Qt::DisplayRole).toString(), "2");
    EXPECT_EQ(model.data(model.index(1, RouteWatchModel::Worst), Qt::DisplayRole).toString(), "5.00");
    changed.clear();
    model.Refresh();  // nothing new: nothing said
    EXPECT_EQ(changed.size(), 0);

    // The target now answers at 2: row 3 goes.
    round(3, 2, 0);
    model.Refresh();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(model.rowCount(), 2);

    model.Reset();
    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(resets.size(), 0);
}

// Without its database the route still shows, without places.
TEST_F(RouteWatchModelTest, MissingDatabaseLeavesPlacesEmpty)
{
    RouteWatchModel model(dir.filePath(QStringLiteral("none.db")).toStdString());
    model.Add(ProbeReply{1, 1, "1.2.3.4", 1000, "", false});
    model.Refresh();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.RowTexts(0).mid(1, 3), QStringList({"1.2.3.4", "", ""}));
}

}  // namespace
}  // namespace quorvane
