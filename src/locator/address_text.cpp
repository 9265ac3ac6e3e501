/*
 * The QString counterparts of address_number.cpp. They count in UTF-16 units and pass the string's
 * UTF-16 buffer to the same address_parts templates, so both versions give equal numbers for ASCII
 * addresses.
 */
#include "locator/address_text.h"

#include "locator/address_parts.h"
#include "platform/checked.h"

namespace quorvane {

int16_t CharCount(const QString& text, const QString& substring)
{
    const QStringView t(text);
    const QStringView s(substring);
    if (s.isEmpty())
        return 0;
    int16_t removed = 0;
    // No one-character fast path here: counting dots also goes through repeated indexOf calls.
    for (qsizetype at = t.indexOf(s); at >= 0; at = t.indexOf(s, at + s.size()))
        removed = ToInt16(int64_t{removed} + s.size());
    return removed;
}

double ReadAddressPart(QStringView part)
{
    return address_parts::ReadPart(part.utf16(), part.utf16() + part.size());
}

std::optional<double> AddressNumber(const QString& address)
{
    if (CharCount(address, QStringLiteral(".")) != 3)
        return std::nullopt;
    // The whole QString is passed; the three dots were already counted above.
    return address_parts::Combine(address.utf16(), address.utf16() + address.size());
}

}  // namespace quorvane
