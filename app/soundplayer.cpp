#include "app/soundplayer.h"

#include <QMultiHash>
#include <QSet>
#include <QSoundEffect>

namespace {

// Every effect the players hold, to see whether one of them is still loading.
QSet<QSoundEffect*>& liveEffects()
{
    static QSet<QSoundEffect*> effects;
    return effects;
}

// Effects whose players are gone but which could not be deleted (see ~EffectPlayer), by source.
// The next player of the same sound takes one of them instead of requesting the sample again, so
// a program that makes its sound pools more than once keeps at most one pool's worth of effects.
// Never destroyed: the effects must outlive every static object that could still delete them.
QMultiHash<QUrl, QSoundEffect*>& parkedEffects()
{
    static auto* effects = new QMultiHash<QUrl, QSoundEffect*>;
    return *effects;
}

QSoundEffect* takeEffect(const QUrl& source, QObject* parent)
{
    QSoundEffect* effect = parkedEffects().take(source);
    if (effect) {
        effect->setParent(parent);
        return effect;
    }
    effect = new QSoundEffect(parent);
    effect->setSource(source);
    return effect;
}

bool anyLoading()
{
    for (QSoundEffect* effect : liveEffects()) {
        if (effect->status() == QSoundEffect::Loading)
            return true;
    }
    for (QSoundEffect* effect : qAsConst(parkedEffects())) {
        if (effect->status() == QSoundEffect::Loading)
            return true;
    }
    return false;
}

class EffectPlayer : public SoundPlayer {
public:
    EffectPlayer(const QUrl& source, QObject* parent)
        : SoundPlayer(parent)
        , m_effect(takeEffect(source, this))
    {
        connect(m_effect, &QSoundEffect::statusChanged, this, &SoundPlayer::statusChanged);
        liveEffects().insert(m_effect);
    }
    ~EffectPlayer() override
    {
        // Qt's sample cache waits for its loading thread when an effect lets go of its sample,
        // and that thread does not finish while any sample is still loading (without a sound
        // server some never finish): deleting the effect then hangs the program. While any
        // effect may still be loading, this one is parked for the next player of its sound.
        const bool loading = anyLoading();
        liveEffects().remove(m_effect);
        if (loading) {
            m_effect->disconnect(this);
            m_effect->setParent(nullptr);
            parkedEffects().insert(m_effect->source(), m_effect);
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
