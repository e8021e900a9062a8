/*
 * Checks that MultiSoundEffect spreads play() calls over a pool of players, and that the sound
 * resources are short mono PCM files. init() installs a SoundPlayer factory that builds FakePlayer
 * objects and records them in m_players in creation order. Each test can then drive loading by
 * calling setStatus() on a chosen index and read back how often each player was started. A
 * FakePlayer stays busy once played, until a test clears its playing flag. The last test clears
 * the factory and points the audio backend at an unreachable server, to check that no QSoundEffect
 * is built and that the failure is reported once.
 */
#include "app/appresources.h"
#include "app/multisoundeffect.h"
#include "models/eventhook.h"

#include <QFile>
#include <QSoundEffect>
#include <QtEndian>
#include <QtTest>

namespace {

// A player whose loading and playing the test drives.
class FakePlayer : public SoundPlayer {
public:
    FakePlayer(const QUrl& source, QObject* parent)
        : SoundPlayer(parent)
        , source(source)
    {
    }

    Status status() const override { return m_status; }
    bool isPlaying() const override { return playing; }
    // Counts each start and marks the player busy. Nothing here clears playing, so a started
    // player stays busy until a test sets the flag false.
    void play() override
    {
        ++plays;
        playing = true;
    }

    // Emits statusChanged on every call, even when the status does not change, which lets
    // reloadDoesNotDuplicate announce Ready twice for one player.
    void setStatus(Status status)
    {
        m_status = status;
        emit statusChanged();
    }

    QUrl source;
    bool playing = false;
    int plays = 0;

private:
    // Players begin in Loading without emitting anything. The factory in init() only calls
    // setStatus when a test asked for another starting status.
    Status m_status = Loading;
};

// Number of backend messages seen by countBackendComplaints. It is not reset, so it counts over
// the whole test run.
int s_backendComplaints = 0;

// Replaces the Qt message handler while withoutSoundServerNothingRetries runs. It counts messages
// that start with the PulseAudio service prefix and forwards none, so every other message in that
// span goes unprinted.
void countBackendComplaints(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("PulseAudioService:")))
        ++s_backendComplaints;
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playersCreated();
    void playBeforeReadyPlaysOnce();
    void rapidPlays_data();
    void rapidPlays();
    void firstPlayerBusyTakesNext();
    void readyOrderDecides();
    void failedPlayerNeverJoins();
    void reloadDoesNotDuplicate();
    void noPlayers();
    void alreadyLoadedPlayer();
    void resources_data();
    void resources();
    void withoutSoundServerNothingRetries();

private:
    QList<FakePlayer*> m_players;
    SoundPlayer::Status m_initialStatus = SoundPlayer::Loading;
};

void TestSounds::init()
{
    m_players.clear();
    m_initialStatus = SoundPlayer::Loading;
    // Every player the effect asks for comes from here and is appended to m_players, so
    // m_players.at(i) is the i-th player created. A non-Loading m_initialStatus is applied before
    // the player is returned.
    SoundPlayer::setFactory([this](const QUrl& source, QObject* parent) {
        auto* player = new FakePlayer(source, parent);
        if (m_initialStatus != SoundPlayer::Loading)
            player->setStatus(m_initialStatus);
        m_players << player;
        return player;
    });
}

void TestSounds::cleanup()
{
    // Clearing the factory stops later code from calling a lambda that captures this test object.
    SoundPlayer::setFactory({});
}

static int totalPlays(const QList<FakePlayer*>& players)
{
    int n = 0;
    for (FakePlayer* p : players)
        n += p->plays;
    return n;
}

void TestSounds::playersCreated()
{
    const QUrl url(QStringLiteral("qrc:/sounds/shot-bow.wav"));
    MultiSoundEffect effect(this, url, 5);
    // One player per requested slot, each given the effect's URL and the effect as parent, so the
    // players are destroyed with it.
    QCOMPARE(m_players.size(), 5);
    for (FakePlayer* p : qAsConst(m_players)) {
        QCOMPARE(p->source, url);
        QCOMPARE(p->parent(), &effect);
    }
}

void TestSounds::playBeforeReadyPlaysOnce()
{
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/shot-airgun.wav")), 5);
    effect.play();
    effect.play();
    effect.play();
    QCOMPARE(totalPlays(m_players), 0);
    // The first player to report Ready plays the pending sound once, although play() was called
    // three times. A second Ready player adds no further start.
    m_players.at(2)->setStatus(SoundPlayer::Ready);
    QCOMPARE(m_players.at(2)->plays, 1);
    m_players.at(0)->setStatus(SoundPlayer::Ready);
    QCOMPARE(totalPlays(m_players), 1);
}

void TestSounds::rapidPlays_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("started");
    QTest::newRow("six on five") << 5 << 6 << 5;
    QTest::newRow("five on five") << 5 << 5 << 5;
    QTest::newRow("three on one") << 1 << 3 << 1;
}

void TestSounds::rapidPlays()
{
    QFETCH(int, players);
    QFETCH(int, calls);
    QFETCH(int, started);

    // Example: in "six on five" the five Ready players take the first five calls. The sixth finds
    // all of them busy and is dropped, so started is 5.
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/shot-firearm.wav")), quint8(players));
    for (FakePlayer* p : qAsConst(m_players))
        p->setStatus(SoundPlayer::Ready);
    for (int i = 0; i < calls; ++i)
        effect.play();
    QCOMPARE(totalPlays(m_players), started);
    // FakePlayer never stops by itself, so no player can take a second call in this burst.
    for (FakePlayer* p : qAsConst(m_players))
        QVERIFY(p->plays <= 1);
    // A dropped sound is not kept for later.
    m_players.first()->playing = false;
    m_players.first()->setStatus(SoundPlayer::Ready);
    QCOMPARE(totalPlays(m_players), started);
}

void TestSounds::firstPlayerBusyTakesNext()
{
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")), 5);
    m_players.at(0)->setStatus(SoundPlayer::Ready);
    m_players.at(1)->setStatus(SoundPlayer::Ready);
    // With players 0 and 1 Ready and idle, the first call goes to player 0 and the second finds it
    // busy and takes player 1. Once player 0 is idle again, it is chosen before player 1.
    effect.play();
    QCOMPARE(m_players.at(0)->plays, 1);
    effect.play();
    QCOMPARE(m_players.at(1)->plays, 1);
    m_players.at(0)->playing = false;
    effect.play();
    QCOMPARE(m_players.at(0)->plays, 2);
}

void TestSounds::readyOrderDecides()
{
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")), 3);
    // Player 2 becomes Ready before player 0 and is the one started, so the order of readiness,
    // not the index in the pool, picks the player.
    m_players.at(2)->setStatus(SoundPlayer::Ready);
    m_players.at(0)->setStatus(SoundPlayer::Ready);
    effect.play();
    QCOMPARE(m_players.at(2)->plays, 1);
    QCOMPARE(m_players.at(0)->plays, 0);
}

void TestSounds::failedPlayerNeverJoins()
{
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/missing.wav")), 2);
    // Players reporting Error are never used, so with both failed every play() is lost.
    m_players.at(0)->setStatus(SoundPlayer::Error);
    m_players.at(1)->setStatus(SoundPlayer::Error);
    effect.play();
    effect.play();
    QCOMPARE(totalPlays(m_players), 0);
}

void TestSounds::reloadDoesNotDuplicate()
{
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")), 2);
    // A second Ready report for player 0 must not list it twice. Four calls yield one start on
    // each player; the last two are dropped because both are busy.
    m_players.at(0)->setStatus(SoundPlayer::Ready);
    m_players.at(0)->setStatus(SoundPlayer::Ready);
    m_players.at(1)->setStatus(SoundPlayer::Ready);
    for (int i = 0; i < 4; ++i)
        effect.play();
    QCOMPARE(m_players.at(0)->plays, 1);
    QCOMPARE(m_players.at(1)->plays, 1);
}

void TestSounds::noPlayers()
{
    // A pool of zero creates no player, and play() on it must return without starting anything.
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")), 0);
    effect.play();
    QVERIFY(m_players.isEmpty());
}

void TestSounds::alreadyLoadedPlayer()
{
    // A player that is ready at once (a cached sound) announces nothing later; it still plays.
    m_initialStatus = SoundPlayer::Ready;
    // The factory sets Ready and emits statusChanged before it returns the player, so the effect
    // can only learn of it by reading status(). One of the two players must still play.
    MultiSoundEffect effect(this, QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")), 2);
    effect.play();
    QCOMPARE(totalPlays(m_players), 1);
}

void TestSounds::resources_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("airgun") << "shot-airgun.wav";
    QTest::newRow("firearm") << "shot-firearm.wav";
    QTest::newRow("bow") << "shot-bow.wav";
    QTest::newRow("camera") << "photo-camera-sound.wav";
}

void TestSounds::resources()
{
    QFETCH(QString, name);
    // The sounds live in the application's resources, which must be registered before ":/sounds/"
    // can be opened.
    kq::initAppResources();
    QFile file(QStringLiteral(":/sounds/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray wav = file.readAll();
    // A file no longer than a canonical 44-byte WAV header leaves no room for samples.
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size field counts every byte after the "RIFF" tag and the field itself, hence the
    // file size minus 8.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));

    // Walk the chunks: a PCM format chunk, then the samples.
    int pos = 12;
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataSize = 0;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        // Each chunk's declared size must fit inside the file. qint64 keeps pos + 8 + size from
        // overflowing int when a size field is huge.
        QVERIFY(pos + 8 + qint64(size) <= wav.size());
        if (id == "fmt ") {
            // The fmt chunk body starts 8 bytes past the chunk header: format tag at 0, channels
            // at 2, sample rate at 4 and bits per sample at 14.
            format = qFromLittleEndian<quint16>(wav.constData() + pos + 8);
            channels = qFromLittleEndian<quint16>(wav.constData() + pos + 10);
            rate = qFromLittleEndian<quint32>(wav.constData() + pos + 12);
            bits = qFromLittleEndian<quint16>(wav.constData() + pos + 22);
        } else if (id == "data") {
            dataSize = size;
        }
        // RIFF pads a chunk with an odd size to an even length, so one extra byte is skipped. For
        // example, a 9-byte chunk advances pos by 18.
        pos += 8 + int(size) + int(size & 1);
    }
    QCOMPARE(format, quint16(1));
    QCOMPARE(channels, quint16(1));
    QCOMPARE(bits, quint16(16));
    QVERIFY(rate >= 8000);
    QVERIFY(dataSize > 0);
    // Format 1 with one 16-bit channel makes each frame 2 bytes, so 22050 bytes at 44100 Hz give
    // 0.25 s. 44100 bytes at that rate give 0.5 s and fail.
    const double seconds = double(dataSize) / (2.0 * rate);
    QVERIFY2(seconds < 0.5, qPrintable(QString::number(seconds)));

    // Each sound is its own: no two resources hold the same samples.
    static QSet<QByteArray> seen;
    // The set is static, so it keeps every file read by earlier data rows, and a sound identical
    // to another row's fails here.
    QVERIFY(!seen.contains(wav));
    seen.insert(wav);
}

// Without a sound server Qt's backend retries its connection every 30 s for every effect that was
// made, and complains each time. The pools make no effect then; the complaint reaches the log
// once, and the event log says once that the sounds stay silent.
void TestSounds::withoutSoundServerNothingRetries()
{
    // Without a factory the pools build their players the default way, which is what this test
    // probes for QSoundEffect children.
    SoundPlayer::setFactory({});
    kq::initAppResources();
    // No server can be reached at this address, whatever runs on the machine.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kavri-test-no-sound-server");
    QStringList notices;
    kq::setEventHandler([&notices](kq::EventLevel, const QString& text) { notices << text; });
    const QtMessageHandler previous = qInstallMessageHandler(countBackendComplaints);
    {
        MultiSoundEffect airgun(this, QUrl(QStringLiteral("qrc:/sounds/shot-airgun.wav")), 5);
        MultiSoundEffect bow(this, QUrl(QStringLiteral("qrc:/sounds/shot-bow.wav")), 5);
        airgun.play();
        // The wait lets the backend try its connection and report before the counts are checked.
        QTest::qWait(300);
        // Neither pool of five holds a QSoundEffect, even after airgun was played.
        QCOMPARE(airgun.findChildren<QSoundEffect*>().size() + bow.findChildren<QSoundEffect*>().size(), 0);
        QCOMPARE(s_backendComplaints, 1);
        QCOMPARE(notices,
            QStringList {
                QStringLiteral("No sound server is available: shot sounds stay silent until one is running.") });
    }
    // The effects are destroyed at the end of the scope above, so messages from their destruction
    // also went to the counting handler.
    qInstallMessageHandler(previous);
    kq::setEventHandler({});
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
