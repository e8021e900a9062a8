#include "app/datafolderlock.h"
#include "app/datafiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the open file has a name besides the lock file's (a hard link): it may be a file of the
// user's whose contents must neither be overwritten nor be taken for a contact.
bool hasOtherNames(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) != 0 || st.st_nlink != 1;
}

// Whether something stands at path that is a link or not an ordinary file; the link itself is
// looked at, not what it leads to. What cannot be looked at is left to the open that follows.
bool isForeign(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Whether SQLite must not open what stands at path by that name: anything isForeign() refuses, and an
// ordinary file with another name besides (a hard link). SQLite would write the database or a log into
// a file of the user's, remove a journal's name while the file lives on under its other one, and,
// keeping its locks and journal per name, let the database be reached through two names unguarded.
bool isUnsafeForSqlite(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_nlink != 1);
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : m_folder(folder)
    , m_fileName(QDir(folder).absoluteFilePath(QStringLiteral("instance.lock")))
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
        // No link is followed, not even to create its target. Without O_NONBLOCK opening a FIFO
        // for reading waits for a writer. Close-on-exec: a child process must not keep the folder
        // held after the program ends. A lock file left read-only still takes the lock; only the
        // contact is not written then.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0600);
        const bool writable = fd >= 0;
        if (fd < 0 && errno != ELOOP)
            fd = ::open(path.constData(), O_RDONLY | flags);
        if (fd < 0)
            return isForeign(m_fileName) ? Refused : Unavailable;
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return Refused;
        }
        const int status = ::fcntl(fd, F_GETFL);
        if (status != -1)
            ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
        m_fd = fd;
        m_writable = writable;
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
    m_writable = false;
    m_locked = false;
}

void DataFolderLock::setContact(const QString& socketPath)
{
    // The lock holds on a file with other names all the same, as every start opens that one file.
    if (!m_locked || !m_writable || hasOtherNames(m_fd))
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
    if (m_fd < 0 || hasOtherNames(m_fd))
        return QString();
    // A socket path is short; a longer file is not one of ours.
    QByteArray text(4096, '\0');
    ssize_t n;
    do
        n = ::pread(m_fd, text.data(), size_t(text.size()), 0);
    while (n < 0 && errno == EINTR);
    if (n <= 0)
        return QString();
    text.truncate(int(n));
    if (!text.endsWith('\n'))
        return QString(); // nothing written yet, or the holder is in the middle of writing it
    return QFile::decodeName(text.left(text.size() - 1));
}

QStringList DataFolderLock::fixedNames()
{
    const QString database = kq::datafiles::database();
    QStringList names { database };
    for (const QString& suffix : kq::datafiles::sqliteSuffixes())
        names << database + suffix;
    return names;
}

QString DataFolderLock::unsafeEntry() const
{
    const QDir folder(m_folder);
    for (const QString& name : fixedNames()) {
        const QString path = folder.absoluteFilePath(name);
        if (isUnsafeForSqlite(path))
            return path;
    }
    return QString();
}
