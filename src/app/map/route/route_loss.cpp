/*
 * Sorts a packet-loss percentage into one of four bands, and gives each band a marker fill and a
 * legend text. It also formats a percentage for display and finds a hop's loss by ttl and
 * answering address.
 */
#include "app/map/route/route_loss.h"

#include <algorithm>
#include <cmath>

namespace quorvane::route {

LossBand BandOf(double lostPercent)
{
    // Only an exact zero is None; 0.1 is already Low.
    if (lostPercent == 0)
        return LossBand::None;
    if (lostPercent < 5)
        return LossBand::Low;
    if (lostPercent < 20)
        return LossBand::Medium;
    return LossBand::High;  // and NaN: a figure we cannot trust is no good news
}

ColorValue BandFill(LossBand band)
{
    switch (band) {
    case LossBand::None: return Rgb(0, 255, 0);
    case LossBand::Low: return Rgb(255, 255, 0);
    case LossBand::Medium: return Rgb(255, 128, 0);
    case LossBand::High: return Rgb(200, 0, 0);
    }
    // Reached only for a value outside the four named enumerators.
    return kUnmeasuredFill;
}

QString BandText(LossBand band)
{
    switch (band) {
    case LossBand::None: return QStringLiteral("0 %");
    case LossBand::Low: return QStringLiteral("< 5 %");
    case LossBand::Medium: return QStringLiteral("< 20 %");
    case LossBand::High: return QStringLiteral("\u2265 20 %");
    }
    return {};
}

QString PercentText(double lostPercent)
{
    // 12 prints as "12", 12.5 as "12.5", and 12.04 as "12.0", since any fraction gets one decimal.
    return QString::number(lostPercent, 'f', lostPercent == std::floor(lostPercent) ? 0 : 1);
}

std::optional<double> LossOf(const std::vector<HopLoss>& losses, int number, const QString& address)
{
    const auto found = std::find_if(losses.begin(), losses.end(), [&](const HopLoss& l) {
        // The first matching entry wins. An entry with an empty address matches whatever address
        // the hop has at that ttl.
        return l.ttl == number && (l.address.isEmpty() || l.address == address);
    });
    if (found == losses.end())
        return std::nullopt;
    return found->lostPercent;
}

}  // namespace quorvane::route
