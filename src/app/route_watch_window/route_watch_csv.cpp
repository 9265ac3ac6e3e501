/*
 * Writes a model's header row and every data row as CSV from each cell's display text, quoting
 * fields through Field, and encodes the result as UTF-8.
 */
#include "app/route_watch_window/route_watch_csv.h"

#include <QStringList>

namespace quorvane {
namespace {

QString Field(const QString& text)
{
    // Quoting happens only when needed. Inside quotes each quote is doubled, so a"b becomes
    // "a""b".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QByteArray TableCsv(const QAbstractItemModel& model)
{
    QString csv;
    QStringList fields;
    for (int column = 0; column < model.columnCount(); ++column)
        fields << Field(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    // Every row, the header included, ends with CR LF, so even an empty model yields one line.
    csv += fields.join(u',') + QStringLiteral("\r\n");
    for (int row = 0; row < model.rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < model.columnCount(); ++column)
            fields << Field(model.data(model.index(row, column), Qt::DisplayRole).toString());
        csv += fields.join(u',') + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

}  // namespace quorvane
