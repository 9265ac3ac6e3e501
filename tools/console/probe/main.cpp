// probe: watches the route to a host. Each round sends ICMP echo requests with TTLs 1, 2, ...
// at once, and writes one line per event in the probe line format (route_watch/probe_line.h)
// for the route window to read.
#include "console/common/host_command_line.h"
#include "console/common/stop_signal.h"
#include "console/common/tool_options.h"
#include "console/probe/echo_socket.h"
#include "console/probe/hop_names.h"
#include "console/probe/permission_hint.h"
#include "console/probe/round_runner.h"
#include "console/probe/sweep_plan.h"
#include "route_watch/probe_line.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

using namespace quorvane;
using namespace quorvane::tools;

namespace {

constexpr const char* kUsage =
    "Usage: probe [-4 | -6] [-i interval_ms] [-c rounds] [-m max_ttl] [-w timeout_ms] [-d] host\n"
    "\n"
    "Sends rounds of ICMP echo requests with rising TTLs towards host and writes one line per\n"
    "event (the probe line format, version 1).\n"
    "\n"
    "Options (also written with '/'):\n"
    "    -4             Use IPv4 only.\n"
    "    -6             Use IPv6 only.\n"
    "    -i interval_ms Time from the start of one round to the next, 10 to 3600000 (default 1000).\n"
    "    -c rounds      Rounds to send; 0, the default, sends until SIGINT or SIGTERM.\n"
    "    -m max_ttl     Largest TTL to probe, 1 to 255 (default 30).\n"
    "    -w timeout_ms  Time to wait for a round's answers, 1 to 60000 (default 1000).\n"
    "    -d             Show addresses only, without looking up names.\n";

// A floor on the interval: a round can be max_ttl probes.
const std::vector<OptionRule> kOptions = {
    {"4"}, {"6"}, {"i", true, 10, 3600000}, {"c", true, 0, 4294967295ULL}, {"m", true, 1, 255}, {"w", true, 1, 60000},
    {"d"},
};

void UnknownHost(const std::string& target)
{
    std::fprintf(stderr, "probe: cannot resolve the host name %s.\n", target.c_str());
}

// A typed address of the other family than -4 or -6 asks for would go to the resolver as a name.
bool IsWrongFamilyAddress(int argc, char** argv)
{
    // Options are parsed here only to inspect the operand; ReadHostCommandLine parses them again
    // and reports any parse error or help request itself.
    const ParsedOptions options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), kOptions);
    if (!options.ok || options.helpRequested || options.operands.size() != 1)
        return false;
    const std::string& host = options.operands.front();
    // Sixteen bytes hold either an in_addr or an in6_addr, whichever inet_pton fills.
    unsigned char address[16];
    const bool isIPv4 = inet_pton(AF_INET, host.c_str(), address) == 1;
    const bool isIPv6 = inet_pton(AF_INET6, host.c_str(), address) == 1;
    const bool wantsIPv4 = options.flags.contains("4");
    const bool wantsIPv6 = options.flags.contains("6");
    if (wantsIPv4 == wantsIPv6)
        return false;  // neither, or both: the common reader answers that
    // For example, "-4 ::1" prints "::1 is an IPv6 address, but -4 asks for IPv4" and Run exits
    // with 1 before any resolving.
    if ((wantsIPv4 && isIPv6) || (wantsIPv6 && isIPv4)) {
        std::fprintf(stderr, "probe: %s is an IPv%d address, but -%d asks for IPv%d.\n", host.c_str(), isIPv4 ? 4 : 6,
                     wantsIPv4 ? 4 : 6, wantsIPv4 ? 4 : 6);
        return true;
    }
    return false;
}

void Write(const ProbeEvent& event)
{
    std::printf("%s\n", FormatProbeLine(event).c_str());
}

int Run(int argc, char** argv)
{
    // Line buffering makes each probe line reach a reading pipe as soon as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Runs before ReadHostCommandLine, so a wrong-family address is reported here and never handed
    // to the resolver as a name.
    if (IsWrongFamilyAddress(argc, argv))
        return 1;
    const HostCommandLine commandLine = ReadHostCommandLine(argc, argv, kOptions, "probe", kUsage, UnknownHost);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    const ParsedOptions& options = commandLine.options;
    const ResolvedHost& host = commandLine.host;

    ProbeHeader header;
    header.target = host.address;
    header.family = host.isIPv6 ? 6 : 4;
    header.intervalMs = options.ValueOr("i", 1000);
    header.rounds = options.ValueOr("c", 0);
    header.maxTtl = static_cast<int>(options.ValueOr("m", 30));
    header.timeoutMs = options.ValueOr("w", 1000);
    header.names = !options.flags.contains("d");

    // Installed before the loop, so SleepUnlessStopped and the round's poll on StopWakeFd can
    // notice SIGINT or SIGTERM.
    InstallStopHandlers();
    int error = 0;
    const auto socket = EchoSocket::Open(host.address, host.isIPv6, error);
    if (!socket) {
        // A refusal by the kernel setting exits with 2, which keeps it apart from other socket
        // failures, which exit with 1.
        if (IsSocketRefused(error)) {
            ExplainSocketRefused();
            return 2;
        }
        std::fprintf(stderr, "probe: cannot open an ICMP socket: %s.\n", std::strerror(error));
        return 1;
    }
    // The header is written only once the socket is open, so a failed start leaves stdout empty.
    Write(header);
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    const std::chrono::milliseconds interval(header.intervalMs);
    const std::chrono::milliseconds timeout(header.timeoutMs);
    SweepPlan plan(header.maxTtl);
    RoundRunner runner(*socket);
    HopNames names;
    Clock::time_point nextStart = Clock::now();
    // A rounds value of 0 means no limit; round numbers start at 1 and appear in every event.
    for (uint64_t round = 1; header.rounds == 0 || round <= header.rounds; ++round) {
        // Rounding up means the wait never ends early: 2.4 ms left gives a 3 ms sleep. A zero or
        // negative wait, left by a round that ran past nextStart, starts the round at once.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextStart - Clock::now());
        // False means a stop came during the wait, so no further round starts.
        if (wait.count() > 0 && !SleepUnlessStopped(static_cast<int>(wait.count())))
            break;
        // A round that outlasts the interval delays the next one rather than overlapping it.
        nextStart = Clock::now() + interval;
        // After a round that reached the end of the route, TtlsToSend is the end's TTL rather than
        // max_ttl.
        RoundOutcome outcome = runner.Run(plan.TtlsToSend(), timeout);
        for (const std::string& text : outcome.errors)
            Write(ProbeError{text});
        // Names are looked up after the round has gathered its answers, so the lookups do not add
        // to the measured round trips; hops with no answering address are skipped.
        if (header.names)
            for (HopAnswer& answer : outcome.answers)
                if (!answer.from.empty())
                    answer.name = names.NameOf(answer.from);
        // FinishRound has to follow the naming step because its reply events copy answer.name.
        for (const ProbeEvent& event : plan.FinishRound(round, outcome.answers, outcome.cutShort))
            Write(event);
        std::fflush(stdout);
        // A cut-short round has written no round-end event; the loop stops there, and also when a
        // stop arrives after a round finished normally.
        if (outcome.cutShort || StopRequested())
            break;
    }
    return 0;
}

}  // namespace

// Any exception that escapes Run is printed on stderr and gives exit status 1.
int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "probe: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "probe: unexpected failure\n");
    }
    return 1;
}
