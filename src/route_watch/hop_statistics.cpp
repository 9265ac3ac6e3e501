/*
 * Tallies a hop's probe outcomes: counts of answers and timeouts, and for answers the last, best
 * and worst times plus a running mean and sum of squared distances updated one sample at a time.
 * The getters derive loss and population deviation from these on demand.
 */
#include "route_watch/hop_statistics.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

void HopStatistics::AddAnswer(double roundTripMs)
{
    ++answered_;
    lastMs_ = roundTripMs;
    // The first answer seeds best and worst, since the zero defaults would otherwise win the min.
    bestMs_ = answered_ == 1 ? roundTripMs : std::min(bestMs_, roundTripMs);
    worstMs_ = answered_ == 1 ? roundTripMs : std::max(worstMs_, roundTripMs);
    // Answers of 10 then 20: after 10 the mean is 10 and squares 0; then before is 10, the mean
    // becomes 15, squares gain 10 × 5 = 50, and StdDevMs gives sqrt(50 / 2) = 5.
    const double before = roundTripMs - meanMs_;
    meanMs_ += before / static_cast<double>(answered_);
    squaresMs_ += before * (roundTripMs - meanMs_);
}

void HopStatistics::AddTimeout()
{
    ++timedOut_;
}

void HopStatistics::Reset()
{
    *this = HopStatistics();
}

std::optional<double> HopStatistics::LostPercent() const
{
    if (Sent() == 0)
        return std::nullopt;
    return 100.0 * static_cast<double>(timedOut_) / static_cast<double>(Sent());
}

std::optional<double> HopStatistics::LastMs() const
{
    return answered_ ? std::optional(lastMs_) : std::nullopt;
}

std::optional<double> HopStatistics::AverageMs() const
{
    return answered_ ? std::optional(meanMs_) : std::nullopt;
}

std::optional<double> HopStatistics::BestMs() const
{
    return answered_ ? std::optional(bestMs_) : std::nullopt;
}

std::optional<double> HopStatistics::WorstMs() const
{
    return answered_ ? std::optional(worstMs_) : std::nullopt;
}

std::optional<double> HopStatistics::StdDevMs() const
{
    if (!answered_)
        return std::nullopt;
    // Clamping at zero keeps rounding from producing a tiny negative under the square root.
    return std::sqrt(std::max(0.0, squaresMs_) / static_cast<double>(answered_));
}

}  // namespace quorvane
