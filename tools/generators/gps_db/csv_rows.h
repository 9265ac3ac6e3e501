#pragma once
// The pieces of the committed CSV files: fields of a line, address numbers in decimal.

#include "locator/ip_address.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The fields of one line. A field in double quotes may hold commas and doubled quotes; nullopt
// for a quote left open or anything but a comma after a closing quote.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line);

// A decimal number without sign, blanks or anything else, within the key's range.
bool ReadNumber(std::string_view field, uint32_t& v);
bool ReadNumber(std::string_view field, Ipv6Number& v);

// Calls take for each line of a file, gzipped or plain, without its line end; blank lines are
// skipped. What take throws as std::runtime_error comes back prefixed with "path:line: ";
// throws std::runtime_error too when the file cannot be read or a line is longer than 64 KiB.
void ForEachLine(const std::string& path, const std::function<void(std::string_view line)>& take);

}  // namespace quorvane
