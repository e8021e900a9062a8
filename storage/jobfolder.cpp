#include "storage/jobfolder.h"

#include "storage/storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace jobfolder {

QString path()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (data.isEmpty())
        return QString();
    return QDir(data).absoluteFilePath(QStringLiteral("jobs"));
}

int removeLeftovers()
{
    const QString folder = path();
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    // System: a dangling link is listed only so. Subfolders are left alone: jobs never make any.
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
        else
            qCWarning(lcStorage) << "a temporary file of an earlier run could not be removed:"
                                 << entry.absoluteFilePath();
    }
    return removed;
}

} // namespace jobfolder
