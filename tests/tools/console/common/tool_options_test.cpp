/*
 * Tests ParseOptions against one fixed rule set: accepted command lines, the one-line error for
 * each kind of bad one, and the three help spellings.
 */
#include "console/common/tool_options.h"

#include <gtest/gtest.h>

using namespace quorvane::tools;

namespace {

// The cases below show n taking values from 1 to 4294967295 and l from 0 to 65500; t and all take
// no value.
const std::vector<OptionRule> kRules = {{"t"}, {"n", true, 1, 4294967295ULL}, {"l", true, 0, 65500}, {"all"}};

}  // namespace

TEST(ToolOptions, ReadsBothPrefixesAnyCaseAndOperands)
{
    // Slash and dash prefixes mix freely, and names match in any case. flags holds the lowercase
    // names, and "::1" counts as an operand.
    const ParsedOptions parsed = ParseOptions({"/N", "2", "-T", "::1", "-l", "0", "/All"}, kRules);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.values.at("n"), 2u);
    EXPECT_EQ(parsed.values.at("l"), 0u);
    EXPECT_TRUE(parsed.flags.contains("t"));
    EXPECT_TRUE(parsed.flags.contains("all"));
    EXPECT_EQ(parsed.operands, std::vector<std::string>{"::1"});
    EXPECT_FALSE(parsed.helpRequested);
}

TEST(ToolOptions, RefusesBadCommandLinesWithOneLine)
{
    // Only a prefix of each message is checked, plus the absence of a newline. 0 is below n's
    // minimum, and 4294967296 is one past its maximum. The 23-digit number does not fit in 64
    // bits. -5 and 12ab are not unsigned whole numbers.
    const struct {
        std::vector<std::string> args;
        std::string errorStart;
    } cases[] = {
        {{"-x", "host"}, "Unknown option -x."},
        {{"host", "-n"}, "Option -n needs a value."},
        {{"-n", "0", "host"}, "Bad value 0 for option -n"},
        {{"-n", "4294967296", "host"}, "Bad value 4294967296"},
        {{"-n", "99999999999999999999999", "host"}, "Bad value 99999999999999999999999"},
        {{"-l", "-5", "host"}, "Bad value -5"},
        {{"-l", "12ab", "host"}, "Bad value 12ab"},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = ParseOptions(c.args, kRules);
        EXPECT_FALSE(parsed.ok) << c.args[0] << " " << c.args[1];
        EXPECT_TRUE(parsed.error.starts_with(c.errorStart)) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(ToolOptions, HelpForms)
{
    for (const char* help : {"/?", "-?", "--help"})
        EXPECT_TRUE(ParseOptions({help}, kRules).helpRequested) << help;
}
