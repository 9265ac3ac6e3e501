#pragma once
// What the command-line locator writes of its input: whatever bytes came in, the output stays
// valid UTF-8 with no raw control characters, so a line can neither break a tab-separated
// record nor a JSON string, nor move a terminal's cursor.

#include <string>
#include <string_view>

namespace quorvane {

// Invalid UTF-8 bytes become U+FFFD. Tab-separated form: \t \r \n \\ and \xHH for the other
// C0 controls and DEL, \u0080..\u009F for C1 ones, \u2028 and \u2029. JSON form: the escapes of a
// JSON string (\" too), with \u00HH for the other controls.
void AppendEscaped(std::string& out, std::string_view bytes, bool json);

}  // namespace quorvane
