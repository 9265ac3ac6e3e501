/*
 * Parses single lines of the system ping's output into EchoLine values and renders them again as
 * reply lines. ParseEchoLine recognises three shapes: "N bytes from ADDR: icmp_seq=..." replies,
 * "From ADDR icmp_seq=N TEXT" error answers, and "ping: ..." local errors. Any other line stays
 * Kind::Other. FormatEchoLine handles Reply and ErrorReply values, and uses ErrorWords to map the
 * system's error text to fixed sentences.
 */
#include "console/ping/echo_reply.h"

#include "console/common/output_numbers.h"

#include <map>

namespace quorvane::tools {
namespace {

// Value of "key=value" within the line, up to the next blank.
std::optional<std::string_view> Field(std::string_view line, std::string_view key)
{
    // A key counts only at the start of the line or after a blank. In "icmp_seq=1 ttl=64
    // time=0.045 ms", "ttl=" gives "64" and "time=" gives "0.045".
    size_t at = 0;
    while ((at = line.find(key, at)) != std::string_view::npos) {
        if (at == 0 || line[at - 1] == ' ') {
            std::string_view rest = line.substr(at + key.size());
            return rest.substr(0, rest.find(' '));
        }
        at += key.size();
    }
    return std::nullopt;
}

std::string ErrorWords(const std::string& message)
{
    static const std::map<std::string, std::string> words = {
        {"Destination Host Unreachable", "Destination host unreachable."},
        {"Destination Net Unreachable", "Destination network unreachable."},
        {"Destination Port Unreachable", "Destination port unreachable."},
        {"Destination Protocol Unreachable", "Destination protocol unreachable."},
        {"Time to live exceeded", "TTL expired in transit."},
        {"Destination unreachable: Address unreachable", "Destination host unreachable."},
        {"Destination unreachable: No route", "Destination network unreachable."},
        {"Destination unreachable: Port unreachable", "Destination port unreachable."},
        {"Time exceeded: Hop limit", "TTL expired in transit."},
    };
    const auto known = words.find(message);
    if (known != words.end())
        return known->second;
    // Unknown messages pass through with a full stop added unless they already end in one; an
    // empty message stays empty.
    return message.empty() || message.back() == '.' ? message : message + ".";
}

}  // namespace

EchoLine ParseEchoLine(std::string_view line)
{
    EchoLine echo;
    const size_t bytesFrom = line.find(" bytes from ");
    if (bytesFrom != std::string_view::npos && line.find("icmp_seq=") != std::string_view::npos) {
        // An IPv6 address holds colons of its own: it ends at the ": " before icmp_seq.
        const size_t end = line.find(": icmp_seq=", bytesFrom);
        if (end == std::string_view::npos)
            return echo;
        // 12 is the length of " bytes from ".
        std::string_view from = line.substr(bytesFrom + 12, end - bytesFrom - 12);
        // With name lookups on, the line reads "name (address)".
        const size_t open = from.find(" (");
        if (open != std::string_view::npos && from.back() == ')')
            from = from.substr(open + 2, from.size() - open - 3);
        echo.kind = EchoLine::Kind::Reply;
        echo.from = std::string(from);
        // The count includes the 8-byte ICMP header.
        const int counted = LeadingInt(line.substr(0, bytesFrom)).value_or(0);
        // Example: "40 bytes" gives 32. A count of 8 or less, or one that does not parse, gives 0.
        echo.bytes = counted > 8 ? counted - 8 : 0;
        if (const auto ttl = Field(line, "ttl="))
            echo.ttl = LeadingInt(*ttl).value_or(0);
        if (const auto time = Field(line, "time="))
            echo.roundTripMs = Milliseconds(*time);
        return echo;
    }
    if (line.starts_with("From ")) {
        const size_t seq = line.find(" icmp_seq=");
        if (seq == std::string_view::npos)
            return echo;
        std::string_view from = line.substr(5, seq - 5);
        const size_t open = from.find(" (");
        if (open != std::string_view::npos && from.back() == ')')
            from = from.substr(open + 2, from.size() - open - 3);
        std::string_view rest = line.substr(seq + 10);
        const size_t blank = rest.find(' ');
        echo.kind = EchoLine::Kind::ErrorReply;
        echo.from = std::string(from);
        // A line with nothing after the sequence number gives an empty message.
        echo.message = blank == std::string_view::npos ? std::string() : std::string(rest.substr(blank + 1));
        return echo;
    }
    if (line.starts_with("ping: ") || line.starts_with("/usr/bin/ping: ")) {
        echo.kind = EchoLine::Kind::LocalError;
        // The message starts after the first ": ", which drops the program-name prefix.
        echo.message = std::string(line.substr(line.find(": ") + 2));
    }
    return echo;
}

std::string FormatEchoLine(const EchoLine& echo)
{
    if (echo.kind == EchoLine::Kind::ErrorReply)
        return "Reply from " + echo.from + ": " + ErrorWords(echo.message);
    std::string text = "Reply from " + echo.from + ": bytes=" + std::to_string(echo.bytes);
    // Times under 1 ms read "time<1ms". A Reply without a time gets no time field but still shows
    // TTL.
    if (echo.roundTripMs) {
        if (*echo.roundTripMs < 1.0)
            text += " time<1ms";
        else
            text += " time=" + std::to_string(WholeMilliseconds(*echo.roundTripMs)) + "ms";
    }
    text += " TTL=" + std::to_string(echo.ttl);
    return text;
}

}  // namespace quorvane::tools
