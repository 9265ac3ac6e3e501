// The window's reader of the probe tool's lines.

#include "fuzz_check.h"
#include "route_watch/probe_line.h"

#include <string>

using namespace quorvane;

namespace {

// Any event the writer may be handed, steered by the fuzzer's bytes, reads back as itself.
void CheckWrittenEventReadsBack(fuzz::Input input)
{
    constexpr const char* kAddresses[] = {
        "192.0.2.1", "0.0.0.0", "2001:db8::1", "::", "::ffff:198.51.100.7", "fe80::1:2:3:4"};
    uint64_t number = 0;
    for (int i = 0; i < 8; ++i)
        number = number << 8 | input.Byte();
    const int ttl = 1 + input.Byte() % 255;
    const uint64_t round = number == 0 ? 1 : number;
    const std::string from = kAddresses[input.Byte() % std::size(kAddresses)];
    std::string name;
    for (char c : input.Rest().substr(0, 255))
        if (c > ' ' && c <= '~')
            name.push_back(c);
    const ProbeEvent events[] = {
        ProbeReply{round, ttl, from, number, name, (ttl & 1) != 0},
        ProbeTimeout{round, ttl},
        ProbeReached{round, ttl},
        ProbeRoundEnd{round},
        ProbeHeader{from, from.find(':') == std::string::npos ? 4 : 6, number, number / 3, ttl, number / 7,
                    (ttl & 2) != 0},
    };
    for (const ProbeEvent& event : events) {
        const auto back = ParseProbeLine(FormatProbeLine(event));
        FUZZ_CHECK(back && *back == event);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    CheckWrittenEventReadsBack(fuzz::Input(data, size));

    const auto event = ParseProbeLine(line);
    if (!event)
        return 0;
    // Every line has one spelling: what was read is written back byte for byte, and reads the same.
    const std::string ours = FormatProbeLine(*event);
    FUZZ_CHECK(ours == line);
    const auto again = ParseProbeLine(ours);
    FUZZ_CHECK(again && *again == *event);
    FUZZ_CHECK(std::holds_alternative<ProbeHeader>(*event) == (ProbeLineVersion(line) == kProbeLineVersion));
    FUZZ_CHECK(line.find('\n') == std::string_view::npos);
    return 0;
}
