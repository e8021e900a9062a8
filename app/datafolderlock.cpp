#include "app/datafolderlock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::DataFolderLock(const QString& folder)
    : m_fileName(QDir(folder).absoluteFilePath(QStringLiteral("instance.lock")))
{
}

DataFolderLock::~DataFolderLock()
{
    unlock();
}

DataFolderLock::Result DataFolderLock::tryLock()
{
    if (m_locked)
        return Held;
    if (m_fd < 0) {
        const QByteArray path = QFile::encodeName(m_fileName);
        // Close-on-exec: a child process must not keep the folder held after the program ends. A
        // lock file left read-only still takes the lock; only the contact is not written then.
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return Unavailable;
    }
    int result;
    do
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_locked = true;
        return Held;
    }
    return errno == EWOULDBLOCK ? InUse : Unavailable;
}

void DataFolderLock::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd); // drops the lock with the last descriptor of the open file
    m_fd = -1;
    m_locked = false;
}

void DataFolderLock::setContact(const QString& socketPath)
{
    if (!m_locked)
        return;
    const QByteArray text = QFile::encodeName(socketPath) + '\n';
    if (::ftruncate(m_fd, 0) != 0)
        return;
    ssize_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::pwrite(m_fd, text.constData() + written, size_t(text.size() - written), written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += n;
    }
}

QString DataFolderLock::contact() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // A socket path is short; a longer file is not one of ours.
    const QByteArray text = file.read(4096);
    if (!text.endsWith('\n'))
        return QString(); // nothing written yet, or the holder is in the middle of writing it
    return QFile::decodeName(text.left(text.size() - 1));
}
