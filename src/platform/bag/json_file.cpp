/*
 * Holds the file and JSON helpers shared by bags and forms. Each failure becomes a PersistError
 * naming the file. Reading goes in two steps: ReadFileBytes gets the raw bytes, and
 * ParseJsonObject requires a single top-level object. Writing goes through QSaveFile, which writes
 * to a temporary file and replaces the target only on commit.
 */
#include "platform/bag/json_file.h"

#include "platform/bag/persist_error.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace quorvane {

QJsonObject ParseJsonObject(const QByteArray& bytes, const QString& file)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A parse error reports the byte offset. For example, a truncated "{\"a\":" gives its offset
    // together with Qt's reason.
    if (error.error != QJsonParseError::NoError)
        throw PersistError(file, QString(),
                           QStringLiteral("damaged JSON at byte %1: %2").arg(error.offset).arg(error.errorString()));
    // Valid JSON that is not an object, such as "[1]" or "3", is rejected here.
    if (!doc.isObject())
        throw PersistError(file, QString(), QStringLiteral("the document is not a JSON object"));
    return doc.object();
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PersistError(path, QString(), QStringLiteral("cannot open: ") + file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it managed to read, so a failure partway through shows up only in
    // error().
    if (file.error() != QFileDevice::NoError)
        throw PersistError(path, QString(), QStringLiteral("cannot read: ") + file.errorString());
    return bytes;
}

QJsonObject ReadJsonObjectFile(const QString& path)
{
    return ParseJsonObject(ReadFileBytes(path), path);
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PersistError(path, QString(), QStringLiteral("cannot write: ") + file.errorString());
    // A short write counts as a failure too.
    if (file.write(bytes) != bytes.size()) {
        // The message is captured before cancelWriting, so it describes the failed write.
        const QString why = file.errorString();
        // Cancelling makes sure no later commit can replace the target with partial bytes.
        file.cancelWriting();
        throw PersistError(path, QString(), QStringLiteral("cannot write: ") + why);
    }
    // Commit is the step that replaces the target; until then the old document stays in place.
    if (!file.commit())
        throw PersistError(path, QString(), QStringLiteral("cannot write: ") + file.errorString());
}

}  // namespace quorvane
