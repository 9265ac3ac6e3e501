#pragma once
// Reading and writing the JSON documents of saved settings. Both throw
// PersistError naming the file; writing goes through a temporary file so a
// failure leaves the old document as it was.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace quorvane {

QByteArray ReadFileBytes(const QString& path);
QJsonObject ReadJsonObjectFile(const QString& path);
// Same checks for bytes already in memory; `file` names them in errors.
QJsonObject ParseJsonObject(const QByteArray& bytes, const QString& file);
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace quorvane
