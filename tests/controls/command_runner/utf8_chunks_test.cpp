#include "controls/command_runner/utf8_chunks.h"

#include <string>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Decodes `bytes` cut in two at `cut` and returns both texts joined by '|'.
QString DecodeSplit(const std::string& bytes, size_t cut)
{
    Utf8Chunks decoder;
    QString out = decoder.Decode(bytes.data(), cut);
    out += u'|';
    out += decoder.Decode(bytes.data() + cut, bytes.size() - cut);
    out += decoder.Flush();
    return out;
}

}  // namespace

TEST(Utf8Chunks, CharacterCutAnywhereArrivesWholeInTheLaterBlock)
{
    // One, two, three and four bytes: A, e acute, euro sign, G clef.
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";
    const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Character boundaries: cuts there split nothing.
    const size_t starts[] = {0, 1, 3, 6, 10};
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        const QString got = DecodeSplit(text, cut);
        EXPECT_EQ(QString(got).remove(u'|'), whole);
        // The bar falls on the start of the character the cut was in.
        size_t boundary = 0;
        for (size_t s : starts)
            if (s <= cut)
                boundary = s;
        EXPECT_EQ(got,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(boundary)) + u'|'
                      + QString::fromUtf8(text.data() + boundary, static_cast<qsizetype>(text.size() - boundary)));
    }
}

TEST(Utf8Chunks, InvalidAndUnfinishedBytesBecomeReplacementCharacters)
{
    struct Case {
        const char* name;
        std::string first, second;
        QString expected;  // both blocks and the flush, joined by '|'
    };
    const Case cases[] = {
        {"byte that starts nothing", "a\xFF", "b", QStringLiteral("a\uFFFD|b|")},
        {"stray continuation at the end", "a\x80", "b", QStringLiteral("a\uFFFD|b|")},
        {"lead byte not continued", "a\xE2", "b", QStringLiteral("a|\uFFFDb|")},
        {"unfinished at the end of output", "a", "\xE2\x82", QStringLiteral("a||\uFFFD")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utf8Chunks decoder;
        QString got = decoder.Decode(c.first.data(), c.first.size());
        got += u'|' + decoder.Decode(c.second.data(), c.second.size());
        got += u'|' + decoder.Flush();
        EXPECT_EQ(got, c.expected);
    }
}
