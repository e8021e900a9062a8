#include "app/singleapplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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
    if (m_lock->tryLock(0)) {
        _becomePrimary(base + QStringLiteral(".sock"));
        return;
    }

    QLocalSocket socket;
    socket.connectToServer(base + QStringLiteral(".sock"));
    if (socket.waitForConnected(timeout)) {
        socket.write(kNotice);
        socket.waitForBytesWritten(timeout);
        socket.disconnectFromServer();
    }
    if (!allowSecondary)
        std::exit(0);
}

SingleApplication::~SingleApplication()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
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
