#pragma once
// Packet loss measured along the route (by the route watch), shown on the
// map's markers: each marker takes the colour of the worst loss among its
// hops. Four bands: none lost, under 5 %, under 20 %, 20 % and more.

#include "platform/colors.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvane::route {

struct HopLoss {
    int ttl = 0;  // the hop's number
    // The address that answered at this ttl; empty matches whichever address
    // the marker's hop has.
    QString address;
    double lostPercent = 0;  // 0..100
};

enum class LossBand { None, Low, Medium, High };

// 0 -> None, under 5 -> Low, under 20 -> Medium, else High (NaN counts as High).
LossBand BandOf(double lostPercent);

// Clear of the land, the sea, the crosshair and the route's line.
ColorValue BandFill(LossBand band);
// A marker none of whose hops was measured.
inline constexpr ColorValue kUnmeasuredFill = Rgb(160, 160, 160);

// The legend's text for a band: "0 %", "< 5 %", "< 20 %", "\u2265 20 %".
QString BandText(LossBand band);

// A loss as people read it: whole numbers bare, others to one decimal ("12.5").
QString PercentText(double lostPercent);

// The loss measured for hop `number` answered by `address`, if any: a HopLoss
// with that ttl whose address is empty or the same.
std::optional<double> LossOf(const std::vector<HopLoss>& losses, int number, const QString& address);

}  // namespace quorvane::route
