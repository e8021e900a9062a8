#pragma once

#include "records/serie.h"
#include "records/session.h"
#include "records/sessionstore.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "records/values.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QVector>

#include <cmath>
#include <limits>
#include <memory>

namespace fixture {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A storage stand-in that records what the records ask of it.
class FakeStore : public SessionStore {
public:
    bool writeSession(Session*) override
    {
        ++writes;
        return writeResult;
    }
    void _updateCounts() override { ++updateCounts; }
    void _checkRecalcCounts() override { ++recalcCounts; }

    int writes = 0;
    int updateCounts = 0;
    int recalcCounts = 0;
    bool writeResult = true;
};

// The ISSF 10 m air rifle face: ring 10 is 0.5 mm, each ring 5 mm wider.
inline QVector<qreal> airRifleRings()
{
    return { 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 };
}

// A ring target scored by rings alone, inside a world large enough for every test point.
inline TargetDescriptor* ringTarget(
    QObject* parent, const QVector<qreal>& rings = airRifleRings(), bool decimals = false)
{
    auto* target = new TargetDescriptor(parent);
    target->set_world(QRectF(-100, -100, 200, 200));
    target->set_rings(rings);
    auto* calculator = new SimpleScoreCalculator(target);
    calculator->set_decimals(decimals);
    target->set_scoreCalculator(calculator);
    return target;
}

inline std::unique_ptr<Session> session(ushort sampleRate, ushort resampleRate, double cutoff = 0.5)
{
    auto s = std::make_unique<Session>(nullptr, nullptr);
    s->update_sampleRate(sampleRate);
    s->update_resampleRate(resampleRate);
    s->update_filterCutoff(cutoff);
    return s;
}

// Appends count samples on x = x0 + vx·i, y = y0 + vy·i (millimetres per sample).
inline void line(Trace* trace, int count, double x0, double y0, double vx, double vy)
{
    for (int i = 0; i < count; ++i) {
        const int n = trace->count();
        trace->appendSample(-1, Trace::Sample(float(x0 + vx * n), float(y0 + vy * n)));
    }
}

} // namespace fixture
