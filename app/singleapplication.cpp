#include "app/singleapplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace {

const QByteArray kNotice = QByteArrayLiteral("kavri-instance-started\n");

QString runtimeDirectory()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

// Sends the notice of a later start to the socket at path; true when it went out.
bool sendNotice(const QString& path, int timeout)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeout))
        return false;
    socket.write(kNotice);
    const bool sent = socket.waitForBytesWritten(timeout);
    socket.disconnectFromServer();
    return sent;
}

} // namespace

QString SingleApplication::loginName()
{
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(getuid());
}

QString SingleApplication::instanceKey(const QString& organization, const QString& application, const QString& userName)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(organization.toUtf8());
    hash.addData("\n", 1);
    hash.addData(application.toUtf8());
    hash.addData("\n", 1);
    hash.addData(userName.toUtf8());
    // Socket paths are limited to about 100 bytes; 24 hex digits keep the name short and unique enough.
    return QStringLiteral("kq-") + QString::fromLatin1(hash.result().toHex().left(24));
}

SingleApplication::SingleApplication(int& argc, char** argv, bool allowSecondary, Mode, int timeout)
    : QApplication(argc, argv)
{
    const QString key = instanceKey(organizationName(), applicationName(), loginName());
    const QString base = runtimeDirectory() + QLatin1Char('/') + key;

    m_lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // A lock whose owner no longer runs (killed, crashed) is stale whatever its age.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        sendNotice(base + QStringLiteral(".sock"), timeout);
        if (!allowSecondary)
            std::exit(0);
        return;
    }

    m_dataLock = std::make_unique<DataFolderLock>(QStandardPaths::writableLocation(QStandardPaths::DataLocation));
    switch (m_dataLock->tryLock()) {
    case DataFolderLock::Held:
        _becomePrimary(base + QStringLiteral(".sock"));
        if (m_server->isListening())
            m_dataLock->setContact(m_server->fullServerName());
        // An entry in the way keeps this program off the folder, and the lock stays held all the
        // same: a later start from another session is to raise this one's message, not use the folder.
        m_refusedDataFile = m_dataLock->unsafeEntry();
        return;
    case DataFolderLock::Refused:
        // Without the lock the folder is not ours to use; what lies in the lock file's place is
        // the user's to move away, and is neither removed nor written here.
        _becomePrimary(base + QStringLiteral(".sock"));
        m_refusedDataFile = m_dataLock->fileName();
        m_dataLock.reset();
        return;
    case DataFolderLock::Unavailable:
        // The folder is missing or closed to us, and opening the database there fails and says so;
        // or its file system takes no locks, and the jobs' clean-up is skipped for want of one.
        _becomePrimary(base + QStringLiteral(".sock"));
        m_refusedDataFile = m_dataLock->unsafeEntry();
        return;
    case DataFolderLock::InUse:
        break;
    }
    // A program of another session of this user runs on this data folder. This start is not the
    // instance of its runtime folder either: a later start there is to find that program, not us.
    m_lock->unlock();
    if (_notifyHolder(timeout))
        std::exit(0);
    m_dataLock.reset();
    m_dataFolderInUse = true;
}

SingleApplication::~SingleApplication()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

bool SingleApplication::_notifyHolder(int timeout)
{
    // The holder records its socket just after it took the lock; a start in that moment waits for it.
    const QDeadlineTimer deadline(timeout);
    do {
        const QString contact = m_dataLock->contact();
        if (!contact.isEmpty() && sendNotice(contact, int(qMax<qint64>(deadline.remainingTime(), 1))))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (!deadline.hasExpired());
    return false;
}

void SingleApplication::_becomePrimary(const QString& socketPath)
{
    m_primary = true;
    // A socket file left by a killed instance would make listen() fail.
    QLocalServer::removeServer(socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath)) {
        qWarning(
            "single instance: cannot listen on %s: %s", qPrintable(socketPath), qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::_readNotice);
}

void SingleApplication::_readNotice()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto read = [this, socket] {
            if (socket->property("kqNoticed").toBool())
                return;
            const QByteArray data = socket->peek(kNotice.size());
            if (data.size() < kNotice.size() - 1)
                return;
            socket->setProperty("kqNoticed", true);
            socket->readAll();
            // One notice per later start; anything else on the socket is not ours.
            if (data.startsWith(kNotice.trimmed()))
                emit instanceStarted();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        if (socket->bytesAvailable() > 0)
            read();
    }
}
