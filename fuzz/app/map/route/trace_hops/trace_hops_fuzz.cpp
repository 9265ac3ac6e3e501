// The route's reader of the hops in our trace tool's output. The fuzzer's text is read as a
// whole, line by line and with CR LF breaks; its first bytes also make a hop that our tool
// writes and the reader must read back.

#include "app/map/route/trace_hops.h"
#include "console/tracert/trace_hop.h"
#include "fuzz_check.h"

#include <QStringList>

using namespace quorvane;

namespace {

bool SameHops(const std::vector<route::TraceHop>& a, const std::vector<route::TraceHop>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].address != b[i].address)
            return false;
    return true;
}

// A hop as the system tool reports it, steered by the input's bytes.
tools::TraceHop MadeHop(fuzz::Input& input)
{
    tools::TraceHop hop;
    hop.number = 1 + input.Byte() % 255;
    const uint8_t shape = input.Byte();
    for (int i = 0; i < 1 + shape % 3; ++i) {
        tools::TraceHop::Probe probe;
        if (shape & 8 << i)
            probe.roundTripMs = (input.Byte() | input.Byte() << 8) / 10.0;
        if (shape & 64)
            probe.note = "!H";
        hop.probes.push_back(probe);
    }
    tools::TraceHop::Host host;
    if (shape & 128) {
        char v6[64];
        std::snprintf(v6, sizeof v6, "2001:db8::%x:%x", input.Byte(), input.Byte() << 8 | input.Byte());
        host.address = v6;
    } else {
        host.address = std::to_string(input.Byte()) + "." + std::to_string(input.Byte()) + "."
            + std::to_string(input.Byte()) + "." + std::to_string(input.Byte());
    }
    if (shape & 32)
        host.name = "host" + std::to_string(input.Byte()) + ".example";
    hop.hosts.push_back(host);
    return hop;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto hops = route::ReadTraceHops(output);
    for (const route::TraceHop& hop : hops) {
        FUZZ_CHECK(hop.number >= 1 && hop.number <= 255);
        for (const QChar c : hop.address)
            FUZZ_CHECK(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') || c == u'.' || c == u':');
    }
    // Read line by line, or with CR LF breaks, the same hops.
    std::vector<route::TraceHop> byLine;
    for (const QString& line : output.split(u'\n')) {
        const auto some = route::ReadTraceHops(line);
        byLine.insert(byLine.end(), some.begin(), some.end());
    }
    FUZZ_CHECK(SameHops(byLine, hops));
    FUZZ_CHECK(SameHops(route::ReadTraceHops(QString(output).replace(u'\n', QStringLiteral("\r\n"))), hops));

    // What our trace tool writes, the route reads back.
    fuzz::Input input(data, size);
    const tools::TraceHop made = MadeHop(input);
    const QString line = QString::fromStdString(tools::FormatTraceHop(made)) + QStringLiteral("\r\n");
    const auto back = route::ReadTraceHops(line);
    FUZZ_CHECK(back.size() == 1 && back[0].number == made.number);
    bool answered = false;
    for (const auto& probe : made.probes)
        answered = answered || probe.roundTripMs.has_value();
    FUZZ_CHECK(back[0].address == (answered ? QString::fromStdString(made.hosts[0].address) : QString()));
    return 0;
}
