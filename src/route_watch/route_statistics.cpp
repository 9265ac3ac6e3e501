#include "route_watch/route_statistics.h"

#include <algorithm>

namespace quorvane {
namespace {

// Events come from outside: a TTL no probe can carry would only grow the table.
bool IsTtl(int ttl)
{
    return ttl >= 1 && ttl <= 255;
}

}  // namespace

void RouteStatistics::Add(const ProbeEvent& event)
{
    if (const auto* header = std::get_if<ProbeHeader>(&event)) {
        Reset();
        header_ = *header;
    } else if (const auto* reply = std::get_if<ProbeReply>(&event); reply && IsTtl(reply->ttl)) {
        AddReply(*reply);
    } else if (const auto* timeout = std::get_if<ProbeTimeout>(&event); timeout && IsTtl(timeout->ttl)) {
        Row(timeout->ttl).statistics.AddTimeout();
    } else if (const auto* reached = std::get_if<ProbeReached>(&event); reached && IsTtl(reached->ttl)) {
        AddReached(reached->ttl);
    } else if (std::holds_alternative<ProbeRoundEnd>(event)) {
        ++completedRounds_;
    }
}

void RouteStatistics::Reset()
{
    *this = RouteStatistics();
}

HopRow& RouteStatistics::Row(int ttl)
{
    // A probe beyond where the target answered: the route has grown, so that end is stale.
    if (targetTtl_ && ttl > *targetTtl_)
        targetTtl_.reset();
    const auto wanted = static_cast<size_t>(ttl);
    while (hops_.size() < wanted) {
        hops_.emplace_back();
        hops_.back().ttl = static_cast<int>(hops_.size());
    }
    return hops_[wanted - 1];
}

void RouteStatistics::AddReply(const ProbeReply& reply)
{
    HopRow& row = Row(reply.ttl);
    row.statistics.AddAnswer(static_cast<double>(reply.rttUs) / 1000.0);
    row.lastAddress = reply.from;
    auto seen = std::find_if(row.addresses.begin(), row.addresses.end(),
                             [&](const HopAddress& known) { return known.address == reply.from; });
    if (seen == row.addresses.end())
        seen = row.addresses.insert(row.addresses.end(), HopAddress{reply.from, ""});
    if (!reply.name.empty())
        seen->name = reply.name;
}

void RouteStatistics::AddReached(int ttl)
{
    Row(ttl);
    targetTtl_ = ttl;
    // Rows past the target are left from a longer route.
    hops_.resize(static_cast<size_t>(ttl));
}

}  // namespace quorvane
