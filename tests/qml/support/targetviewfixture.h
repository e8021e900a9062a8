#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>

class Session;
class TargetDescriptor;

namespace kq::test {

// What the target view tests show, as the QML type `TargetViewFixture` of `KavriTest.TargetView 1.0`:
// sessions on the "10m Air Rifle Target" whose shots lie on traces held still at a chosen point (so
// each breach and score is known), live traces that grow sample by sample, a target without a ring
// table, and the range's mode and step.
class TargetViewFixture : public QObject {
    Q_OBJECT

public:
    explicit TargetViewFixture(QObject* parent = nullptr);
    ~TargetViewFixture() override;

    // A session on the range: `series` is a list of series, each a list of breach points (mm);
    // every shot gets a finished trace of its own. The range shows it at once. Without `target`
    // the session is on the air rifle face.
    Q_INVOKABLE QObject* showSession(QObject* range, const QVariantList& series, QObject* target = nullptr);
    // A trace still being recorded, `samples` samples at `point`, appended to the range's session.
    Q_INVOKABLE QObject* addLiveTrace(QObject* range, QPointF point, int samples);
    Q_INVOKABLE void appendSamples(QObject* trace, QPointF point, int samples);
    // A shot of the series `serie` near the end of the trace.
    Q_INVOKABLE QObject* appendShot(QObject* trace, int serie);
    Q_INVOKABLE void finishTrace(QObject* trace);
    // A target that has no ring table and no scoring elements.
    Q_INVOKABLE QObject* plainTarget();
    // A target without a ring table whose one scoring element, a 20 mm circle round the centre
    // drawn with a 1 mm pen, scores 5.
    Q_INVOKABLE QObject* elementTarget();
    Q_INVOKABLE void setStep(QObject* range, int mode, int step);
    // The hardware's correction of `shot` as the sensor starts it, and its abort.
    Q_INVOKABLE void startCorrection(QObject* range, QObject* shot);
    Q_INVOKABLE void abortCorrection(QObject* range);

private:
    Session* newSession(QObject* range, TargetDescriptor* target);

    qint64 m_nextTime;
    TargetDescriptor* m_plainTarget = nullptr;
    TargetDescriptor* m_elementTarget = nullptr;
};

}
