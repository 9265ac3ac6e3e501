#pragma once
// Files a person keeps: written whole or not at all.

#include <QByteArray>
#include <QString>

namespace quorvane {

// Writes `bytes` to `path` through a temporary file that replaces an existing
// one only once every byte is on the disk; on failure the old file stays as it
// was. Returns the empty text on success, else why it failed.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace quorvane
