#pragma once
// The watched route's table as CSV: a header row, then one row per hop with the texts the
// table shows. Fields holding a comma, a quote or a line end are quoted (RFC 4180); lines end
// with CR LF.

#include <QAbstractItemModel>
#include <QByteArray>

namespace quorvane {

QByteArray TableCsv(const QAbstractItemModel& model);

}  // namespace quorvane
