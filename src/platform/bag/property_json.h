#pragma once
// One property value <-> its tagged JSON form ({"i16": -1}, {"pic": null}...).

#include "platform/bag/property_value.h"

#include <QJsonValue>
#include <QString>

namespace quorvane {

// Pictures are embedded as base64 PNG.
QJsonValue ToTaggedJson(const PropertyValue& value);

// Where a value sits, for errors and for resolving picture files.
struct JsonOrigin {
    QString file;
    QString baseDir;
    QString control;
    QString key;
};

// Throws PersistError (naming origin.file, control and key) for anything but
// an object with one known tag and a value of that tag's type.
PropertyValue FromTaggedJson(const QJsonValue& json, const JsonOrigin& origin);

}  // namespace quorvane
