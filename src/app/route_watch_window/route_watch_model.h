#pragma once
// The watched route as a table, one row per hop. Events go into the statistics as they come;
// the view hears of them only on Refresh, row by row (inserted, removed, changed), so it
// neither resets nor flickers.

#include "app/route_watch_window/hop_places.h"
#include "route_watch/route_statistics.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

namespace quorvane {

class RouteWatchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Hop, Address, Country, As, Sent, Lost, Last, Average, Best, Worst, StdDev, ColumnCount };

    explicit RouteWatchModel(std::string databasePath, QObject* parent = nullptr);

    // A header after the first one starts a resumed run: the statistics go on.
    void Add(const ProbeEvent& event);
    // Clears the statistics and the rows.
    void Reset();
    // Tells the view what changed since the last call.
    void Refresh();

    const RouteStatistics& Statistics() const { return statistics_; }
    // Country and AS of an address, looked up once.
    const HopPlace& Place(const std::string& address) const;
    // The texts a row shows, one per column.
    QStringList RowTexts(int row) const { return shown_.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList TextsOf(const HopRow& hop) const;

    RouteStatistics statistics_;
    mutable HopPlaces places_;
    std::vector<QStringList> shown_;
};

}  // namespace quorvane
