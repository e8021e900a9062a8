#pragma once

// A long session as the benchmarks of loading, importing and showing one make it: written through the
// program's own storage, one trace per shot.
#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <cmath>

namespace longsession {

// A session of `shots` shots of the shooter "Long day" on the given target, written through `storage`
// (which must be open): one trace of 2 s per shot, ten shots to a serie, every seventh shot missed.
// Returns the session, null when a write failed.
inline Session* write(Storage& storage, const QString& targetUuid, int shots)
{
    constexpr qint64 kStart = 1700000000000;
    constexpr int kSamples = 200;
    constexpr int kPerSerie = 10;
    Shooter* shooter = storage.addShooter(QStringLiteral("Long day"));
    auto* session = new Session(&storage, nullptr);
    storage.sessions()->append(session);
    session->update_sampleRate(100);
    session->set_shooter(shooter);
    session->set_targetUuid(targetUuid);
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    for (int k = 0; k < shots; ++k) {
        const qint64 start = kStart + qint64(k) * 10000;
        Trace* trace = session->appendSegment(start);
        for (int i = 0; i < kSamples; ++i) {
            const float t = float(i + k) * 0.01f;
            trace->appendSample(-1, Trace::Sample(std::sin(t * 1.7f) * 4.0f, std::cos(t * 1.3f) * 4.0f));
        }
        trace->update_timerEnter(start + 300);
        trace->appendShot(ushort(k / kPerSerie), kSamples - 2, k % 7 == 3, 0.5);
        trace->update_readOnly(true);
        // Written every hundred shots, so that no single write holds thousands of new rows.
        if (k % 100 == 99 && !storage.writeSession(session))
            return nullptr;
    }
    if (!storage.writeSession(session))
        return nullptr;
    // The samples end up packed tightly in the file, as a session shot in the program has them.
    while (storage.samplesPacking()) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    return session;
}

} // namespace longsession
