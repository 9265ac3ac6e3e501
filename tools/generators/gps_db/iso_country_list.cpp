/*
 * Reads the ISO 3166-1 list with Qt: it parses the whole file as JSON and returns the array under
 * "3166-1", putting the path in the message on failure.
 */
#include "iso_country_list.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace quorvane {

QJsonArray ReadIsoCountryList(const std::string& isoJsonPath)
{
    QFile file(QString::fromStdString(isoJsonPath));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(isoJsonPath + ": " + file.errorString().toStdString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error and a missing or empty array are both reported as "not a country list".
    const QJsonArray list = doc.object().value(QStringLiteral("3166-1")).toArray();
    if (error.error != QJsonParseError::NoError || list.isEmpty())
        throw std::runtime_error(isoJsonPath + ": not a country list");
    return list;
}

}  // namespace quorvane
