#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorvane::tools {

// One option a tool accepts; names compare without regard to case.
struct OptionRule {
    std::string name;
    bool takesValue = false;
    uint64_t minValue = 0;
    uint64_t maxValue = 0;
};

struct ParsedOptions {
    bool ok = true;
    bool helpRequested = false;
    std::string error;  // one line, when !ok
    std::set<std::string> flags;  // lower-case names of value-less options seen
    std::map<std::string, uint64_t> values;  // lower-case name -> last value given
    std::vector<std::string> operands;

    // The last value given for a value option (lower-case name), else fallback.
    uint64_t ValueOr(const std::string& name, uint64_t fallback) const
    {
        const auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
};

// Options start with '-' or '/' (the habit of the command lines the pages send);
// a value is the next argument. "-?", "/?" and "--help" ask for help.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::vector<OptionRule>& rules);

}  // namespace quorvane::tools
