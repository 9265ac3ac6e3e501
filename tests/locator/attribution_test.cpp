#include "locator/attribution.h"

#include "tests/support/fixture_db.h"

#include <sstream>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

std::string Words(const std::string& text)
{
    std::istringstream in(text);
    std::string word, words;
    while (in >> word)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

}  // namespace

// data/ATTRIBUTION is the one source; the binaries and the README must carry it unchanged.
TEST(Attribution, ProgramAndReadmeCarryTheAttributionFile)
{
    const std::string file = test::ReadFile(QUORVANE_SOURCE_DIR "/data/ATTRIBUTION");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(std::string(AttributionText()), file) << "rebuild: the compiled-in text is stale";

    const std::string readme = test::ReadFile(QUORVANE_SOURCE_DIR "/README.md");
    const size_t data = readme.find("\n## Data\n");
    ASSERT_NE(data, std::string::npos) << "README.md has no Data section";
    EXPECT_NE(Words(readme.substr(data)).find(Words(file)), std::string::npos)
        << "README.md's Data section must quote data/ATTRIBUTION";
}

// The splash's one-line credit names nobody the full attribution does not.
TEST(Attribution, TheShortCreditNamesOnlyWhoTheAttributionNames)
{
    const std::string file = test::ReadFile(QUORVANE_SOURCE_DIR "/data/ATTRIBUTION");
    std::string credit = test::ReadFile(QUORVANE_SOURCE_DIR "/data/CREDIT");
    ASSERT_FALSE(credit.empty());
    EXPECT_EQ(credit.find('\n'), credit.size() - 1) << "one line";
    std::istringstream words(credit);
    size_t names = 0;
    for (std::string word; words >> word;) {
        while (!word.empty() && (word.back() == ';' || word.back() == ',' || word.back() == ':'))
            word.pop_back();
        // Names: the words with a capital after the first letter (NRO, RouteViews, DB-IP, BY).
        if (word.size() < 2 || word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1) == std::string::npos)
            continue;
        ++names;
        EXPECT_NE(file.find(word), std::string::npos) << word;
    }
    EXPECT_GE(names, 4u);
}
