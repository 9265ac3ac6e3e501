/*
 * Keeps a table of per-hop texts in step with the route statistics. Add feeds probe events into
 * the statistics without touching the view. Refresh turns each hop into one text per column with
 * TextsOf, compares those texts with the cached rows in shown_, and tells the view only which rows
 * were removed, changed or inserted. data and RowTexts read only shown_, so the view shows the
 * state as of the last Refresh, not the latest event. places_ is mutable so that Place can look up
 * country and AS from const code.
 */
#include "app/route_watch_window/route_watch_model.h"

#include <optional>
#include <utility>

namespace quorvane {
namespace {

// Empty text while the statistic is unknown. Otherwise the value is given with fixed decimals:
// 3.14159 with 2 gives "3.14".
QString Figure(const std::optional<double>& value, int decimals)
{
    return value ? QString::number(*value, 'f', decimals) : QString();
}

// A hop with no answering address reads "no answer" once probes were sent, and is empty before any
// are sent. An address that is known with a name reads "name (address)".
QString AddressText(const HopRow& hop)
{
    if (hop.lastAddress.empty())
        return hop.statistics.Sent() ? RouteWatchModel::tr("no answer") : QString();
    const QString address = QString::fromStdString(hop.lastAddress);
    for (const HopAddress& known : hop.addresses) {
        if (known.address == hop.lastAddress && !known.name.empty())
            return QStringLiteral("%1 (%2)").arg(QString::fromStdString(known.name), address);
    }
    return address;
}

}  // namespace

RouteWatchModel::RouteWatchModel(std::string databasePath, QObject* parent)
    : QAbstractTableModel(parent), places_(std::move(databasePath))
{}

void RouteWatchModel::Add(const ProbeEvent& event)
{
    // Only the first header reaches the statistics. A later one comes from a resumed probe and is
    // dropped, so the figures carry on.
    if (std::holds_alternative<ProbeHeader>(event) && statistics_.Header())
        return;
    statistics_.Add(event);
}

const HopPlace& RouteWatchModel::Place(const std::string& address) const
{
    return places_.Of(QString::fromStdString(address));
}

void RouteWatchModel::Reset()
{
    statistics_.Reset();
    // Calling Refresh after clearing tells the view which rows changed, row by row, instead of
    // resetting the whole model.
    Refresh();
}

QStringList RouteWatchModel::TextsOf(const HopRow& hop) const
{
    const HopStatistics& s = hop.statistics;
    const HopPlace& place = Place(hop.lastAddress);
    return {QString::number(hop.ttl),  AddressText(hop),           place.CountryText(),    place.AsText(),
            QString::number(s.Sent()), Figure(s.LostPercent(), 1), Figure(s.LastMs(), 2),  Figure(s.AverageMs(), 2),
            Figure(s.BestMs(), 2),     Figure(s.WorstMs(), 2),     Figure(s.StdDevMs(), 2)};
}

void RouteWatchModel::Refresh()
{
    const std::vector<HopRow>& hops = statistics_.Hops();
    const int had = static_cast<int>(shown_.size());
    const int has = static_cast<int>(hops.size());
    if (has < had) {
        // shown_ shrinks between begin and end, because rowCount reads its size.
        beginRemoveRows({}, has, had - 1);
        shown_.resize(hops.size());
        endRemoveRows();
    }
    // Rows present in both lists are compared text for text, and only rows that differ emit
    // dataChanged. With 5 rows shown and 7 hops, rows 0–4 are checked and then rows 5–6 are
    // inserted.
    for (int row = 0; row < std::min(had, has); ++row) {
        QStringList texts = TextsOf(hops[static_cast<size_t>(row)]);
        if (texts != shown_[static_cast<size_t>(row)]) {
            shown_[static_cast<size_t>(row)] = std::move(texts);
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::DisplayRole});
        }
    }
    if (has > had) {
        beginInsertRows({}, had, has - 1);
        for (int row = had; row < has; ++row)
            shown_.push_back(TextsOf(hops[static_cast<size_t>(row)]));
        endInsertRows();
    }
}

int RouteWatchModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RouteWatchModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RouteWatchModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return shown_[static_cast<size_t>(index.row())].at(index.column());
    if (role == Qt::TextAlignmentRole) {
        // Address, country and AS are words and sit left-aligned; counts and figures sit
        // right-aligned.
        const bool text = index.column() == Address || index.column() == Country || index.column() == As;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant RouteWatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Hop: return tr("Hop");
    case Address: return tr("Address");
    case Country: return tr("Country");
    case As: return tr("AS and organisation");
    case Sent: return tr("Sent");
    case Lost: return tr("Lost %");
    case Last: return tr("Last ms");
    case Average: return tr("Average ms");
    case Best: return tr("Best ms");
    case Worst: return tr("Worst ms");
    case StdDev: return tr("Std. dev. ms");
    default: return {};
    }
}

}  // namespace quorvane
