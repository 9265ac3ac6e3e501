// ping: sends echo requests through the system ping, one child per echo so that
// each echo gets its own timeout, and reports them in the familiar form.
#include "console/common/child_process.h"
#include "console/common/host_command_line.h"
#include "console/common/stop_signal.h"
#include "console/common/tool_options.h"
#include "console/ping/echo_reply.h"
#include "console/ping/ping_statistics.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

using namespace quorvane::tools;

namespace {

// Each echo starts this program as argv[0] of a new child.
constexpr const char* kSystemPing = "/usr/bin/ping";

constexpr const char* kUsage =
    "Usage: ping [-t] [-n count] [-l size] [-w timeout] [-i TTL] [-4 | -6] host\n"
    "\n"
    "Options (also written with '/'):\n"
    "    -t          Ping the host until stopped (Ctrl+C or SIGTERM shows the statistics and ends).\n"
    "    -n count    Number of echo requests to send (default 4).\n"
    "    -l size     Bytes of data in each request, 0 to 65500 (default 32).\n"
    "    -w timeout  Time to wait for each reply, in milliseconds (default 4000).\n"
    "    -i TTL      Time to live of the requests, 1 to 255.\n"
    "    -4          Use IPv4 only.\n"
    "    -6          Use IPv6 only.\n";

// Each entry names an option; entries with a value carry the range checked for it. The ranges
// match kUsage, for example -l 0 to 65500 and -i 1 to 255.
const std::vector<OptionRule> kOptions = {
    {"t"},
    {"n", true, 1, 4294967295ULL},
    {"l", true, 0, 65500},
    {"w", true, 1, 2147483000ULL},  // the system ping refuses longer waits
    {"i", true, 1, 255},
    {"4"},
    {"6"},
};

void UnknownHost(const std::string& target)
{
    std::fprintf(stderr, "Ping could not find host %s. Check the name and try again.\n", target.c_str());
}

// Builds the argv for one echo. The family is forced to match the resolved address, "-c 1" sends a
// single request, and -W gives the wait from -w converted by SecondsArgument. The TTL is passed
// only when -i was given.
std::vector<std::string> EchoCommand(const ParsedOptions& options, const ResolvedHost& host)
{
    const uint64_t size = options.ValueOr("l", 32);
    const uint64_t timeoutMs = options.ValueOr("w", 4000);
    std::vector<std::string> argv = {
        kSystemPing, host.isIPv6 ? "-6" : "-4", "-n", "-c", "1", "-W", SecondsArgument(timeoutMs),
        "-s",        std::to_string(size)};
    if (options.values.contains("i")) {
        argv.push_back("-t");
        argv.push_back(std::to_string(options.values.at("i")));
    }
    argv.push_back(host.address);
    return argv;
}

}  // namespace

int main(int argc, char** argv)
{
    // Line buffering makes each reply appear as soon as it is printed, even when stdout is a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const HostCommandLine commandLine = ReadHostCommandLine(argc, argv, kOptions, "ping", kUsage, UnknownHost);
    // A set exit code ends the program before any echo is sent.
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    const ParsedOptions& options = commandLine.options;
    const ResolvedHost& host = commandLine.host;

    InstallStopHandlers();
    const uint64_t size = options.ValueOr("l", 32);
    std::printf("\nPinging %s with %llu bytes of data:\n", DescribeTarget(commandLine.target, host).c_str(),
                static_cast<unsigned long long>(size));

    const bool untilStopped = options.flags.contains("t");
    const uint64_t count = options.ValueOr("n", 4);
    // The command is built once and reused for every echo.
    const std::vector<std::string> command = EchoCommand(options, host);
    PingStatistics statistics;
    auto nextSend = std::chrono::steady_clock::now();
    // The loop ends after count echoes, or never when -t is set, and also as soon as a stop is
    // requested.
    for (uint64_t echo = 0; (untilStopped || echo < count) && !StopRequested(); ++echo) {
        // One request a second; a timed-out echo has waited long enough already.
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(nextSend - std::chrono::steady_clock::now());
        // nextSend is one second after the previous start. Example: a reply after 20 ms leaves
        // about 980 ms to sleep, while a 4000 ms timeout leaves a negative wait and the next echo
        // starts at once. A false return from the sleep ends the loop.
        if (wait.count() > 0 && !SleepUnlessStopped(static_cast<int>(wait.count())))
            break;
        nextSend = std::chrono::steady_clock::now() + std::chrono::seconds(1);

        ChildProcess child;
        std::string error;
        // A child that cannot be started counts as a lost echo.
        if (!child.Start(command, error)) {
            std::printf("Transmit failed: %s.\n", error.c_str());
            statistics.AddLoss();
            continue;
        }
        std::optional<EchoLine> outcome;
        std::string localError;
        // Only the first Reply or ErrorReply and the first local error are kept; later lines
        // change nothing.
        child.ReadLines([&](std::string_view line) {
            const EchoLine parsed = ParseEchoLine(line);
            if (parsed.kind == EchoLine::Kind::LocalError && localError.empty())
                localError = parsed.message;
            else if ((parsed.kind == EchoLine::Kind::Reply || parsed.kind == EchoLine::Kind::ErrorReply) && !outcome)
                outcome = parsed;
        });
        // The child's output is fully read before the outcome is judged.
        child.Wait();

        // Outcomes are checked in order: an answer line first, then a stop, then a local error,
        // and otherwise a timeout.
        if (outcome) {
            std::printf("%s\n", FormatEchoLine(*outcome).c_str());
            if (outcome->kind == EchoLine::Kind::Reply)
                statistics.AddReply(outcome->roundTripMs);
            else
                statistics.AddLoss();  // an error answer is no reply from the host
        } else if (StopRequested()) {
            break;  // cut short: neither a reply nor a loss
        } else if (!localError.empty()) {
            std::printf("Transmit failed: %s.\n", localError.c_str());
            statistics.AddLoss();
        } else {
            std::printf("Request timed out.\n");
            statistics.AddLoss();
        }
    }

    for (const std::string& line : statistics.Summary(host.address))
        std::printf("%s\n", line.c_str());
    // Only SIGINT adds this note; any other stop ends after the statistics alone.
    if (StopSignal() == SIGINT)
        std::printf("Stopped by Ctrl+C.\n");
    // Exit status is 0 when at least one echo came back. Error answers count as losses, so they do
    // not help.
    return statistics.Received() > 0 ? 0 : 1;
}
