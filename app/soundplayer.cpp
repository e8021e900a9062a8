#include "app/soundplayer.h"

#include <QSoundEffect>

namespace {

class EffectPlayer : public SoundPlayer {
public:
    EffectPlayer(const QUrl& source, QObject* parent)
        : SoundPlayer(parent)
        , m_effect(new QSoundEffect(this))
    {
        connect(m_effect, &QSoundEffect::statusChanged, this, &SoundPlayer::statusChanged);
        m_effect->setSource(source);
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
