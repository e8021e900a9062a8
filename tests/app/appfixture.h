#pragma once

#include "app/soundplayer.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// A private, initially empty settings store for one test program: the application's default
// QSettings point into a temporary folder, so tests can preset keys and read back what was written.
class TempSettings {
public:
    explicit TempSettings(const char* application)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("kq-test"));
        QCoreApplication::setApplicationName(QLatin1String(application));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        clear();
    }

    bool isValid() const { return m_dir.isValid(); }

    void clear() { QSettings().clear(); }
    void set(const QString& key, const QVariant& value) { QSettings().setValue(key, value); }
    QVariant value(const QString& key) const { return QSettings().value(key); }
    bool contains(const QString& key) const { return QSettings().contains(key); }
    QStringList keys() const { return QSettings().allKeys(); }

private:
    QTemporaryDir m_dir;
};

// Never plays and is ready at once: without a sound server a real effect may never load.
class SilentPlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;
    Status status() const override { return Ready; }
    bool isPlaying() const override { return false; }
    void play() override { }

    // Makes every sound pool of the process out of silent players.
    static void install()
    {
        SoundPlayer::setFactory([](const QUrl&, QObject* parent) { return new SilentPlayer(parent); });
    }
};
