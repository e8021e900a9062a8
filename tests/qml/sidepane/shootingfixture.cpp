/*
 * Drives a rangetest::Shooting through a range's sample stream for QML tests, and reads a
 * session's stored comments back through the sqlite3 program. start builds the shooting and
 * resumes the stream clock that the previous stop saved. fireShot and endAiming use m_aimingOpen
 * so that each shot gets its own aiming and no aiming ends twice. Calls before start, or after
 * stop, do nothing.
 */
#include "shootingfixture.h"

#include "records/session.h"
#include "tests/range/rangefixture.h"
#include "tests/storage/sqlitecli.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

void registerFixture()
{
    qmlRegisterType<kq::test::ShootingFixture>("KavriTest.Shooting", 1, 0, "ShootingFixture");
}

} // namespace

// Runs once the core application exists, so the type can be imported before any QML loads.
Q_COREAPP_STARTUP_FUNCTION(registerFixture)

namespace kq::test {

ShootingFixture::ShootingFixture(QObject* parent)
    : QObject(parent)
{
}

ShootingFixture::~ShootingFixture() = default;

void ShootingFixture::start(QObject* range)
{
    m_shooting = std::make_unique<rangetest::Shooting>();
    m_shooting->start(qobject_cast<RangeData*>(range));
    if (m_time != 0) {
        m_shooting->stream.time = m_time;
        m_shooting->stream.counter = m_counter;
    }
    // An aiming that an earlier test left waiting for the exit from the target ends here.
    m_shooting->stream.lost();
    m_aimingOpen = false;
}

void ShootingFixture::fireShot()
{
    if (!m_shooting)
        return;
    if (m_aimingOpen) {
        m_shooting->endAiming();
        m_shooting->stream.lost();
    }
    m_shooting->fireShot();
    m_aimingOpen = true;
}

void ShootingFixture::endAiming()
{
    if (!m_shooting || !m_aimingOpen)
        return;
    m_shooting->endAiming();
    m_shooting->stream.lost();
    m_aimingOpen = false;
}

void ShootingFixture::stop()
{
    if (m_shooting) {
        // Moves the saved clock ahead (time 5000 becomes 15000) so that the next start continues
        // after this one.
        m_time = m_shooting->stream.time + 10000;
        m_counter = m_shooting->stream.counter + 50000;
    }
    m_shooting.reset();
    m_aimingOpen = false;
}

bool ShootingFixture::sqliteAvailable()
{
    return sqlitecli::available();
}

QString ShootingFixture::storedComments(QObject* object)
{
    auto* session = qobject_cast<Session*>(object);
    if (!session)
        return QString();
    // As hex, so that line feeds and blanks at the ends come through the program's output intact.
    const QStringList lines = sqlitecli::run(rangetest::databasePath(),
        QStringLiteral("SELECT hex(comments) FROM sessions WHERE uuid='%1';").arg(session->uuid()));
    // No output line means the table has no row with that uuid.
    if (lines.isEmpty())
        return QStringLiteral("<no row>");
    return QString::fromUtf8(QByteArray::fromHex(lines.first().toLatin1()));
}

}
