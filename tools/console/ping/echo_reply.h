#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane::tools {

// What one line of the system ping says about an echo.
struct EchoLine {
    enum class Kind {
        Other,  // banner, statistics, blank
        Reply,  // the echo came back
        ErrorReply,  // a router or the target answered with an error (unreachable, TTL exceeded...)
        LocalError,  // the request could not be sent
    };
    Kind kind = Kind::Other;
    std::string from;
    int bytes = 0;  // data bytes, without the 8-byte ICMP header
    int ttl = 0;
    std::optional<double> roundTripMs;  // absent when the data is too small to carry a time stamp
    std::string message;
};

EchoLine ParseEchoLine(std::string_view line);

// Our line for a Reply or ErrorReply.
std::string FormatEchoLine(const EchoLine& echo);

}  // namespace quorvane::tools
