#pragma once
// The lines the probe tool writes on stdout, one event a line, and the window reads back.
//
// Format version 1. A line is words separated by one space (no other blank, none at either
// end) and ends with '\n', which the reader does not take. Words after the first are KEY=VALUE,
// every key once, in the order shown. Numbers are decimal, unsigned, without leading zeros.
// ADDR is a numeric IPv4 or IPv6 address; NAME is 1..255 printable ASCII bytes without blanks.
//
//   probe 1 target=ADDR family=4|6 interval_ms=N rounds=N max_ttl=T timeout_ms=N names=0|1
//       The first line; "1" is the version. rounds=0: until stopped. names=1: answers may carry
//       a name. A reader that meets another version stops (ProbeLineVersion tells which it is).
//   reply round=R ttl=T from=ADDR rtt_us=N [name=NAME]
//       The probe sent with that TTL was answered, by a router on the way or by the target.
//   unreachable round=R ttl=T from=ADDR rtt_us=N [name=NAME]
//       It was answered that the target cannot be reached; the round goes no farther.
//   timeout round=R ttl=T
//       No answer within timeout_ms.
//   reached round=R ttl=T
//       The target itself answered at this TTL; the round has no events above it.
//   round-end round=R
//       Every event of the round has been written.
//   error TEXT
//       Something failed that the run outlives. TEXT is the rest of the line: no control
//       characters, no blank at either end.
//
// R counts rounds from 1; T is 1..255; rtt_us is the round trip in microseconds. A round writes
// its error lines, then one line per TTL from 1 up, then reached (when it was), then round-end.
// A round cut short by a stop writes its answers only: no timeouts and no round-end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvane {

inline constexpr uint64_t kProbeLineVersion = 1;

struct ProbeHeader {
    std::string target;
    int family = 4;
    uint64_t intervalMs = 0;
    uint64_t rounds = 0;
    int maxTtl = 30;
    uint64_t timeoutMs = 0;
    bool names = false;
    friend bool operator==(const ProbeHeader&, const ProbeHeader&) = default;
};

struct ProbeReply {
    uint64_t round = 0;
    int ttl = 0;
    std::string from;
    uint64_t rttUs = 0;
    std::string name;  // empty: not looked up, or no name found
    bool unreachable = false;  // the answer said the target cannot be reached
    friend bool operator==(const ProbeReply&, const ProbeReply&) = default;
};

struct ProbeTimeout {
    uint64_t round = 0;
    int ttl = 0;
    friend bool operator==(const ProbeTimeout&, const ProbeTimeout&) = default;
};

struct ProbeReached {
    uint64_t round = 0;
    int ttl = 0;
    friend bool operator==(const ProbeReached&, const ProbeReached&) = default;
};

struct ProbeRoundEnd {
    uint64_t round = 0;
    friend bool operator==(const ProbeRoundEnd&, const ProbeRoundEnd&) = default;
};

struct ProbeError {
    std::string text;
    friend bool operator==(const ProbeError&, const ProbeError&) = default;
};

using ProbeEvent = std::variant<ProbeHeader, ProbeReply, ProbeTimeout, ProbeReached, ProbeRoundEnd, ProbeError>;

// The line without its '\n'. The event must hold what the reader accepts; the tool's do.
std::string FormatProbeLine(const ProbeEvent& event);

// Nothing for anything but a well-formed version 1 line; never throws.
std::optional<ProbeEvent> ParseProbeLine(std::string_view line);

// The version a first line announces, whatever it is; nothing for a line that is no first line.
std::optional<uint64_t> ProbeLineVersion(std::string_view line);

// Whether `text` may stand as a NAME.
bool IsProbeName(std::string_view text);

}  // namespace quorvane
