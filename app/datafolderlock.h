#pragma once

#include <QString>
#include <QStringList>

// Marks one program as the only one on a data folder: an advisory lock (flock) on a file in that
// folder. The kernel drops the lock when its holder ends, however it ends, so a killed run leaves
// nothing behind that turns the next start away. The file also names the local socket through which
// its holder takes the notice of a later start, for a start from another session (another runtime
// folder) that would not find the holder's socket by itself.
// The file is only ever used as an ordinary file that this object opened itself: a symbolic link in
// its place is not followed (its target could be any file of the user, or a name the link would have
// the program create), and a FIFO, device or folder there is not read, since reading or writing one
// can block or reach something that is not ours.
class DataFolderLock {
public:
    enum Result {
        Held, // this process holds the folder
        InUse, // another process holds it
        Unavailable, // the lock file cannot be opened: the folder is missing or not accessible
        Refused, // a link or something other than an ordinary file lies in the lock file's place
    };

    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting.
    Result tryLock();
    void unlock();
    bool isLocked() const { return m_locked; }

    // Records where the holder listens; only the holder may call it.
    void setContact(const QString& socketPath);
    // What the holder recorded, read from the lock file opened by tryLock(); empty when nothing was
    // (yet), or when tryLock() opened nothing.
    QString contact() const;

    QString fileName() const { return m_fileName; }

    // The entries of the folder that a program holding it opens by a fixed name, apart from the lock
    // file: the database and the files SQLite keeps beside it.
    static QStringList fixedNames();
    // The first of those that is a symbolic link, anything but an ordinary file, or an ordinary file
    // with more than one name (a hard link), as a full path; empty when each is an ordinary file of one
    // name or absent. SQLite follows a link in the database's place (creating its target when it is
    // dangling), blocks for good on a FIFO in the journal's place, and writes through a hard link into
    // the file under its other name. A lock file with other names is only locked, never read or written.
    QString unsafeEntry() const;

private:
    QString m_folder;
    QString m_fileName;
    int m_fd = -1;
    bool m_writable = false;
    bool m_locked = false;
};
