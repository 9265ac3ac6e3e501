#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace quorvane {

// Length of text minus its length once every occurrence of substring (left to right, without
// overlap, case-sensitive) is removed; 0 for an empty substring. Throws OverflowError above 32767.
int16_t CharCount(const QString& text, const QString& substring);
// The same on bytes, for callers that never leave UTF-8.
int16_t CharCount(std::string_view text, std::string_view substring);

}  // namespace quorvane
