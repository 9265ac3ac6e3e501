/*
 * Parses hop lines from the system traceroute into TraceHop values and prints them as numbered
 * rows with fixed-width probe columns, a host list and a worded note. ParseTraceHop reads the
 * line's whitespace-separated tokens once, taking each one as a lost probe, a time, a note, a
 * parenthesised address or a host. FormatTraceHop renders only that structure, so whatever the
 * parser does not keep never reaches the output.
 */
#include "console/tracert/trace_hop.h"

#include "console/common/output_numbers.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace quorvane::tools {
namespace {

bool AllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string NoteWords(const std::string& note)
{
    static const std::map<std::string, std::string> words = {
        {"!H", "host unreachable"},          {"!N", "network unreachable"},  {"!P", "protocol unreachable"},
        {"!S", "source route failed"},       {"!F", "fragmentation needed"}, {"!X", "communication prohibited"},
        {"!V", "host precedence violation"}, {"!C", "precedence cut-off"},
    };
    const auto known = words.find(note);
    // Notes missing from the table are shown as "error" followed by the note itself.
    return known != words.end() ? known->second : "error " + note;
}

std::string ProbeField(const TraceHop::Probe& probe)
{
    char field[32];
    // Every probe field is nine characters wide: "*" for no answer, "<1 ms" under one millisecond,
    // otherwise a whole number right-aligned in five columns.
    if (!probe.roundTripMs)
        return "     *   ";
    if (*probe.roundTripMs < 1.0)
        return "    <1 ms";
    // Six columns, and a blank before even a wider number, so that it cannot join the hop number.
    std::snprintf(field, sizeof field, " %5lld ms", WholeMilliseconds(*probe.roundTripMs));
    return field;
}

}  // namespace

std::optional<TraceHop> ParseTraceHop(std::string_view line)
{
    std::istringstream words{std::string(line)};
    std::vector<std::string> tokens;
    for (std::string token; words >> token;)
        tokens.push_back(token);
    // The first token must be a number of at most three digits; the "traceroute to" banner and
    // error messages fail here.
    if (tokens.empty() || !AllDigits(tokens[0]) || tokens[0].size() > 3)
        return std::nullopt;

    TraceHop hop;
    hop.number = std::atoi(tokens[0].c_str());
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "*") {
            hop.probes.push_back({});
        } else if (const auto ms = Milliseconds(token); ms && i + 1 < tokens.size() && tokens[i + 1] == "ms") {
            hop.probes.push_back({ms, {}});
            ++i;
        } else if (token.starts_with("!")) {
            // A note or a parenthesised address with nothing before it to attach to makes the
            // whole line unparsable.
            if (hop.probes.empty())
                return std::nullopt;
            hop.probes.back().note = token;
        } else if (token.starts_with("(") && token.ends_with(")")) {
            if (hop.hosts.empty())
                return std::nullopt;
            hop.hosts.back().address = token.substr(1, token.size() - 2);
        } else {
            // A bare address with names off; the name before "(address)" with names on.
            hop.hosts.push_back({{}, token});
            if (i + 1 < tokens.size() && tokens[i + 1].starts_with("(")) {
                hop.hosts.back().name = token;
            }
        }
    }
    // A line with a hop number but no probe fields is not taken as a hop.
    if (hop.probes.empty())
        return std::nullopt;
    return hop;
}

std::string FormatTraceHop(const TraceHop& hop)
{
    char number[16];
    // "%3d" right-aligns hop numbers, which the parser limits to three digits.
    std::snprintf(number, sizeof number, "%3d", hop.number);
    std::string text = number;
    bool answered = false;
    std::string note;
    for (const TraceHop::Probe& probe : hop.probes) {
        text += ProbeField(probe);
        // If several probes carry notes, only the first one is shown.
        answered = answered || probe.roundTripMs.has_value();
        if (note.empty() && !probe.note.empty())
            note = probe.note;
    }
    text += "  ";
    // Without any timed probe, or without a host, the row ends in "Request timed out." and lists
    // no hosts.
    if (!answered || hop.hosts.empty())
        return text + "Request timed out.";
    for (size_t i = 0; i < hop.hosts.size(); ++i) {
        const TraceHop::Host& host = hop.hosts[i];
        if (i > 0)
            text += ", ";
        // An address without a name is printed twice by the system tool; once is enough.
        if (host.name.empty() || host.name == host.address)
            text += host.address;
        else
            text += host.name + " [" + host.address + "]";
    }
    if (!note.empty())
        text += "  (" + NoteWords(note) + ")";
    return text;
}

}  // namespace quorvane::tools
