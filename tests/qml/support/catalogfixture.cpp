/*
 * Builds shooters and sessions in a Storage for the catalogue QML tests, and offers file helpers
 * over a temporary folder. Every invokable casts its QObject arguments back to storage, shooter or
 * target types and returns null, false or nothing when a cast fails, so QML may pass anything.
 * Sessions come from the private build(), which asks the session builder for an empty session and
 * then appends traces itself. Each caller decides whether the result is written, written and
 * unloaded, or kept only in memory. The folder lives as long as the fixture.
 */
#include "catalogfixture.h"

#include "support/kq_seed_storage_sessions.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <cmath>

namespace {

void registerFixture()
{
    // Runs while the application object is built, so the import is available before any test QML
    // loads.
    qmlRegisterType<kq::test::CatalogFixture>("KavriTest.Catalog", 1, 0, "CatalogFixture");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFixture)

namespace kq::test {

CatalogFixture::CatalogFixture(QObject* parent)
    : QObject(parent)
{
}

CatalogFixture::~CatalogFixture() = default;

QObject* CatalogFixture::addShooter(QObject* storage, const QString& name)
{
    auto* s = qobject_cast<Storage*>(storage);
    return s ? s->addShooter(name) : nullptr;
}

Session* CatalogFixture::build(Storage* storage, Shooter* shooter, TargetDescriptor* target, int minutes, int shots)
{
    sessionbuilder::Shape shape;
    // Zero traces makes the builder return an empty session; the loop below adds traces of the
    // requested sizes.
    shape.traces = 0;
    Session* session = sessionbuilder::build(*storage, shooter, shape);
    session->set_targetDescriptor(target);
    // traces of two shots, the last one with one when the count is odd
    for (int k = 0; k < (shots + 1) / 2; ++k) {
        // For 5 shots, k runs 0, 1, 2 and gives traces of 2, 2 and 1 shots; 0 shots gives no trace
        // at all.
        shape.shotsPerTrace = qMin(2, shots - 2 * k);
        // The second argument is minutes * 3 + k, so minutes 2 gives traces at 6, 7 and 8.
        sessionbuilder::appendTrace(session, minutes * 3 + k, shape);
    }
    return session;
}

QObject* CatalogFixture::addSession(QObject* storage, QObject* shooter, int minutes, int shots, const QString& comments)
{
    auto* s = qobject_cast<Storage*>(storage);
    auto* owner = qobject_cast<Shooter*>(shooter);
    if (!s || !owner)
        return nullptr;
    TargetManager* targets = TargetManager::instance();
    // With no TargetManager the target is null, and the check below turns that into a null return.
    Session* session
        = build(s, owner, targets ? targets->findByUuid(seedsessions::kAirRifleUuid) : nullptr, minutes, shots);
    session->set_comments(comments);
    // Nothing is written when the registry lacks the target, and a failed write, for example under
    // setReadOnly(true), also yields null.
    if (!session->targetDescriptor() || !s->writeSession(session))
        return nullptr;
    return session;
}

QObject* CatalogFixture::addSessionOn(
    QObject* storage, QObject* shooter, QObject* target, int minutes, int shots, const QString& comments)
{
    auto* s = qobject_cast<Storage*>(storage);
    auto* owner = qobject_cast<Shooter*>(shooter);
    auto* descriptor = qobject_cast<TargetDescriptor*>(target);
    if (!s || !owner || !descriptor)
        return nullptr;
    Session* session = build(s, owner, descriptor, minutes, shots);
    session->set_comments(comments);
    if (!s->writeSession(session))
        return nullptr;
    return session;
}

QObject* CatalogFixture::addLongSession(QObject* storage, QObject* shooter, int minutes, int traces)
{
    auto* s = qobject_cast<Storage*>(storage);
    auto* owner = qobject_cast<Shooter*>(shooter);
    TargetManager* targets = TargetManager::instance();
    if (!s || !owner || !targets)
        return nullptr;
    // Zero shots, so build adds no trace; the long traces are appended here instead.
    Session* session = build(s, owner, targets->findByUuid(seedsessions::kAirRifleUuid), minutes, 0);
    // Start of the first trace in milliseconds, for example kStart + 180000 for minutes 3.
    const qint64 start = sessionbuilder::kStart + qint64(minutes) * 60000;
    for (int k = 0; k < traces; ++k) {
        // a minute apart, each as long as its 50 s of samples
        Trace* trace = session->appendSegment(start + k * 60000);
        // The first value cycles 0 to 19.5 in steps of 0.5 every 40 samples, and the second holds
        // the trace index.
        for (int i = 0; i < 5000; ++i)
            trace->appendSample(-1, Trace::Sample(float(i % 40) * 0.5f, float(k), 0.0f));
        // One shot per trace at sample 4990; the first argument steps every ten traces, so traces
        // 0 to 9 give 0 and traces 10 to 19 give 1.
        trace->appendShot(ushort(k / 10), 4990, false, std::nan(""));
        trace->update_readOnly(true);
    }
    // Unloading after the write leaves only the stored copy, so opening the session has to read it
    // back from the database.
    if (!session->targetDescriptor() || !s->writeSession(session) || !s->unloadSession(session))
        return nullptr;
    return session;
}

QObject* CatalogFixture::addUnknownTargetSession(QObject* storage, QObject* shooter, int minutes, int shots)
{
    auto* s = qobject_cast<Storage*>(storage);
    auto* owner = qobject_cast<Shooter*>(shooter);
    if (!s || !owner)
        return nullptr;
    // A target outside the registry; the sessions built on it keep no target once it goes, as a
    // session whose stored uuid matches no target of the program.
    auto* target = new TargetDescriptor;
    // A new random uuid, so no registry target can match it.
    target->set_uuid(QUuid::createUuid().toString());
    target->set_rings({ 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 });
    // This session is never passed to writeSession, so it exists only in memory.
    Session* session = build(s, owner, target, minutes, shots);
    delete target;
    return session;
}

void CatalogFixture::setLive(QObject* session, bool live)
{
    // Objects that are not sessions are ignored.
    if (auto* s = qobject_cast<Session*>(session))
        s->update_live(live);
}

bool CatalogFixture::setReadOnly(QObject* storage, bool readOnly)
{
    auto* s = qobject_cast<Storage*>(storage);
    if (!s)
        return false;
    QSqlQuery q(QSqlDatabase::database(s->connectionName()));
    return q.exec(QStringLiteral("PRAGMA query_only = %1;").arg(readOnly ? 1 : 0));
}

void CatalogFixture::clear(QObject* storage)
{
    auto* s = qobject_cast<Storage*>(storage);
    if (!s)
        return;
    s->deleteAll();
    // The reload drops the old shooter and session objects on the next turn of the event loop, the
    // ranges' current sessions among them; the ranges replace those before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QUrl CatalogFixture::makeFile(const QString& name)
{
    QFile file(QDir(m_dir.path()).filePath(name));
    // The URL is returned whether or not the file could be opened and written.
    if (file.open(QIODevice::WriteOnly))
        file.write("not a catalogue");
    return fileUrl(name);
}

QUrl CatalogFixture::fileUrl(const QString& name) const
{
    // Only builds a path under the folder; the file need not exist.
    return QUrl::fromLocalFile(QDir(m_dir.path()).filePath(name));
}

bool CatalogFixture::fileExists(const QString& name) const
{
    return QFile::exists(QDir(m_dir.path()).filePath(name));
}

}
