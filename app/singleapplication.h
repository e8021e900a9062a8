#pragma once

#include "app/datafolderlock.h"

#include <QApplication>
#include <QLockFile>
#include <QPointer>

#include <memory>

class QLocalServer;

// One running instance per user, and one program per data folder. The first start holds a lock
// file in the runtime directory and listens on a local socket beside it; a later start of the same
// user finds the lock taken, sends a notice to that socket, waits at most `timeout` ms for it to go
// out and ends the process with exit code 0. A lock left by a killed instance is recognised as
// stale and taken over.
// The runtime directory differs between sessions of one user (a desktop and an ssh or su start),
// while the database and the jobs' files lie in the data folder: the first start also locks the
// data folder (DataFolderLock). A start that finds the data folder held by a program of another
// session sends its notice to the socket that program recorded and ends with 0 as well; when it
// cannot reach it, it goes on as neither primary nor secondary, with dataFolderInUse() set, and
// must leave the data folder alone.
class SingleApplication : public QApplication {
    Q_OBJECT
public:
    enum Mode { User = 1 };

    SingleApplication(int& argc, char** argv, bool allowSecondary = false, Mode mode = User, int timeout = 100);
    ~SingleApplication() override;

    // This start runs the program: the first of its user here, on a data folder that no other
    // program holds.
    bool isPrimary() const { return m_primary; }
    // The only program on the data folder: what lies there belongs to no other running program.
    bool ownsDataFolder() const { return m_dataLock && m_dataLock->isLocked(); }
    // Another program holds the data folder and took no notice: this one must not touch it.
    bool dataFolderInUse() const { return m_dataFolderInUse; }
    // The full path of an entry that the program opens in the data folder by a fixed name and that
    // is a link or not an ordinary file; empty when there is none. The program must not use the
    // data folder then, and says which entry is in the way.
    QString refusedDataFile() const { return m_refusedDataFile; }

    // The rendezvous name of one user's instance of one application.
    static QString instanceKey(const QString& organization, const QString& application, const QString& userName);
    // The login name of the user who runs the process.
    static QString loginName();

signals:
    void instanceStarted();

private:
    void _becomePrimary(const QString& socketPath);
    void _readNotice();
    bool _notifyHolder(int timeout);

    bool m_primary = false;
    bool m_dataFolderInUse = false;
    QString m_refusedDataFile;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<DataFolderLock> m_dataLock;
    QLocalServer* m_server = nullptr;
};
