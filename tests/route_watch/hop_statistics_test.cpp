/*
 * Tests HopStatistics, which gathers answered and timed-out probes for a hop and reports loss,
 * last, average, best, worst and standard deviation. Feed turns a series into calls, treating
 * kLost as a timeout and any other value as an answer time in milliseconds. Each figure is
 * optional. Loss needs at least one probe, and the time figures need at least one answer.
 */
#include "route_watch/hop_statistics.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Compared exactly, and no series uses -1 as an answer time.
constexpr double kLost = -1;  // a timed-out probe in a series
// Loose enough for the six-decimal expected values in the table.
constexpr double kTolerance = 5e-4;

void Feed(HopStatistics& statistics, const std::vector<double>& series)
{
    for (double outcome : series) {
        if (outcome == kLost)
            statistics.AddTimeout();
        else
            statistics.AddAnswer(outcome);
    }
}

// Presence must match before values are compared. A failed ASSERT returns only from this helper,
// so the caller's other checks still run.
void ExpectNear(std::optional<double> actual, std::optional<double> expected, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(*actual, *expected, kTolerance);
    }
}

}  // namespace

TEST(HopStatistics, FiguresOfHandWorkedSeries)
{
    const std::optional<double> none;
    // clang-format off
    const struct {
        const char* name;
        std::vector<double> series;
        // Counts every probe, whether answered or lost.
        uint64_t sent;
        // Loss is timeouts over sent, as a percent. The time figures use answers only, and the
        // deviation divides by the answer count: for 10, 20, 30 the squared deviations sum to 200,
        // and the root of 200 / 3 is 8.164966.
        std::optional<double> lostPercent, last, average, best, worst, stdDev;
    } cases[] = {
        {"nothing yet", {}, 0, none, none, none, none, none, none},
        {"steady climb", {10, 20, 30}, 3, 0.0, 30.0, 20.0, 10.0, 30.0, 8.164966},
        {"one answer", {12.5}, 1, 0.0, 12.5, 12.5, 12.5, 12.5, 0.0},
        // Last is neither the best nor the worst; deviations 0.5 -3.5 4.5 -1.5 square to 35.
        {"unordered", {5, 1, 9, 3}, 4, 0.0, 3.0, 4.5, 1.0, 9.0, 2.958040},
        {"half lost", {30, kLost, 10, kLost}, 4, 50.0, 10.0, 20.0, 10.0, 30.0, 10.0},
        {"lost first", {kLost, 2, 4}, 3, 33.333333, 4.0, 3.0, 2.0, 4.0, 1.0},
        {"a timeout after the last answer", {7, 9, kLost}, 3, 33.333333, 9.0, 8.0, 7.0, 9.0, 1.0},
        {"all lost", {kLost, kLost, kLost}, 3, 100.0, none, none, none, none, none},
        // Summing squares would lose these spreads to rounding at this size.
        {"far from zero", {1e9 + 10, 1e9 + 20, 1e9 + 30}, 3, 0.0, 1e9 + 30, 1e9 + 20, 1e9 + 10, 1e9 + 30, 8.164966},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HopStatistics statistics;
        Feed(statistics, c.series);
        EXPECT_EQ(statistics.Sent(), c.sent);
        // Every probe is either answered or timed out, never both.
        EXPECT_EQ(statistics.Answered() + statistics.TimedOut(), c.sent);
        ExpectNear(statistics.LostPercent(), c.lostPercent, "lost %");
        ExpectNear(statistics.LastMs(), c.last, "last");
        ExpectNear(statistics.AverageMs(), c.average, "average");
        ExpectNear(statistics.BestMs(), c.best, "best");
        ExpectNear(statistics.WorstMs(), c.worst, "worst");
        ExpectNear(statistics.StdDevMs(), c.stdDev, "standard deviation");
    }
}

TEST(HopStatistics, ResetForgetsEverySeenFigure)
{
    HopStatistics statistics;
    Feed(statistics, {3, 100, kLost});
    // Reset clears the counts and every running figure, so later figures start fresh.
    statistics.Reset();
    EXPECT_EQ(statistics.Sent(), 0u);
    EXPECT_FALSE(statistics.LostPercent());
    EXPECT_FALSE(statistics.AverageMs());

    // Figures after a reset owe nothing to the old best, worst or mean.
    statistics.AddAnswer(7);
    EXPECT_EQ(statistics.LostPercent(), 0.0);
    EXPECT_EQ(statistics.BestMs(), 7.0);
    EXPECT_EQ(statistics.WorstMs(), 7.0);
    EXPECT_EQ(statistics.AverageMs(), 7.0);
    EXPECT_EQ(statistics.StdDevMs(), 0.0);
}
