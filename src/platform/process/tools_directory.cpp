/*
 * Finds the tools directory from an application directory. The build-tree candidate "libexec" is
 * checked before the installed "../libexec/quorvane", and the first one that exists is returned as
 * a cleaned absolute path.
 */
#include "platform/process/tools_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvane {

QString ToolsDirectoryFor(const QString& applicationDir)
{
    const QDir dir(applicationDir);
    for (const QString& candidate :
         {dir.filePath(QStringLiteral("libexec")), dir.filePath(QStringLiteral("../libexec/quorvane"))}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(QDir(candidate).absolutePath());
    }
    return {};
}

QString DefaultToolsDirectory()
{
    return ToolsDirectoryFor(QCoreApplication::applicationDirPath());
}

}  // namespace quorvane
