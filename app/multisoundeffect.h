#pragma once

#include "app/soundplayer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

// Plays one short sound with several players, so that a shot sound can start again while the
// previous one still sounds. A play() that arrives before any player has loaded is kept and served
// by the first player that becomes ready.
class MultiSoundEffect : public QObject {
    Q_OBJECT

public:
    MultiSoundEffect(QObject* parent, const QUrl& source, quint8 playerCount);
    ~MultiSoundEffect() override;

    QUrl source() const { return m_source; }

public slots:
    void play();

private slots:
    void onStatusChanged();

private:
    QUrl m_source;
    QList<QPointer<SoundPlayer>> m_ready;
    bool m_pendingPlay = false;
};
