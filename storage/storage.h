#pragma once

#include "models/qmlobjectlistmodel.h"
#include "models/qmlobjectlistproxymodel.h"
#include "models/qmlvariantlistmodel.h"
#include "records/sessionstore.h"
#include "storage/blobs.h"
#include "storage/writefailure.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUrl>

#include <memory>
#include <unordered_map>

class QFile;
class QTemporaryFile;
class QThreadPool;
class QTimer;
class Session;
class Shooter;
class Trace;
class Shot;
class TargetDescriptor;

Q_DECLARE_LOGGING_CATEGORY(lcStorage)

// One SQLite database file with the shooters and sessions loaded from it. The main storage holds
// "storage.dat"; import and export work through further storages on temporary files. Sessions
// load lazily: opening reads the shooters and the session rows only, `sessionFetchMore` reads one
// session's traces and shots. Every statement runs on this storage's own named connection.
class Storage : public SessionStore {
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE set_state RESET reset_state NOTIFY stateChanged)
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QQmlVariantListModel* enumStorageState READ enumStorageState CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* shooters READ shootersModel CONSTANT)
    Q_PROPERTY(QQmlObjectListProxyModelBase* sortedShooters READ sortedShootersModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* sessions READ sessionsModel CONSTANT)
    Q_PROPERTY(int checkableSessionCount READ checkableSessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedSessionCount READ checkedSessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedShooterCount READ checkedShooterCount NOTIFY countsChanged)
    Q_PROPERTY(Qt::CheckState sessionsCheckState READ sessionsCheckState NOTIFY countsChanged)
    Q_PROPERTY(QString exportFileExtension READ exportFileExtension CONSTANT)
    Q_PROPERTY(bool jobInProgress READ jobInProgress NOTIFY jobInProgressChanged)
    Q_PROPERTY(bool jobDeletionInProgress READ jobDeletionInProgress NOTIFY jobDeletionInProgressChanged)
    Q_PROPERTY(bool jobImportInProgress READ jobImportInProgress NOTIFY jobImportInProgressChanged)
    Q_PROPERTY(bool jobExportInProgress READ jobExportInProgress NOTIFY jobExportInProgressChanged)
    Q_PROPERTY(int jobErrors READ jobErrors NOTIFY jobErrorsChanged)
    Q_PROPERTY(bool jobErrorsUnsupportedFormatVersion READ jobErrorsUnsupportedFormatVersion NOTIFY
            jobErrorsUnsupportedFormatVersionChanged)
    Q_PROPERTY(QString jobPath READ jobPath NOTIFY jobPathChanged)
    Q_PROPERTY(QUrl jobUrl READ jobUrl NOTIFY jobUrlChanged)
    Q_PROPERTY(double jobProgress READ jobProgress NOTIFY jobProgressChanged)
    Q_PROPERTY(QTemporaryFile* jobTempFile READ jobTempFile WRITE set_jobTempFile NOTIFY jobTempFileChanged)
    Q_PROPERTY(Storage* jobStorage READ jobStorage WRITE set_jobStorage NOTIFY jobStorageChanged)
    Q_PROPERTY(QQmlObjectListModelBase* jobSessions READ jobSessionsModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* jobShooters READ jobShootersModel CONSTANT)
    Q_PROPERTY(int jobTotal READ jobTotal NOTIFY jobTotalChanged)
    Q_PROPERTY(int jobDone READ jobDone NOTIFY jobDoneChanged)
    Q_PROPERTY(JobStage jobStage READ jobStage WRITE set_jobStage RESET reset_jobStage NOTIFY jobStageChanged)
    Q_PROPERTY(QString jobStageName READ jobStageName NOTIFY jobStageChanged)

public:
    enum State : int {
        closed = 0,
        opened = 1,
        errorFileNotFound = 2,
        errorDatabaseFailure = 3,
        errorUnsupportedFormatVersion = 4,
    };
    Q_ENUM(State)

    // The steps of an import or export job, one per tick of the job timer.
    enum JobStage : int {
        JobStart = 0,
        JobImportDequeue = 1,
        JobImportUpdateUi = 2,
        JobImportCopyToTemp = 3,
        JobImportOpenSecondaryStorage = 4,
        JobImportCopySession = 5,
        JobImportCleanup = 6,
        JobExportUpdateUi = 7,
        JobExportCreateTemp = 8,
        JobExportCopySession = 9,
        JobExportCopyFromTemp = 10,
        JobExportCleanup = 11,
    };
    Q_ENUM(JobStage)

    explicit Storage(QObject* parent = nullptr);
    ~Storage() override;

    State state() const { return m_state; }
    QString stateName() const;
    QQmlVariantListModel* enumStorageState() const { return m_enumStorageState; }

    QQmlObjectListModel<Shooter>* shooters() const { return m_shooters; }
    QQmlObjectListProxyModel<Shooter>* sortedShooters() const { return m_sortedShooters; }
    QQmlObjectListModel<Session>* sessions() const { return m_sessions; }
    QQmlObjectListModelBase* shootersModel() const;
    QQmlObjectListProxyModelBase* sortedShootersModel() const;
    QQmlObjectListModelBase* sessionsModel() const;
    QString exportFileExtension() const { return QStringLiteral("kavri-quorix"); }

    // The connection's name in Qt's registry; empty while closed.
    QString connectionName() const { return m_connectionName; }

    bool createConnection(const QString& fileName, const QString& connectionName);
    void closeConnection();

    Shooter* getShooter(const QString& name, bool create);

    Q_INVOKABLE QString escapedNameString(QString str) const;
    Q_INVOKABLE QString escapedCommentsString(QString str) const;

    bool initShooters();
    bool initSessions();
    bool sessionFetchMore(Session* session);
    // Loads a session in pieces, for a caller that returns to the event loop between them: each
    // call loads whole traces until it has read sampleBudget samples; done once the session is
    // whole. After a failure the session is partly loaded, and a later load starts it over.
    bool sessionFetchPiece(Session* session, int sampleBudget, bool& done);
    // Gives up a load in pieces before it is done: the traces read so far go at once, unsaved (they
    // are the stored ones, and a write would store the part as the whole), and the session is as
    // listed.
    void sessionFetchAbandon(Session* session);

    bool writeShooter(Shooter* shooter);
    bool writeSession(Session* session) override;
    QVector<bool> writeSessions(const QVector<Session*>& sessions) override;
    // Why the last write of sessions failed; None once one has succeeded.
    writefailure::Cause writeFailure() const { return m_writeFailure; }
    // Begins a write that is taken back: the cause that keeps this database from being written,
    // None when it can be.
    writefailure::Cause probeWrite();
    // The shots of this storage's sessions that exist only in memory, per shooter in the order of
    // the sessions: maps with "shooter" (the name) and "shots" (how many).
    Q_INVOKABLE QVariantList unsavedShots() const;
    // Tries once more to write every session of this storage that holds shots not yet stored;
    // true when none is left.
    Q_INVOKABLE bool writeUnsavedSessions();
    // Samples written loosely are still being packed, and their rows will change once more.
    bool samplesPacking() const { return !m_repacks.isEmpty(); }
    // Saves the session and then drops its traces, series and shots from memory. When the save
    // fails the session stays loaded, so nothing that exists only in memory is lost; the failure
    // goes to the event log.
    bool unloadSession(Session* session);

    int checkableSessionCount();
    int checkedSessionCount();
    int checkedShooterCount();
    Qt::CheckState sessionsCheckState();
    QList<Session*> checkedSessions() const;
    QList<Shooter*> checkedShooters();

    void _updateCounts() override;
    void _checkRecalcCounts() override;
    void _valuesRefused(Session* session) override;

    // Whether a session's parent is this storage's session list: such a session is written in
    // place, every other one as a copy with new row ids.
    bool isOwnSession(const Session* session) const;

    bool jobInProgress() const { return m_jobInProgress; }
    bool jobDeletionInProgress() const { return m_jobDeletionInProgress; }
    bool jobImportInProgress() const { return m_jobImportInProgress; }
    bool jobExportInProgress() const { return m_jobExportInProgress; }
    int jobErrors() const { return m_jobErrors; }
    bool jobErrorsUnsupportedFormatVersion() const { return m_jobErrorsUnsupportedFormatVersion; }
    QString jobPath() const { return m_jobPath; }
    QUrl jobUrl() const { return m_jobUrl; }
    double jobProgress() const { return m_jobProgress; }
    QTemporaryFile* jobTempFile() const;
    Storage* jobStorage() const;
    QQmlObjectListModel<Session>* jobSessions() const { return m_jobSessions; }
    QQmlObjectListModel<Shooter>* jobShooters() const { return m_jobShooters; }
    QQmlObjectListModelBase* jobSessionsModel() const;
    QQmlObjectListModelBase* jobShootersModel() const;
    int jobTotal() const { return m_jobTotal; }
    int jobDone() const { return m_jobDone; }
    JobStage jobStage() const { return m_jobStage; }
    QString jobStageName() const;
    // Files waiting to be imported after the current one.
    QList<QUrl> importQueue() const { return m_importQueue; }

    // A session that a shooting window records into (`live`) is in use: no deletion removes it
    // or its rows, and its shooter is not deleted either.
    bool sessionInUse(const Session* session) const;
    bool shooterInUse(const Shooter* shooter) const;

    // Deletes the stored session with this uuid (rows only; the lists are not touched).
    bool deleteSession(const QString& uuid);
    // Deletes the shooter's person row and every stored session of it, then reloads the lists.
    // Refused while a job runs or while one of the shooter's sessions is in use.
    bool deleteShooter(Shooter* shooter);
    // Starts a deletion job: the sessions first, then the shooters, one per tick.
    bool deleteSessions(QList<Session*> sessions, QList<Shooter*> shooters);
    // Starts an export job writing the sessions with their shooters into one export file.
    bool exportSessions(QList<Session*> sessions, const QUrl& url);
    // Imports one legacy session document (".kavri") within the current tick.
    bool importFromObsolete(const QUrl& url);
    // Copies the file at source into the open destination; the destination stays open.
    bool _copy(const QString& source, QFile& destination);

public slots:
    void set_state(State state);
    void reset_state() { set_state(closed); }

    Shooter* addShooter(QString name) { return getShooter(name, true); }
    bool shooterExists(QString name) { return getShooter(name, false) != nullptr; }

    void setChecked(bool checked = true);
    void checkShooter(Shooter* shooter, bool checked = true);
    void toggleCheckState();
    void toggleShooterCheckState(Shooter* shooter);

    // Queues an export file or a legacy document for the import job (started or joined).
    bool importFile(QUrl url);
    // Ends the running job; the work done so far stays.
    void jobCancel();
    // Deletes the session's rows, then takes it out of the list. A failure, or a session that is
    // in use or waiting in a job, is reported and the session stays listed.
    bool deleteSession(Session* session);
    // Empties the database; refused while a job runs or a shooting window holds a session.
    void deleteAll();
    bool vacuum();

    void set_jobTempFile(QTemporaryFile* file);
    void jobTempFileDestroyed();
    void set_jobStorage(Storage* storage);
    void jobStorageDestroyed();
    void set_jobStage(JobStage stage);
    void reset_jobStage() { set_jobStage(JobStart); }

signals:
    void stateChanged(Storage::State state);
    void jobInProgressChanged(bool jobInProgress);
    void jobDeletionInProgressChanged(bool jobDeletionInProgress);
    void jobImportInProgressChanged(bool jobImportInProgress);
    void jobExportInProgressChanged(bool jobExportInProgress);
    void jobErrorsChanged(int jobErrors);
    void jobErrorsUnsupportedFormatVersionChanged(bool jobErrorsUnsupportedFormatVersion);
    void jobPathChanged(QString jobPath);
    void jobUrlChanged(QUrl jobUrl);
    void jobProgressChanged(double jobProgress);
    void jobTempFilePreChanged(QTemporaryFile* jobTempFile);
    void jobTempFileChanged(QTemporaryFile* jobTempFile);
    void jobStoragePreChanged(Storage* jobStorage);
    void jobStorageChanged(Storage* jobStorage);
    void jobTotalChanged(int jobTotal);
    void jobDoneChanged(int jobDone);
    void jobStageChanged(Storage::JobStage jobStage);
    void info(QString message);
    void warning(QString message);
    void error(QString message);
    void confirm(QString message);
    void countsChanged();
    // After every write of sessions, stored or not: the shots that exist only in memory
    // (unsavedShots) may be others now.
    void writeEnded();

protected:
    QSqlDatabase database() const;

    bool initSchema();

    // Writes every new or changed row of the session into this storage's database in one
    // transaction (inside a batch of writeSessions, a savepoint of the batch's transaction), with
    // the statements prepared on its connection. copy: every row is inserted anew and only
    // pendingStorageId of the objects is touched. personId: the row of the session's shooter.
    // newShooter: a copy's shooter that this database does not know yet; its person row is
    // inserted in the same transaction and gives personId.
    bool _writeSessionRows(Session& session, bool copy, qint64 personId, Shooter* newShooter = nullptr);
    // The row of one trace and its shots' rows (new or changed ones; all of them for a copy), under
    // the given session row.
    bool _writeTraceRows(Trace& trace, qint64 sessionRowId, bool copy);
    // Inserts the session's own row under the given uuid; rowId is the new row's id.
    bool _insertSessionRow(Session& session, const QString& uuid, qint64 personId, qint64& rowId);
    // A shooter of that name for this storage that has no row yet; null for a name that cleans to
    // nothing.
    std::unique_ptr<Shooter> _unwrittenShooter(const QString& name);
    // The shooter here that a copy of a session of the named shooter goes to: a known one, or a new
    // one in `fresh`, not written yet, that comes with the copy's rows; null for a name that
    // cleans to nothing.
    Shooter* _copyShooter(const QString& name, std::unique_ptr<Shooter>& fresh);
    // Loads the traces and shots of one session row of db into session.
    bool _fetchSessionRows(QSqlDatabase& db, Session& session);
    // The two halves of a load: the checks of the whole session and the row ids of its traces in
    // order, then the traces from the one at `next` on, until sampleBudget samples are read or
    // none is left.
    bool _fetchBegin(QSqlDatabase& db, Session& session, QVector<qint64>& traceIds);
    bool _fetchTraces(
        QSqlDatabase& db, Session& session, const QVector<qint64>& traceIds, int& next, int sampleBudget, bool& done);
    // Makes an unloaded session object (header only, no shooter yet) from the row on which the
    // session query stands; targets holds the targets already found by uuid text.
    Session* _sessionFromRow(const QSqlQuery& row, qint64 storageId, QHash<QString, TargetDescriptor*>& targets);
    // Finds or makes the placeholder shooter of each person id that has no person row and adds it
    // to shootersByPersonId; the new ones are written in one transaction. False, with nothing
    // written or added to the shooters, when a write fails.
    bool _placeholderShooters(const QList<qint64>& personIds, QHash<qint64, Shooter*>& shootersByPersonId);

    // Writes what must survive and releases every session and shooter (the destructor's tear-down).
    void _cleanup();

private slots:
    void _updateCountsDelayed();
    void _jobTimer();
    void _jobUpdateProgress();

private:
    void _closeConnection();
    // Ends the transaction in which initSchema created or upgraded the file: committed when the
    // open succeeded, else rolled back. False when the open failed or its commit did.
    bool _endUpgrade(bool opened);
    // initSchema left the file's upgrade uncommitted; what the open writes goes into it too.
    bool m_upgradePending = false;
    bool _writeSessionOnce(Session* session);
    // Sets writeFailure from the error that the failed write left.
    void _writeEnded(bool written);
    // The error of the statement that made the current write fail.
    QSqlError m_writeError;
    writefailure::Cause m_writeFailure = writefailure::Cause::None;
    // After the rows of an own session are committed: its objects take their new row ids and are
    // clean, and the loosely stored samples are packed later.
    void _sessionRowsStored(Session& session);
    bool m_writeBatchOpen = false;
    // Set inside a batch once its transaction may have ended: no further session is written in it.
    bool m_writeBatchEnded = false;
    void _recalcCounts();
    void _setCheckedIfChanged(Session* session, bool checked);

    // Builds the job members; called once by the constructor.
    void _initJobs();
    // Stops a running job without a summary and drops its secondary storage and temporary file.
    void _jobTearDown();
    bool _jobDoStage();
    void _jobContinue();
    bool _jobStageImportCopyToTemp();
    bool _jobStageImportOpenSecondaryStorage();
    bool _jobStageImportCopySession();
    bool _jobStageImportCleanup();
    bool _jobStageExportCreateTemp();
    bool _jobStageExportCopySession();
    bool _jobStageExportCopyFromTemp();
    bool _jobStageExportCleanup();
    bool _jobCreateTempFile();
    bool _jobCreateStorage(const QString& prefix);
    void _jobDropStorageAndFile();
    void _jobDeleteNext();
    bool _importFailed(const QString& message);
    // A session too large for one step is copied over several (see storage_import.cpp).
    bool _importCopyStart(Session* session);
    bool _importCopyStep();
    // Drops a copy under way and counts the file as failed; lost: the copy's session row was taken
    // away by another program on the same file, which the message says.
    bool _importCopyFailed(bool lost = false);
    // Saves the import's shooter and ends the copy of one session: the source is unloaded and the
    // list reloaded.
    void _importCopyDone(Session* session);
    // Removes the rows of a copy under way (a cancel or a failure); true when nothing is left.
    bool _importCopyDrop();
    // Removes what a copy cut short by a killed program left in the file: the rows under a
    // stand-in uuid and traces whose session row is gone, with their shots. Called once an open has
    // succeeded; a failure leaves them for the next open.
    void _dropUnfinishedCopies();
    // Reads the next piece of the session being imported, and starts its copy once it is whole.
    bool _importLoadStep();
    // The progress of a session imported over several steps (see ImportCopy): `count` more traces
    // of the phase under way are done, at most what the phase has left.
    void _importProgress(int count);
    // The phase under way is over (what it has left is done) and the next one begins.
    void _importNextPhase();
    // Lets the next piece of a copied source session go.
    bool _importReleaseStep();

    // A session copied into this storage over several steps (an import into the main storage, an
    // export into the export file). Until the last step its session row carries a stand-in uuid;
    // the last step gives it the session's own uuid, its shooter and its counts.
    struct SteppedCopy {
        QPointer<Session> source;
        qint64 rowId = 0; // its session row, 0 when none
        QString standIn;
        int nextTrace = 0;
    };
    enum class CopyStep { More, Done, Failed, Lost };
    // Inserts the stand-in session row of a copy of session.
    bool _copyBegin(Session& session, SteppedCopy& copy);
    // Writes the next traces of the copy, up to workBudget; the last step finishes the session row.
    // Lost: the stand-in row is gone (another program opened the file and took it for a killed
    // copy's), and nothing was written.
    CopyStep _copyStep(SteppedCopy& copy, int workBudget);
    // Removes what the copy's committed steps wrote, only while its stand-in row is there; true when
    // nothing is left.
    bool _copyDrop(SteppedCopy& copy);

    // A session imported over several steps counts its traces in the progress once for each phase
    // it passes in steps (read from the file, written here, let go), all of them counted when its
    // first such step is known, so that the progress moves at every step and never back.
    struct ImportCopy {
        QPointer<Session> source;
        bool loading = false; // the source is still being read from the file
        int loadRead = 0; // traces read so far
        SteppedCopy copy; // under way while copy.rowId is not 0
        int traces = 0; // the traces counted per phase
        int units = 0; // this session's part of jobTotal not yet done
        int phaseUnits = 0; // what the phase under way has left of it
        // A large source session, copied, being let go a piece at a time.
        QPointer<Session> releasing;
    };
    ImportCopy m_importCopy;

    // The export of one session over several steps: loaded from this storage in pieces (when it
    // was not loaded), copied into the export file in steps, and let go again in steps. The
    // progress counts traces, so that it moves at every step: each session is worth one and each
    // of its traces one per phase it passes, all counted when the export starts.
    struct ExportCopy {
        QPointer<Session> session;
        bool loadedHere = false; // loaded by the export, so let go again afterwards
        bool loading = false;
        SteppedCopy copy; // under way while copy.rowId is not 0
        bool releasing = false;
        int traces = 0; // traces loaded, copied and let go so far
        int base = 0; // jobDone when the session began
        int units = 0; // its part of jobTotal
    };
    ExportCopy m_exportCopy;
    // The part of jobTotal of each session still in jobSessions, in the same order.
    QVector<int> m_exportUnits;
    // The part of jobTotal that exporting the session takes.
    int _exportUnits(Session* session);
    bool _exportStep();
    void _exportProgress(int traces);
    // Ends the export of the current session: leaves it loaded or unloaded as the export found it.
    void _exportSessionDone();
    // A failure: the session is left as it was found and the job ends with the error counted.
    bool _exportFailed();
    // Leaves the session under way as the export found it (a failure, a cancel).
    void _exportAbandon();
    // A load in pieces under way: its session, its traces' row ids and the next one to read. One
    // per session: a window opening one session and a job copying another each go on from where
    // they were, and two callers loading the same session share its load.
    struct PieceFetch {
        QPointer<Session> session;
        QVector<qint64> traceIds;
        int next = -1; // -1: not begun
    };
    QHash<const Session*, PieceFetch> m_pieceFetches;

    enum class RowDeletion { Deleted, NotFound, Failed };
    RowDeletion _deleteSessionRows(const QString& uuid);
    // Skipped: nothing to do or not allowed without a report; Failed: refused or failed, reported
    // through error().
    // InUse: refused because a shooting window has the session (or one of the shooter's) open.
    enum class DeleteResult { Done, Skipped, Failed, InUse };
    DeleteResult _deleteSession(Session* session);
    DeleteResult _deleteShooter(Shooter* shooter);

    void update_jobInProgress(bool value);
    void update_jobDeletionInProgress(bool value);
    void update_jobImportInProgress(bool value);
    void update_jobExportInProgress(bool value);
    void update_jobErrors(int value);
    void update_jobErrorsUnsupportedFormatVersion(bool value);
    void update_jobPath(const QString& value);
    void update_jobUrl(const QUrl& value);
    void update_jobTotal(int value);
    void update_jobDone(int value);

    // The statement prepared on this storage's connection, made on first use and kept until the
    // connection closes; null when it cannot be prepared.
    QSqlQuery* _preparedStatement(const char* statement);
    // Keyed by the address of the statement's text constant.
    std::unordered_map<const char*, QSqlQuery> m_statements;

    // The samples of a trace row that a write stored loosely, being packed tightly on a worker.
    struct Repack;
    // Packs the samples on a worker and puts them in the trace row once packed, unless a later
    // write has replaced them by then.
    void _repackLater(qint64 traceRowId, const QVector<Trace::Sample>& samples);
    // A worker has finished: the packed samples are stored a little later, together with those
    // that finish meanwhile.
    void _repackFinished();
    // Stores every packed result that is still current in one transaction.
    void _applyFinishedRepacks();
    // Waits for the workers and stores what they packed, before the connection closes.
    void _finishRepacks();
    // Queued, running and finished but not yet stored, in the order of the writes.
    QList<std::shared_ptr<Repack>> m_repacks;
    QThreadPool* m_repackPool = nullptr;
    QTimer* m_repackTimer = nullptr;
    // The serial of the last write of each trace row's samples in this run.
    QHash<qint64, quint64> m_sampleWriteSerials;
    quint64 m_lastSampleWriteSerial = 0;

    State m_state = closed;
    QQmlVariantListModel* m_enumStorageState = nullptr;
    QQmlObjectListModel<Shooter>* m_shooters = nullptr;
    QQmlObjectListProxyModel<Shooter>* m_sortedShooters = nullptr;
    QQmlObjectListModel<Session>* m_sessions = nullptr;
    QString m_connectionName;

    int m_checkableSessionCount = 0;
    int m_checkedSessionCount = 0;
    int m_checkedShooterCount = 0;
    Qt::CheckState m_sessionsCheckState = Qt::Unchecked;
    bool m_countsStale = true;
    bool m_updatePending = false;

    bool m_jobInProgress = false;
    bool m_jobDeletionInProgress = false;
    bool m_jobImportInProgress = false;
    bool m_jobExportInProgress = false;
    int m_jobErrors = 0;
    bool m_jobErrorsUnsupportedFormatVersion = false;
    int m_jobErrorsInUse = 0; // of m_jobErrors, the items of a deletion that a shooting window holds open
    QString m_jobPath;
    QUrl m_jobUrl;
    double m_jobProgress = 0.0;
    QPointer<QTemporaryFile> m_jobTempFile;
    QPointer<Storage> m_jobStorage;
    QQmlObjectListModel<Session>* m_jobSessions = nullptr;
    QQmlObjectListModel<Shooter>* m_jobShooters = nullptr;
    int m_jobTotal = 0;
    int m_jobDone = 0;
    JobStage m_jobStage = JobStart;
    QList<QUrl> m_importQueue;
    QTimer* m_jobTimer = nullptr;
};
