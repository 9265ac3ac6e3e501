#include "country_names.h"

#include "iso_country_list.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace quorvane {

std::map<std::string, std::string> ReadCountryNames(const std::string& isoJsonPath)
{
    // In use by registries, not (yet) in the standard list, or no longer in it (AN was withdrawn
    // in 2010 but one IPv6 allocation still carries it).
    std::map<std::string, std::string> names = {{"XK", "Kosovo"}, {"AN", "Netherlands Antilles"}};

    for (const QJsonValue& entry : ReadIsoCountryList(isoJsonPath)) {
        const QJsonObject country = entry.toObject();
        const QString common = country.value(QStringLiteral("common_name")).toString();
        const QString name = common.isEmpty() ? country.value(QStringLiteral("name")).toString() : common;
        names[country.value(QStringLiteral("alpha_2")).toString().toStdString()] = name.toStdString();
    }
    return names;
}

}  // namespace quorvane
