#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "storage/jobfolder.h"
#include "targets/property.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTemporaryFile>
#include <QTimer>

#include <cmath>

// Deletion, import and export run as jobs on the GUI thread: one small step per tick of a 10 ms
// single-shot timer, so the window repaints its progress popup between steps. At most one job
// runs; only an import accepts more work (further files join its queue) while it runs.

namespace {

constexpr int kJobTickMs = 10;

} // namespace

void Storage::_initJobs()
{
    qRegisterMetaType<Storage::JobStage>();
    qRegisterMetaType<QTemporaryFile*>();
    // The job lists only refer to sessions and shooters that other lists own: the items keep
    // their parents, so removing them here never deletes them.
    m_jobSessions = new QQmlObjectListModel<Session>(
        this, "uuid", "uuid", { "uuid", "shooter", "dateTime", "timer", "summaryShotCount", "targetDescriptor" });
    m_jobShooters = new QQmlObjectListModel<Shooter>(this);
    m_jobTimer = new QTimer(this);
    m_jobTimer->setInterval(kJobTickMs);
    m_jobTimer->setSingleShot(true);
    connect(m_jobTimer, &QTimer::timeout, this, &Storage::_jobTimer);
    connect(this, &Storage::jobDoneChanged, this, &Storage::_jobUpdateProgress);
    connect(this, &Storage::jobTotalChanged, this, &Storage::_jobUpdateProgress);
}

void Storage::_jobTearDown()
{
    m_jobTimer->stop();
    m_importQueue.clear();
    m_jobSessions->clear();
    m_jobShooters->clear();
    _importCopyDrop();
    m_importCopy = ImportCopy();
    _exportAbandon();
    // The secondary storage writes into the temporary file while it closes, so it goes first.
    delete m_jobStorage.data();
    delete m_jobTempFile.data();
}

QQmlObjectListModelBase* Storage::jobSessionsModel() const
{
    return m_jobSessions;
}
QQmlObjectListModelBase* Storage::jobShootersModel() const
{
    return m_jobShooters;
}
QTemporaryFile* Storage::jobTempFile() const
{
    return m_jobTempFile.data();
}
Storage* Storage::jobStorage() const
{
    return m_jobStorage.data();
}

QString Storage::jobStageName() const
{
    const QMetaEnum meta = QMetaEnum::fromType<JobStage>();
    if (const char* key = meta.valueToKey(m_jobStage))
        return QString::fromLatin1(key);
    return QStringLiteral("%1::%2(%3)")
        .arg(QString::fromLatin1(meta.scope()), QString::fromLatin1(meta.enumName()))
        .arg(int(m_jobStage));
}

void Storage::set_jobStage(JobStage stage)
{
    if (!QMetaEnum::fromType<JobStage>().valueToKey(stage))
        return;
    if (kq::assign(m_jobStage, stage))
        emit jobStageChanged(m_jobStage);
}

void Storage::set_jobTempFile(QTemporaryFile* file)
{
    kq::assignObject(this, m_jobTempFile, file, &Storage::jobTempFilePreChanged, &Storage::jobTempFileChanged,
        &Storage::jobTempFileDestroyed);
}

void Storage::jobTempFileDestroyed()
{
    m_jobTempFile = nullptr;
    emit jobTempFileChanged(nullptr);
}

void Storage::set_jobStorage(Storage* storage)
{
    kq::assignObject(this, m_jobStorage, storage, &Storage::jobStoragePreChanged, &Storage::jobStorageChanged,
        &Storage::jobStorageDestroyed);
}

void Storage::jobStorageDestroyed()
{
    m_jobStorage = nullptr;
    emit jobStorageChanged(nullptr);
}

void Storage::update_jobInProgress(bool value)
{
    if (kq::assign(m_jobInProgress, value))
        emit jobInProgressChanged(m_jobInProgress);
}

void Storage::update_jobDeletionInProgress(bool value)
{
    if (kq::assign(m_jobDeletionInProgress, value))
        emit jobDeletionInProgressChanged(m_jobDeletionInProgress);
}

void Storage::update_jobImportInProgress(bool value)
{
    if (kq::assign(m_jobImportInProgress, value))
        emit jobImportInProgressChanged(m_jobImportInProgress);
}

void Storage::update_jobExportInProgress(bool value)
{
    if (kq::assign(m_jobExportInProgress, value))
        emit jobExportInProgressChanged(m_jobExportInProgress);
}

void Storage::update_jobErrors(int value)
{
    if (kq::assign(m_jobErrors, value))
        emit jobErrorsChanged(m_jobErrors);
}

void Storage::update_jobErrorsUnsupportedFormatVersion(bool value)
{
    if (kq::assign(m_jobErrorsUnsupportedFormatVersion, value))
        emit jobErrorsUnsupportedFormatVersionChanged(m_jobErrorsUnsupportedFormatVersion);
}

void Storage::update_jobPath(const QString& value)
{
    if (kq::assign(m_jobPath, value))
        emit jobPathChanged(m_jobPath);
}

void Storage::update_jobUrl(const QUrl& value)
{
    if (kq::assign(m_jobUrl, value))
        emit jobUrlChanged(m_jobUrl);
}

void Storage::update_jobTotal(int value)
{
    if (kq::assign(m_jobTotal, value))
        emit jobTotalChanged(m_jobTotal);
}

void Storage::update_jobDone(int value)
{
    if (kq::assign(m_jobDone, value))
        emit jobDoneChanged(m_jobDone);
}

void Storage::_jobUpdateProgress()
{
    if (m_jobTotal <= 0) {
        if (std::abs(m_jobProgress) >= 1e-12) {
            m_jobProgress = 0.0;
            emit jobProgressChanged(m_jobProgress);
        }
        return;
    }
    if (kq::assign(m_jobProgress, double(m_jobDone) / double(m_jobTotal)))
        emit jobProgressChanged(m_jobProgress);
}

void Storage::_jobContinue()
{
    m_jobTimer->start();
}

void Storage::_jobTimer()
{
    if (!m_jobInProgress)
        return;

    if (m_jobDeletionInProgress) {
        _jobDeleteNext();
        if (!m_jobSessions->isEmpty() || !m_jobShooters->isEmpty())
            _jobContinue();
        else
            jobCancel();
        return;
    }

    if (m_jobImportInProgress) {
        if (m_jobStage == JobStart)
            set_jobStage(JobImportDequeue);
        if (m_jobStage == JobImportDequeue) {
            if (m_importQueue.isEmpty()) {
                jobCancel();
                return;
            }
            const QUrl url = m_importQueue.takeFirst();
            update_jobPath(url.toLocalFile());
            update_jobUrl(url);
            const QString name = url.fileName(QUrl::FullyDecoded);
            if (name.endsWith(QLatin1Char('.') + exportFileExtension())) {
                set_jobStage(JobImportUpdateUi);
                _jobDoStage();
                _jobContinue();
            } else if (name.endsWith(QLatin1String(".kavri"))) {
                importFromObsolete(url);
                update_jobDone(m_jobDone + 1);
                if (!m_importQueue.isEmpty())
                    _jobContinue();
                else
                    jobCancel();
            } else {
                jobCancel();
            }
            return;
        }
        if (_jobDoStage() || !m_importQueue.isEmpty())
            _jobContinue();
        else
            jobCancel();
        return;
    }

    if (m_jobExportInProgress) {
        if (m_jobStage == JobStart)
            set_jobStage(JobExportUpdateUi);
        if (_jobDoStage())
            _jobContinue();
        else
            jobCancel();
        return;
    }

    jobCancel();
}

bool Storage::_jobDoStage()
{
    switch (m_jobStage) {
    case JobImportUpdateUi:
        set_jobStage(JobImportCopyToTemp);
        return true;
    case JobImportCopyToTemp:
        return _jobStageImportCopyToTemp();
    case JobImportOpenSecondaryStorage:
        return _jobStageImportOpenSecondaryStorage();
    case JobImportCopySession:
        return _jobStageImportCopySession();
    case JobImportCleanup:
        return _jobStageImportCleanup();
    case JobExportUpdateUi:
        set_jobStage(JobExportCreateTemp);
        return true;
    case JobExportCreateTemp:
        return _jobStageExportCreateTemp();
    case JobExportCopySession:
        return _jobStageExportCopySession();
    case JobExportCopyFromTemp:
        return _jobStageExportCopyFromTemp();
    case JobExportCleanup:
        return _jobStageExportCleanup();
    case JobStart:
    case JobImportDequeue:
        break;
    }
    return false;
}

void Storage::jobCancel()
{
    m_importQueue.clear();

    if (m_jobErrors != 0) {
        if (m_jobImportInProgress) {
            QString message = tr("Unable to import %n file(s).", nullptr, m_jobErrors);
            if (m_jobErrorsUnsupportedFormatVersion)
                message += QLatin1Char(' ')
                    + tr("Please reinstall the latest software for access to saved sessions in a newer format.");
            emit confirm(message);
        } else if (m_jobExportInProgress) {
            emit confirm(tr("Unable to export to file %1.").arg(m_jobPath));
        } else if (m_jobDeletionInProgress) {
            // Each failed item was reported as it happened; the summary keeps the failure from
            // being taken for a complete deletion once the progress popup closes, and says why
            // when a shooting window holds the items: closing that window lets them go.
            if (m_jobErrorsInUse == m_jobErrors) {
                emit confirm(
                    tr("Unable to delete %n item(s): they are open in a shooting window.", nullptr, m_jobErrors));
            } else {
                QString message = tr("Unable to delete %n item(s).", nullptr, m_jobErrors);
                if (m_jobErrorsInUse != 0)
                    message += QLatin1Char(' ')
                        + tr("%n of them are open in a shooting window.", nullptr, m_jobErrorsInUse);
                emit confirm(message);
            }
        }
    }

    update_jobInProgress(false);
    update_jobDeletionInProgress(false);
    update_jobImportInProgress(false);
    update_jobExportInProgress(false);
    update_jobErrors(0);
    update_jobErrorsUnsupportedFormatVersion(false);
    m_jobErrorsInUse = 0;
    update_jobPath(QString());
    update_jobUrl(QUrl());
    if (std::abs(m_jobProgress) >= 1e-12) {
        m_jobProgress = 0.0;
        emit jobProgressChanged(m_jobProgress);
    }
    m_jobSessions->clear();
    m_jobShooters->clear();
    // A session copied in part takes its rows back; the sessions copied before it stay.
    _importCopyDrop();
    m_importCopy = ImportCopy();
    _exportAbandon();
    _jobDropStorageAndFile();
    update_jobTotal(0);
    update_jobDone(0);
    set_jobStage(JobStart);
    m_jobTimer->stop();
}

void Storage::_jobDropStorageAndFile()
{
    // Deleting the secondary storage closes its database before the file under it goes away.
    if (Storage* storage = m_jobStorage.data()) {
        set_jobStorage(nullptr);
        delete storage;
    }
    if (QTemporaryFile* file = m_jobTempFile.data()) {
        set_jobTempFile(nullptr);
        delete file;
    }
}

bool Storage::_jobCreateTempFile()
{
    _jobDropStorageAndFile();
    // Only the last component: a decoded name may hold separators that would lead elsewhere.
    const QString name = QFileInfo(m_jobUrl.fileName(QUrl::FullyDecoded)).fileName();
    // The program's own folder, not the system's: what a killed run leaves there is removed at the
    // next start. Without a data folder the path is empty, which would put the file into the
    // working directory.
    const QString folder = jobfolder::path();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString pattern = QDir(folder).absoluteFilePath(name + QStringLiteral("-XXXXXX"));
    auto* file = new QTemporaryFile(pattern, this);
    set_jobTempFile(file);
    return file->open();
}

bool Storage::_jobCreateStorage(const QString& prefix)
{
    QTemporaryFile* file = m_jobTempFile.data();
    if (!file)
        return false;
    const QString path = QFileInfo(file->fileName()).absoluteFilePath();
    auto* storage = new Storage(this);
    // What the file's sessions lose on loading reaches the user like the main database's losses.
    connect(storage, &Storage::warning, this, &Storage::warning);
    set_jobStorage(storage);
    return storage->createConnection(path, prefix + path);
}
