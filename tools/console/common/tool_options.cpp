/*
 * Parses a tool's arguments against a list of OptionRule entries into ParsedOptions: help
 * switches, flags, bounded numeric values and plain operands. Parsing stops at the first unknown
 * option, missing value or bad number. It then returns a result with ok set to false and a
 * one-line error, and the remaining arguments are not examined.
 */
#include "console/common/tool_options.h"

#include <algorithm>
#include <cctype>

namespace quorvane::tools {
namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool ReadNumber(const std::string& text, uint64_t& value)
{
    // More than 20 digits cannot fit in 64 bits. The loop below still checks for overflow in
    // 20-digit values such as 99999999999999999999.
    if (text.empty() || text.size() > 20)
        return false;
    uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Refuses the digit when result * 10 + digit would pass UINT64_MAX. For example, at
        // 1844674407370955161 the digit 5 is accepted and 6 is refused.
        if (result > (UINT64_MAX - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    value = result;
    return true;
}

ParsedOptions Fail(std::string message)
{
    ParsedOptions failed;
    failed.ok = false;
    failed.error = std::move(message);
    return failed;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::vector<OptionRule>& rules)
{
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help is only recorded here. A later error returns a fresh result in which helpRequested
        // is false.
        if (arg == "-?" || arg == "/?" || arg == "--help") {
            parsed.helpRequested = true;
            continue;
        }
        // A lone "-" or "/" is no option; an IPv6 address never starts with either.
        if (arg.size() < 2 || (arg[0] != '-' && arg[0] != '/')) {
            parsed.operands.push_back(arg);
            continue;
        }
        // Names compare in lower case, so "/ALL", "-all" and "/All" all select the rule "all".
        // Flags and values are stored under this lower-case form.
        const std::string name = Lower(arg.substr(1));
        const auto rule =
            std::find_if(rules.begin(), rules.end(), [&](const OptionRule& s) { return Lower(s.name) == name; });
        if (rule == rules.end())
            return Fail("Unknown option " + arg + ".");
        if (!rule->takesValue) {
            // A flag given more than once is kept only once in the set.
            parsed.flags.insert(name);
            continue;
        }
        if (i + 1 >= args.size())
            return Fail("Option " + arg + " needs a value.");
        uint64_t value = 0;
        // The value is consumed here, so it is never read as an operand or as an option.
        const std::string& text = args[++i];
        if (!ReadNumber(text, value) || value < rule->minValue || value > rule->maxValue)
            return Fail("Bad value " + text + " for option " + arg + ": it must lie between "
                        + std::to_string(rule->minValue) + " and " + std::to_string(rule->maxValue) + ".");
        // When an option is repeated its value is overwritten, so the last value given wins.
        parsed.values[name] = value;
    }
    return parsed;
}

}  // namespace quorvane::tools
