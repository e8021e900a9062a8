#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// One player of a short sound file, as the sound pools use it. The program plays through
// QSoundEffect; tests install players whose loading they control, since without a sound server a
// QSoundEffect may never become ready.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    using Factory = std::function<SoundPlayer*(const QUrl& source, QObject* parent)>;

    explicit SoundPlayer(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    virtual Status status() const = 0;
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;

    // A new player of the source, loading; through the installed factory when there is one.
    static SoundPlayer* create(const QUrl& source, QObject* parent);
    // An empty factory returns to QSoundEffect.
    static void setFactory(Factory factory);

signals:
    void statusChanged();
};
