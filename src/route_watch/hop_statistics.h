#pragma once

#include <cstdint>
#include <optional>

namespace quorvane {

// The tally of one hop's probes. A probe counts once its outcome is known, answered or timed
// out; one still waiting counts in neither. Round trips are in milliseconds.
class HopStatistics {
public:
    void AddAnswer(double roundTripMs);
    void AddTimeout();
    void Reset();

    uint64_t Sent() const { return answered_ + timedOut_; }
    uint64_t Answered() const { return answered_; }
    uint64_t TimedOut() const { return timedOut_; }
    // Timed out / sent, in percent; nothing while no probe counts.
    std::optional<double> LostPercent() const;

    // Over the answered probes only; nothing while none was answered.
    std::optional<double> LastMs() const;
    std::optional<double> AverageMs() const;
    std::optional<double> BestMs() const;
    std::optional<double> WorstMs() const;
    std::optional<double> StdDevMs() const;  // of the whole population, not a sample

private:
    uint64_t answered_ = 0;
    uint64_t timedOut_ = 0;
    double lastMs_ = 0;
    double bestMs_ = 0;
    double worstMs_ = 0;
    // Running mean and sum of squared distances from it (Welford): no large sums to cancel.
    double meanMs_ = 0;
    double squaresMs_ = 0;
};

}  // namespace quorvane
