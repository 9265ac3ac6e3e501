#pragma once
// The address arithmetic of address_number.h on the main window's texts.

#include "locator/address_number.h"

#include <QString>
#include <QStringView>

namespace quorvane {

// As CharCount on bytes, counted in UTF-16 units.
int16_t CharCount(const QString& text, const QString& substring);
double ReadAddressPart(QStringView part);
std::optional<double> AddressNumber(const QString& address);

}  // namespace quorvane
