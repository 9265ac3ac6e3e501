#include "locate/escape_text.h"

#include <string>

#include <gtest/gtest.h>

using namespace quorvane;

// Plain bytes pass a word or sixteen bytes at a time: a byte to escape must be caught wherever it
// falls in a word or a piece, in short text and long, and the bytes after it still pass.
TEST(EscapeText, ABytePastOrInAWordIsEscapedWherever)
{
    // clang-format off
    const struct {
        const char* byte;
        const char* tsv;
        const char* json;
    } cases[] = {
        {"\t",       "\\t",       "\\t"},
        {"\x01",     "\\x01",     "\\u0001"},
        {"\x1f",     "\\x1f",     "\\u001f"},
        {"\x7f",     "\\x7f",     "\\u007f"},
        {"\\",       "\\\\",      "\\\\"},
        {"\"",       "\"",        "\\\""},
        {" ",        " ",         " "},
        {"~",        "~",         "~"},
        {"\xc3\xa9", "\xc3\xa9",  "\xc3\xa9"},  // é passes, but not as ASCII does
        {"\xc2\x85", "\\u0085",   "\\u0085"},
        {"\x80",     "\xEF\xBF\xBD", "\xEF\xBF\xBD"},  // not UTF-8
    };
    // clang-format on
    for (const auto& c : cases) {
        for (const size_t around : {6, 17, 40})
            for (size_t at = 0; at <= around; ++at) {
                const std::string before(at, 'a'), after(around - at, 'b');
                for (const bool json : {false, true}) {
                    std::string out = "x";
                    AppendEscaped(out, before + c.byte + after, json);
                    EXPECT_EQ(out, "x" + before + (json ? c.json : c.tsv) + after)
                        << "byte " << static_cast<int>(static_cast<unsigned char>(c.byte[0])) << " at " << at
                        << (json ? " json" : " tsv");
                }
            }
    }
}
