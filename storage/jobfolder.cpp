#include "storage/jobfolder.h"

#include "storage/storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace jobfolder {

QString path()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (data.isEmpty())
        return QString();
    return QDir(data).absoluteFilePath(QStringLiteral("jobs"));
}

bool isJobFileName(const QString& name)
{
    // Every import and export name ends with the export extension (the start operations admit no
    // other), QTemporaryFile replaces the six X of "<name>-XXXXXX", and SQLite puts the rollback
    // journal of the job's database beside it.
    static const QRegularExpression pattern(QStringLiteral("\\.kavri-quorix-[A-Za-z0-9]{6}(-journal)?$"));
    return pattern.match(name).hasMatch();
}

int removeLeftovers()
{
    const QString folder = path();
    if (folder.isEmpty())
        return 0;
    // The jobs never make a link; one in its place leads to a folder whose files are not theirs.
    if (QFileInfo(folder).isSymLink()) {
        qCWarning(lcStorage) << "the jobs' folder is a symbolic link and is left alone:" << folder;
        return 0;
    }
    int removed = 0;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !isJobFileName(entry.fileName()))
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
