#include "app/multisoundeffect.h"

MultiSoundEffect::MultiSoundEffect(QObject* parent, const QUrl& source, quint8 playerCount)
    : QObject(parent)
    , m_source(source)
{
    for (int i = 0; i < playerCount; ++i) {
        SoundPlayer* player = SoundPlayer::create(source, this);
        if (!player)
            continue;
        connect(player, &SoundPlayer::statusChanged, this, &MultiSoundEffect::onStatusChanged);
        // A player that has its file already (a cached sound) announces nothing more.
        if (player->status() == SoundPlayer::Ready)
            m_ready.append(player);
    }
}

MultiSoundEffect::~MultiSoundEffect() = default;

void MultiSoundEffect::play()
{
    if (m_ready.isEmpty()) {
        m_pendingPlay = true;
        return;
    }
    for (const QPointer<SoundPlayer>& player : qAsConst(m_ready)) {
        if (!player || player->isPlaying() || player->status() != SoundPlayer::Ready)
            continue;
        player->play();
        return;
    }
}

void MultiSoundEffect::onStatusChanged()
{
    auto* player = qobject_cast<SoundPlayer*>(sender());
    if (!player || player->status() != SoundPlayer::Ready)
        return;
    // A player that reloads announces Ready again; it must not take two places in the list.
    if (m_ready.contains(player))
        return;
    m_ready.append(player);
    if (m_pendingPlay) {
        m_pendingPlay = false;
        player->play();
    }
}
