#pragma once

#include "app/appdata.h"
#include "app/soundplayer.h"
#include "range/rangedata.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "tests/hardware/hardwarefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// What the range tests share with the helper process that is killed: temporary data and settings
// folders, sound players that only count, and a sensor double walked through practice to shooting.
namespace rangetest {

// The program's data and settings go below root; nothing touches the user's own.
inline void useFolders(const QString& root, const char* application)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(root).filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(root).filePath(QStringLiteral("config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("kq-test"));
    QCoreApplication::setApplicationName(QLatin1String(application));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir(root).filePath(QStringLiteral("settings")));
    // The program makes its data folder before the store opens a file in it.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DataLocation));
}

// Where the application object opens its store.
inline QString databasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).filePath(QStringLiteral("storage.dat"));
}

// Objects that lists removed are deleted later; this deletes them now.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Plays counted by sound file name. Without a sound server a real player may never become ready,
// so every player is ready at once and only counts.
class SoundCounter {
public:
    void install()
    {
        SoundPlayer::setFactory([this](const QUrl& source, QObject* parent) -> SoundPlayer* {
            return new Player(source.fileName(), &m_plays, parent);
        });
    }
    ~SoundCounter() { SoundPlayer::setFactory(SoundPlayer::Factory()); }
    int plays(const QString& file) const { return m_plays.value(file); }
    int total() const
    {
        int n = 0;
        for (int v : m_plays)
            n += v;
        return n;
    }
    void clear() { m_plays.clear(); }

private:
    class Player : public SoundPlayer {
    public:
        Player(const QString& file, QHash<QString, int>* plays, QObject* parent)
            : SoundPlayer(parent)
            , m_file(file)
            , m_plays(plays)
        {
        }
        Status status() const override { return Ready; }
        bool isPlaying() const override { return false; }
        void play() override { ++(*m_plays)[m_file]; }

    private:
        QString m_file;
        QHash<QString, int>* m_plays;
    };
    QHash<QString, int> m_plays;
};

// A wireless sensor double attached to a range that practice has brought to shooting.
struct Shooting {
    RangeData* range = nullptr;
    QPointer<hw::WirelessDouble> device;
    hw::Stream stream { nullptr };

    // The shooter is taken on at the hardware step, so target selection restores what is stored
    // for that name.
    void start(RangeData* r, const QString& shooter = QStringLiteral("Ann"))
    {
        range = r;
        device = new hw::WirelessDouble(false);
        stream.device = device.data();
        Storage* storage = AppData::instance()->storage();
        range->session()->set_shooter(storage->getShooter(shooter, true));
        range->gotoPracticeMode();
        range->gotoConfigureHardwareStep();
        range->hardware()->set_device(device.data());
        range->gotoSelectTargetStep();
        range->gotoCalibrationStep();
        range->acceptCalibration();
        range->gotoShootingStep();
    }
    ~Shooting() { delete device.data(); }

    // One second on the target, then a shot: the trace stays open for the second after it.
    void fireShot()
    {
        stream.visibleRun(100);
        stream.visible(20);
    }
    // The second after the shot: the aiming ends and the trace closes.
    void endAiming() { stream.visibleRun(101); }
    // An aiming without a shot, ended by leaving the target; a sample off the target first ends
    // the wait for the exit after an earlier aiming.
    void aimWithoutShot()
    {
        stream.lost();
        stream.visibleRun(50);
        for (int i = 0; i < 12; ++i)
            stream.lost();
    }
    Trace* trace() const { return range->hardware()->currentTrace(); }
};

// A fresh application object per test, its folders temporary, its store opened as at start.
// Usage in init(): QVERIFY(m_env.open("name")); QTRY_VERIFY(m_env.ready());
struct AppEnv {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppData> app;
    SoundCounter sounds;

    bool open(const char* application)
    {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        useFolders(dir->path(), application);
        QSettings().clear();
        sounds.install();
        app = std::make_unique<AppData>();
        return AppData::instance() == app.get();
    }
    bool ready() const { return app->storage()->state() == Storage::opened && app->targetManager()->initialized(); }
    void close()
    {
        app.reset();
        flushDeletes();
        dir.reset();
    }
    Storage* storage() const { return app->storage(); }
    TargetDescriptor* target(const QString& uuid) const { return app->targetManager()->findByUuid(uuid); }
};

} // namespace rangetest
