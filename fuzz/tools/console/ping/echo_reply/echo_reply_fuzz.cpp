// The ping tool's reader of the system ping's lines.

#include "console/ping/echo_reply.h"
#include "fuzz_check.h"

#include <cmath>
#include <string>

using namespace quorvane::tools;

// Any line at all is parsed; the checks below hold whatever the bytes, and only lines read as a
// kind with a sender are checked further.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const EchoLine echo = ParseEchoLine(line);
    // A byte count is never negative, whatever the line, and a line of no known kind carries no
    // sender and no message.
    FUZZ_CHECK(echo.bytes >= 0);
    if (echo.kind == EchoLine::Kind::Other)
        FUZZ_CHECK(echo.from.empty() && echo.message.empty());
    if (echo.kind == EchoLine::Kind::Reply || echo.kind == EchoLine::Kind::ErrorReply) {
        // The sender is taken as a piece of the line itself, so it must be found in it verbatim.
        FUZZ_CHECK(line.find(echo.from) != std::string_view::npos);
        const std::string ours = FormatEchoLine(echo);
        FUZZ_CHECK(ours.starts_with("Reply from "));
    }

    // A reply line of the system tool's shape gives back its numbers.
    if (size >= 6) {
        // Worked case: data[0]=64 and data[1]=0 give 64; the built line states 72 bytes, and the
        // parse must report 64, so 8 comes off the stated count.
        const int bytes = data[0] | data[1] << 8;
        const int ttl = data[2];
        // data[3..5] = 0xE8, 0x03, 2 gives 1000/1000 + 2 = 3.000 ms; at most 65.535 + 255, printed
        // to three places, so half a thousandth of slack covers the rounding.
        const double ms = (data[3] | data[4] << 8) / 1000.0 + data[5];
        char made[160];
        std::snprintf(made, sizeof made, "%d bytes from 127.0.0.1: icmp_seq=%d ttl=%d time=%.3f ms", bytes + 8, data[0],
                      ttl, ms);
        const EchoLine back = ParseEchoLine(made);
        FUZZ_CHECK(back.kind == EchoLine::Kind::Reply && back.from == "127.0.0.1");
        FUZZ_CHECK(back.bytes == bytes && back.ttl == ttl);
        FUZZ_CHECK(back.roundTripMs && std::fabs(*back.roundTripMs - ms) < 0.0005);
    }
    return 0;
}
