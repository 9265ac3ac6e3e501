// The locator page's reader of typed text: each text lands in exactly the row
// of the page's table that it fits, blanks around it changing nothing.

#include "app/locator_page/locator_input.h"
#include "fuzz_check.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const std::string_view rest = input.Rest();
    const QString typed = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));
    const LocatorInput read = ReadLocatorInput(typed);
    const QString trimmed = typed.trimmed();
    FUZZ_CHECK(read.text == trimmed);
    const std::string bytes = trimmed.toStdString();

    const bool v4 = ParseIpv4(bytes).has_value();
    const std::optional<IpAddress> any = ParseAddress(bytes);
    switch (read.kind) {
    case LocatorInputKind::Ipv4: FUZZ_CHECK(v4 && read.address == *any); break;
    case LocatorInputKind::Ipv6:
        FUZZ_CHECK(!v4 && any && read.address == *any && trimmed.contains(QLatin1Char(':')));
        break;
    case LocatorInputKind::HostName:
        FUZZ_CHECK(!any && IsHostName(trimmed) && !trimmed.contains(QLatin1Char(':')));
        FUZZ_CHECK(!trimmed.contains(QLatin1Char(' ')));
        break;
    case LocatorInputKind::Other: FUZZ_CHECK(!any && !IsHostName(trimmed)); break;
    }

    // Blanks around the text are no part of it.
    const LocatorInput padded = ReadLocatorInput(QStringLiteral(" \t") + typed + QStringLiteral(" "));
    FUZZ_CHECK(padded.kind == read.kind && padded.text == read.text);
    return 0;
}
