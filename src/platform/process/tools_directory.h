#pragma once
// Where our own console tools live, to be put first on a command's PATH.

#include <QString>

namespace quorvane {

// <appDir>/libexec in a build tree, else <appDir>/../libexec/quorvane when installed,
// else empty (nothing to put on PATH).
QString ToolsDirectoryFor(const QString& applicationDir);

// ToolsDirectoryFor the running executable's directory.
QString DefaultToolsDirectory();

}  // namespace quorvane
