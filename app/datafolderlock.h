#pragma once

#include <QString>

// Marks one program as the only one on a data folder: an advisory lock (flock) on a file in that
// folder. The kernel drops the lock when its holder ends, however it ends, so a killed run leaves
// nothing behind that turns the next start away. The file also names the local socket through which
// its holder takes the notice of a later start, for a start from another session (another runtime
// folder) that would not find the holder's socket by itself.
class DataFolderLock {
public:
    enum Result {
        Held, // this process holds the folder
        InUse, // another process holds it
        Unavailable, // the lock file cannot be opened: the folder is missing or not accessible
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
    // What the holder recorded; empty when nothing was (yet).
    QString contact() const;

    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    int m_fd = -1;
    bool m_locked = false;
};
