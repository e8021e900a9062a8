#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

class Session;
class Shooter;
class Storage;
class TargetDescriptor;

namespace kq::test {

// What the catalogue tests put into the application's storage, as the QML type `CatalogFixture` of
// `KavriTest.Catalog 1.0`: shooters, and sessions holding shots on the "10m Air Rifle Target"
// (written to the database) or on a target the program does not know (kept in memory only, as a
// session read from a newer program would be), plus a folder for import and export files.
class CatalogFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder CONSTANT)

public:
    explicit CatalogFixture(QObject* parent = nullptr);
    ~CatalogFixture() override;

    QString folder() const { return m_dir.path(); }

    Q_INVOKABLE QObject* addShooter(QObject* storage, const QString& name);
    // A session `minutes` after the base time with `shots` shots (in traces of up to two).
    Q_INVOKABLE QObject* addSession(
        QObject* storage, QObject* shooter, int minutes, int shots, const QString& comments = QString());
    // The same on another target of the registry.
    Q_INVOKABLE QObject* addSessionOn(QObject* storage, QObject* shooter, QObject* target, int minutes, int shots,
        const QString& comments = QString());
    // A written and unloaded session of `traces` traces of 5,000 samples, one shot each: with 30
    // or more too long to load at once when opened.
    Q_INVOKABLE QObject* addLongSession(QObject* storage, QObject* shooter, int minutes, int traces);
    Q_INVOKABLE QObject* addUnknownTargetSession(QObject* storage, QObject* shooter, int minutes, int shots);
    // Marks a session as the current session of a window in practice, as that window does.
    Q_INVOKABLE void setLive(QObject* session, bool live);
    // A connection that may only read, as SQLite has it on a read-only file: every write fails
    // until it is lifted.
    Q_INVOKABLE bool setReadOnly(QObject* storage, bool readOnly);
    // Deletes every shooter and session from the storage.
    Q_INVOKABLE void clear(QObject* storage);
    // A file of the folder, created with some bytes, as a URL for the file dialogs' handlers.
    Q_INVOKABLE QUrl makeFile(const QString& name);
    Q_INVOKABLE QUrl fileUrl(const QString& name) const;
    Q_INVOKABLE bool fileExists(const QString& name) const;

private:
    Session* build(Storage* storage, Shooter* shooter, TargetDescriptor* target, int minutes, int shots);

    QTemporaryDir m_dir;
};

}
