#pragma once

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/jobfolder.h"
#include "storage/storage.h"

#include "sessionbuilder.h"
#include "sqlitecli.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

// Storages on files of a per-test folder, with the program's data folder and the system's
// temporary directory pointed at folders of their own, so that a test sees every temporary file
// that a job leaves behind.
namespace jobfixture {

inline QString connectionName()
{
    return QStringLiteral("kavri-test-%1").arg(QUuid::createUuid().toString());
}

inline std::unique_ptr<Storage> open(const QString& file)
{
    auto storage = std::make_unique<Storage>();
    if (!storage->createConnection(file, connectionName()))
        return nullptr;
    return storage;
}

// One tick of the job machine, run directly: without an event loop the job timer never fires,
// so a test decides exactly how many steps run.
inline void tick(Storage& storage)
{
    QMetaObject::invokeMethod(&storage, "_jobTimer", Qt::DirectConnection);
}

// Ticks until the job ends; returns the number of ticks (the limit when it never ends).
inline int runJob(Storage& storage, int limit = 1000)
{
    int ticks = 0;
    while (storage.jobInProgress() && ticks < limit) {
        tick(storage);
        ++ticks;
    }
    return ticks;
}

// Objects that lists removed are deleted later; this deletes them now.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline int rows(const QString& file, const QString& table)
{
    return sqlitecli::value(file, QStringLiteral("SELECT count(*) FROM %1;").arg(table)).toInt();
}

// Rows of the four tables, "persons sessions traces shots".
inline QString census(const QString& file)
{
    return sqlitecli::value(file,
        QStringLiteral("SELECT (SELECT count(*) FROM persons), (SELECT count(*) FROM "
                       "sessions), (SELECT count(*) FROM traces), (SELECT count(*) FROM "
                       "shots);"));
}

inline QByteArray bytes(const QString& file)
{
    return sqlitecli::bytes(file);
}

inline bool writeBytes(const QString& file, const QByteArray& data)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

// A written session of the shooter of that name (created when missing).
inline Session* stored(
    Storage& storage, const QString& shooter, const sessionbuilder::Shape& shape = sessionbuilder::Shape())
{
    Session* session = sessionbuilder::build(storage, storage.getShooter(shooter, true), shape);
    if (!storage.writeSession(session))
        return nullptr;
    // The file is settled once the written samples are packed: tests compare its bytes.
    for (QDeadlineTimer deadline(10000); storage.samplesPacking() && !deadline.hasExpired();)
        QTest::qWait(5);
    return session;
}

inline Session* byUuid(Storage& storage, const QString& uuid)
{
    return qobject_cast<Session*>(storage.sessions()->get(uuid));
}

inline QStringList uuids(QQmlObjectListModel<Session>* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->at(i)->uuid();
    result.sort();
    return result;
}

class TempDirectory {
public:
    // Points the program's data folder (and with it the jobs' folder) and the system's temporary
    // folder at fresh folders under path for the lifetime of this object.
    explicit TempDirectory(const QString& path)
        : m_previousTmp(qgetenv("TMPDIR"))
        , m_previousData(qgetenv("XDG_DATA_HOME"))
        , m_path(path)
    {
        QDir().mkpath(tmp());
        QDir().mkpath(data());
        qputenv("TMPDIR", QFile::encodeName(tmp()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
    }
    ~TempDirectory()
    {
        qputenv("TMPDIR", m_previousTmp);
        qputenv("XDG_DATA_HOME", m_previousData);
    }

    // Whatever a job left in its own folder or in the system's temporary folder.
    QStringList leftovers() const
    {
        const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        return QDir(jobFolder()).entryList(filter) + QDir(tmp()).entryList(filter);
    }
    QString jobFolder() const { return jobfolder::path(); }
    // A plain file where the jobs' folder belongs: no job can make its temporary file.
    bool blockJobFolder() const
    {
        return QDir(jobFolder()).removeRecursively() && QDir().mkpath(QFileInfo(jobFolder()).path())
            && writeBytes(jobFolder(), "not a folder");
    }

private:
    QString tmp() const { return m_path + QStringLiteral("/tmp"); }
    QString data() const { return m_path + QStringLiteral("/data"); }

    QByteArray m_previousTmp;
    QByteArray m_previousData;
    QString m_path;
};

} // namespace jobfixture
