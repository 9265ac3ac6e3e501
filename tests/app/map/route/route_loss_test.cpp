/*
 * Checks the route-loss helpers. BandOf splits a loss percentage into four bands at fixed edges.
 * Each band maps to its own fill and text, none of them the unmeasured fill. LossOf finds a hop's
 * loss by its hop number and the address that answered.
 */
#include "app/map/route/route_loss.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace quorvane::route;

namespace {

TEST(RouteLoss, BandsAtTheirEdges)
{
    const struct {
        double percent;
        LossBand band;
    } cases[] = {
        {0, LossBand::None},       {0.1, LossBand::Low}, {4.99, LossBand::Low}, {5, LossBand::Medium},
        {19.99, LossBand::Medium}, {20, LossBand::High}, {100, LossBand::High}, {NAN, LossBand::High},
    };
    // A NAN percentage lands in High, so a loss that cannot be compared shows as the worst band.
    for (const auto& c : cases)
        EXPECT_EQ(BandOf(c.percent), c.band) << c.percent;
}

TEST(RouteLoss, EachBandHasItsOwnColourAndText)
{
    const LossBand bands[] = {LossBand::None, LossBand::Low, LossBand::Medium, LossBand::High};
    for (const LossBand a : bands) {
        EXPECT_NE(BandFill(a), kUnmeasuredFill);
        for (const LossBand b : bands)
            if (a != b) {
                EXPECT_NE(BandFill(a), BandFill(b));
                EXPECT_NE(BandText(a), BandText(b));
            }
    }
}

TEST(RouteLoss, LossOfMatchesTheHopNumberAndItsAddress)
{
    // Hop 4 is stored with an empty address and still matches a query with any address, while hop
    // 3 matches only its exact address.
    const std::vector<HopLoss> losses = {{3, "192.0.2.3", 10}, {4, "", 50}};
    EXPECT_EQ(LossOf(losses, 3, "192.0.2.3"), 10.0);
    EXPECT_EQ(LossOf(losses, 3, "192.0.2.99"), std::nullopt);  // another router answered the watch
    EXPECT_EQ(LossOf(losses, 4, "198.51.100.4"), 50.0);
    EXPECT_EQ(LossOf(losses, 5, "192.0.2.3"), std::nullopt);
    EXPECT_EQ(LossOf({}, 3, "192.0.2.3"), std::nullopt);
}

}  // namespace
