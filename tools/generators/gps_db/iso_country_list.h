#pragma once

#include <QJsonArray>

#include <string>

namespace quorvane {

// The entries of an ISO 3166-1 list in JSON (Debian's iso-codes form: an
// object whose "3166-1" array holds alpha_2, numeric, name...). Throws
// std::runtime_error when the file cannot be read or holds no such list.
QJsonArray ReadIsoCountryList(const std::string& isoJsonPath);

}  // namespace quorvane
