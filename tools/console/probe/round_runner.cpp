/*
 * Runs one probe round. It sends one echo per TTL with consecutive sequence numbers, then polls
 * the socket and the stop wake descriptor, and files each arrived answer under the TTL that its
 * sequence number maps to. Gathering stops when SweepPlan::Settled is satisfied, the deadline
 * passes or a stop is asked for. nextSequence_ carries the sequence across rounds.
 */
#include "console/probe/round_runner.h"

#include "console/common/stop_signal.h"

#include <algorithm>
#include <cstring>
#include <poll.h>

namespace quorvane::tools {

RoundOutcome RoundRunner::Run(int ttls, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    RoundOutcome outcome;
    outcome.answers.resize(static_cast<size_t>(ttls));
    std::vector<Clock::time_point> sentAt(outcome.answers.size());
    const uint16_t first = nextSequence_;
    // Wraps modulo 65536: with first at 65530 and 10 TTLs, the next round starts at 4.
    nextSequence_ = static_cast<uint16_t>(nextSequence_ + ttls);

    for (int ttl = 1; ttl <= ttls; ++ttl) {
        const size_t index = static_cast<size_t>(ttl - 1);
        sentAt[index] = Clock::now();
        // A failed send marks the hop NotSent so that Settled does not wait for it; each distinct
        // error text is recorded once per round, however many sends fail with it.
        if (const int error = socket_.Send(ttl, static_cast<uint16_t>(first + index))) {
            outcome.answers[index].kind = HopAnswer::Kind::NotSent;
            const std::string text = std::string("sending failed: ") + std::strerror(error);
            if (std::find(outcome.errors.begin(), outcome.errors.end(), text) == outcome.errors.end())
                outcome.errors.push_back(text);
        }
    }

    // The deadline counts from the end of sending, not from the first probe.
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!SweepPlan::Settled(outcome.answers)) {
        if (StopRequested()) {
            outcome.cutShort = true;
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd watched[2] = {{socket_.Fd(), POLLIN, 0}, {StopWakeFd(), POLLIN, 0}};
        // The result of poll is not checked: TakeArrived reads without waiting, so a timeout or a
        // stop wake-up just loops back to the checks above. A negative StopWakeFd leaves only the
        // socket watched.
        poll(watched, watched[1].fd >= 0 ? 2 : 1, static_cast<int>(left.count()));
        for (const EchoAnswer& answer : socket_.TakeArrived()) {
            // The uint16_t subtraction survives wraparound: with first at 65534, sequence 1 gives
            // index 3, which is TTL 4. A late answer from an earlier round yields a large index
            // and is dropped, as is a second answer for a hop already filled.
            const auto index = static_cast<uint16_t>(answer.sequence - first);
            if (index >= outcome.answers.size() || outcome.answers[index].kind != HopAnswer::Kind::Waiting)
                continue;
            HopAnswer& hop = outcome.answers[index];
            hop.kind = answer.kind == EchoAnswer::Kind::EchoReply ? HopAnswer::Kind::EchoReply
                : answer.kind == EchoAnswer::Kind::TimeExceeded   ? HopAnswer::Kind::TimeExceeded
                                                                  : HopAnswer::Kind::Unreachable;
            hop.from = answer.from;
            const auto trip = std::chrono::duration_cast<std::chrono::microseconds>(answer.at - sentAt[index]);
            // Clamped at zero so that an answer stamped before the recorded send time cannot give
            // a negative round trip.
            hop.rttUs = static_cast<uint64_t>(std::max<int64_t>(0, trip.count()));
        }
    }
    return outcome;
}

}  // namespace quorvane::tools
