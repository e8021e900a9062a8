#pragma once

#include <QApplication>
#include <QLockFile>
#include <QPointer>

#include <memory>

class QLocalServer;

// One running instance per user. The first start holds a lock file in the runtime directory and
// listens on a local socket beside it; a later start of the same user finds the lock taken, sends
// a notice to that socket, waits at most `timeout` ms for it to go out and ends the process with
// exit code 0. A lock left by a killed instance is recognised as stale and taken over.
class SingleApplication : public QApplication {
    Q_OBJECT
public:
    enum Mode { User = 1 };

    SingleApplication(int& argc, char** argv, bool allowSecondary = false, Mode mode = User, int timeout = 100);
    ~SingleApplication() override;

    bool isPrimary() const { return m_primary; }

    // The rendezvous name of one user's instance of one application.
    static QString instanceKey(const QString& organization, const QString& application, const QString& userName);
    // The login name of the user who runs the process.
    static QString loginName();

signals:
    void instanceStarted();

private:
    void _becomePrimary(const QString& socketPath);
    void _readNotice();

    bool m_primary = false;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
