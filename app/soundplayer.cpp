#include "app/soundplayer.h"

#include "models/eventhook.h"

#include <QLoggingCategory>
#include <QMultiHash>
#include <QPointer>
#include <QSet>
#include <QSoundEffect>

#include <atomic>
#include <cstdio>
#include <utility>

Q_LOGGING_CATEGORY(lcSound, "sound", QtWarningMsg)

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

// Qt's sound backend (PulseAudio) names itself at the start of what it writes when it cannot
// reach a sound server.
const QLatin1String kBackendComplaint("PulseAudioService:");

std::atomic<bool> s_backendComplained { false };
std::atomic<QtMessageHandler> s_nextHandler { nullptr };

// The backend writes its complaint once for itself and once for every effect made while it has no
// server, and again at each of its retries: one line of it is enough.
void passBackendComplaintOnce(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(kBackendComplaint) && s_backendComplained.exchange(true))
        return;
    if (const QtMessageHandler next = s_nextHandler.load()) {
        next(type, context, message);
        return;
    }
    // Another thread wrote while this handler was being installed.
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class EffectPlayer;

// Whether Qt's sound backend can play. Without a sound server every QSoundEffect that is made
// starts a retry of the backend's connection every 30 s for the rest of the run, each one adding
// its complaint to stderr. So one effect, the probe, finds out whether the backend works (and
// becomes ready once a server appears, through the backend's own retry), and the players make
// their effects only after it.
class SoundBackend {
public:
    static SoundBackend& instance()
    {
        // Never destroyed: the probe must outlive every static object (see ~EffectPlayer).
        static auto* backend = new SoundBackend;
        return *backend;
    }

    // Attaches the player's effect at once when the backend is ready, otherwise when it becomes so.
    void whenReady(EffectPlayer* player, const QUrl& source);

private:
    void probe(const QUrl& source)
    {
        s_nextHandler = qInstallMessageHandler(passBackendComplaintOnce);
        m_probe = new QSoundEffect;
        m_probe->setSource(source);
        liveEffects().insert(m_probe);
        QObject::connect(m_probe, &QSoundEffect::statusChanged, m_probe, [this] {
            if (m_probe->status() == QSoundEffect::Ready)
                becomeReady();
        });
        if (m_probe->status() == QSoundEffect::Ready) {
            becomeReady();
        } else if (s_backendComplained) {
            // The backend refuses at once when it finds no server to connect to.
            const QString text
                = SoundPlayer::tr("No sound server is available: shot sounds stay silent until one is running.");
            qCInfo(lcSound) << text;
            kq::reportEvent(kq::EventLevel::Info, text);
        }
    }
    void becomeReady();

    QSoundEffect* m_probe = nullptr;
    bool m_ready = false;
    QList<QPair<QPointer<EffectPlayer>, QUrl>> m_waiting;
};

class EffectPlayer : public SoundPlayer {
public:
    EffectPlayer(const QUrl& source, QObject* parent)
        : SoundPlayer(parent)
    {
        SoundBackend::instance().whenReady(this, source);
    }
    ~EffectPlayer() override
    {
        if (!m_effect)
            return;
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

    void attach(const QUrl& source)
    {
        if (m_effect)
            return;
        m_effect = takeEffect(source, this);
        connect(m_effect, &QSoundEffect::statusChanged, this, &SoundPlayer::statusChanged);
        liveEffects().insert(m_effect);
        // A parked effect is ready already and announces nothing more.
        if (m_effect->status() == QSoundEffect::Ready)
            emit statusChanged();
    }

    // Loading until the backend is ready and the effect has its sound.
    Status status() const override
    {
        if (!m_effect)
            return Loading;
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
    bool isPlaying() const override { return m_effect && m_effect->isPlaying(); }
    void play() override
    {
        if (m_effect)
            m_effect->play();
    }

private:
    QSoundEffect* m_effect = nullptr;
};

void SoundBackend::whenReady(EffectPlayer* player, const QUrl& source)
{
    if (m_ready) {
        player->attach(source);
        return;
    }
    m_waiting.append({ player, source });
    if (!m_probe)
        probe(source);
}

void SoundBackend::becomeReady()
{
    if (m_ready)
        return;
    m_ready = true;
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& entry : waiting) {
        if (entry.first)
            entry.first->attach(entry.second);
    }
}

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
