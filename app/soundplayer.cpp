#include "app/soundplayer.h"

#include <QSet>
#include <QSoundEffect>

namespace {

// Every effect the players hold, to see whether one of them is still loading.
QSet<QSoundEffect*>& liveEffects()
{
    static QSet<QSoundEffect*> effects;
    return effects;
}

bool anyLoading()
{
    for (QSoundEffect* effect : liveEffects()) {
        if (effect->status() == QSoundEffect::Loading)
            return true;
    }
    return false;
}

class EffectPlayer : public SoundPlayer {
public:
    EffectPlayer(const QUrl& source, QObject* parent)
        : SoundPlayer(parent)
        , m_effect(new QSoundEffect(this))
    {
        connect(m_effect, &QSoundEffect::statusChanged, this, &SoundPlayer::statusChanged);
        m_effect->setSource(source);
        liveEffects().insert(m_effect);
    }
    ~EffectPlayer() override
    {
        // Qt's sample cache waits for its loading thread when an effect lets go of its sample,
        // and that thread does not finish while any sample is still loading (without a sound
        // server some never finish): deleting the effect then hangs the program. At the end of
        // the program an effect that may still be loading is left alone instead.
        const bool loading = anyLoading();
        liveEffects().remove(m_effect);
        if (loading) {
            m_effect->disconnect(this);
            m_effect->setParent(nullptr);
        }
    }

    Status status() const override
    {
        switch (m_effect->status()) {
        case QSoundEffect::Loading:
            return Loading;
        case QSoundEffect::Ready:
            return Ready;
        case QSoundEffect::Error:
            return Error;
        default:
            return Null;
        }
    }
    bool isPlaying() const override { return m_effect->isPlaying(); }
    void play() override { m_effect->play(); }

private:
    QSoundEffect* m_effect;
};

SoundPlayer::Factory& factorySlot()
{
    static SoundPlayer::Factory factory;
    return factory;
}

} // namespace

SoundPlayer* SoundPlayer::create(const QUrl& source, QObject* parent)
{
    if (const Factory& factory = factorySlot())
        return factory(source, parent);
    return new EffectPlayer(source, parent);
}

void SoundPlayer::setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}
