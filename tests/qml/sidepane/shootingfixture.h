#pragma once

#include <QObject>
#include <QtGlobal>
#include <QString>

#include <memory>

namespace rangetest {
struct Shooting;
}

namespace kq::test {

// Shots fired through the real sample processing of a window, as the QML type `ShootingFixture`
// of `KavriTest.Shooting 1.0`: a sensor double walked through practice to shooting, one shot at a
// time, and the stored row of the window's session as the sqlite3 program reads it.
class ShootingFixture : public QObject {
    Q_OBJECT

public:
    explicit ShootingFixture(QObject* parent = nullptr);
    ~ShootingFixture() override;

    Q_INVOKABLE void start(QObject* range);
    // A second on the target and a shot, in an aiming of its own (the aiming of the previous shot
    // ends and the aim leaves the target first); the aiming stays open after the shot.
    Q_INVOKABLE void fireShot();
    // The second after the shot: the aiming ends, and the window writes its session; then the aim
    // leaves the target.
    Q_INVOKABLE void endAiming();
    Q_INVOKABLE void stop();

    Q_INVOKABLE static bool sqliteAvailable();
    // The `comments` column of the session's row, exactly (line feeds included); "<no row>" when
    // the session has none.
    Q_INVOKABLE static QString storedComments(QObject* session);

private:
    std::unique_ptr<rangetest::Shooting> m_shooting;
    bool m_aimingOpen = false;
    // Carried from one start to the next, so that a later test's samples never go back in time.
    qint64 m_time = 0;
    quint32 m_counter = 0;
};

}
