#pragma once

#include "console/probe/echo_socket.h"
#include "console/probe/sweep_plan.h"

#include <chrono>
#include <string>
#include <vector>

namespace quorvane::tools {

struct RoundOutcome {
    std::vector<HopAnswer> answers;  // answers[0] is TTL 1
    std::vector<std::string> errors;  // each failure to send, once
    bool cutShort = false;  // a stop was asked for before the answers were in
};

// Sends one probe per TTL from 1 to `ttls` at once, then gathers answers until all are in, the
// timeout has passed or a stop is asked for. Sequence numbers go on from round to round, so a
// late answer to an earlier round is not taken for one of this round's.
class RoundRunner {
public:
    explicit RoundRunner(EchoSocket& socket) : socket_(socket) {}

    RoundOutcome Run(int ttls, std::chrono::milliseconds timeout);

private:
    EchoSocket& socket_;
    uint16_t nextSequence_ = 1;
};

}  // namespace quorvane::tools
