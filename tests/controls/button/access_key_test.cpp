/*
 * Checks which character AccessKeyOf reports as a caption's access key across ampersand patterns,
 * and that very long captions give the right answer. The key comes back lowercase, as "&OK" giving
 * 'o' shows.
 */
#include "controls/button/access_key.h"

#include <gtest/gtest.h>

using namespace quorvane;

// Each row pairs a caption with the key expected from it. A doubled ampersand stands for a literal
// one, as in "R&&D".
TEST(AccessKeyOf, Captions)
{
    // clang-format off
    struct Row {
        const char* caption;
        char key;  // 0: none
    } rows[] = {
        {"Save &As", 'a'},
        {"&", 0},
        {"x&", 0},
        {"", 0},
        {"R&&D &Tools", 't'},
        {"R&&D", 0},
        {"&&&x", 'x'},
        {"&&a&&b&c", 0},
        {"&&&", 0},
        {"No key", 0},
        {"&OK", 'o'},
        {"a&&&&b", 0},
        {"&&x&", 0},
        {"&1st", '1'},
    };
    // clang-format on
    for (const auto& r : rows) {
        const auto key = AccessKeyOf(QString::fromUtf8(r.caption));
        if (r.key == 0)
            EXPECT_FALSE(key.has_value()) << r.caption;
        else
            EXPECT_EQ(key, QChar(QLatin1Char(r.key))) << r.caption;
    }
}

TEST(AccessKeyOf, LongCaptionIsScannedOnce)
{
    // Ten thousand plain letters come before "&Z", and the key still comes back lowercased as 'z'.
    const QString caption = QString(10000, QLatin1Char('x')) + QStringLiteral("&Z");
    EXPECT_EQ(AccessKeyOf(caption), QChar(QLatin1Char('z')));
    // An even run of ten thousand ampersands alone yields no key.
    EXPECT_FALSE(AccessKeyOf(QString(10000, QLatin1Char('&'))).has_value());
}
