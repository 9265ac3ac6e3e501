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
