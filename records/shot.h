#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>

class Serie;
class Session;
class Trace;

// One detected shot inside a trace, with everything derived from it on demand: breach point,
// score, direction, aiming time and the hold and speed measures of the time before the release.
class Shot : public QObject {
    Q_OBJECT
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(Serie* serie READ serie WRITE set_serie NOTIFY serieChanged)
    Q_PROPERTY(Trace* trace READ trace WRITE set_trace NOTIFY traceChanged)
    Q_PROPERTY(bool isDirty READ isDirty NOTIFY isDirtyChanged)
    Q_PROPERTY(bool isMissed READ isMissed CONSTANT)
    Q_PROPERTY(qlonglong timer READ timer CONSTANT)
    Q_PROPERTY(QDateTime dateTime READ dateTime CONSTANT)
    Q_PROPERTY(ushort offset READ offset CONSTANT)
    Q_PROPERTY(double angle READ angle CONSTANT)
    Q_PROPERTY(int serieIndex READ serieIndex CONSTANT)
    Q_PROPERTY(int indexInSerie READ indexInSerie NOTIFY indexChanged)
    Q_PROPERTY(int indexInSession READ indexInSession NOTIFY indexChanged)
    Q_PROPERTY(QPointF breach READ breach NOTIFY breachChanged)
    Q_PROPERTY(int breachDirection READ breachDirection NOTIFY breachChanged)
    Q_PROPERTY(double result READ result NOTIFY resultChanged)
    Q_PROPERTY(double speed READ speed NOTIFY statChanged)
    Q_PROPERTY(double speedX READ speedX NOTIFY statChanged)
    Q_PROPERTY(double speedY READ speedY NOTIFY statChanged)
    Q_PROPERTY(double speed250ms READ speed250ms NOTIFY statChanged)
    Q_PROPERTY(QPointF averageAimingPoint READ averageAimingPoint NOTIFY statChanged)
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY statChanged)
    Q_PROPERTY(int holdInside6aap READ holdInside6aap NOTIFY statChanged)
    Q_PROPERTY(int holdInside9aap READ holdInside9aap NOTIFY statChanged)
    Q_PROPERTY(int holdInside10 READ holdInside10 NOTIFY statChanged)
    Q_PROPERTY(int holdInside10p5 READ holdInside10p5 NOTIFY statChanged)
    Q_PROPERTY(int holdInside10aap READ holdInside10aap NOTIFY statChanged)
    Q_PROPERTY(int holdInside10p5aap READ holdInside10p5aap NOTIFY statChanged)
    Q_PROPERTY(double distanceBreachFromAAP READ distanceBreachFromAAP NOTIFY distanceBreachFromAAPChanged)
    Q_PROPERTY(qlonglong aimingTime READ aimingTime NOTIFY aimingTimeChanged)

public:
    Shot(Trace* trace, int serieIndex, Serie* serie, int offset, bool missed, double phase);
    ~Shot() override;

    Session* session() const;
    Serie* serie() const;
    Trace* trace() const;
    bool isDirty() const { return m_isDirty; }
    void setDirtyFlag(bool dirty) { m_isDirty = dirty; }
    bool isMissed() const { return m_isMissed; }
    qint64 timer() const { return m_timer; }
    QDateTime dateTime() const;
    ushort offset() const { return ushort(m_offset); }
    double phase() const { return m_phase; }
    // A measured phase lies within 0 to 1 (NaN is no phase); a stored or read value outside makes
    // the breach infinite or undefined, so the file that holds it is refused as damaged.
    static bool isMeasuredPhase(double phase) { return phase >= 0.0 && phase <= 1.0; }
    double angle() const { return m_angle; }
    int serieIndex() const;
    int indexInSerie() const;
    int indexInSession() const;
    qint64 aimingTime() const { return m_aimingTime; }

    qint64 storageId() const { return m_storageId; }
    void setStorageId(qint64 id) { m_storageId = id; }
    qint64 pendingStorageId() const { return m_pendingStorageId; }
    void setPendingStorageId(qint64 id) { m_pendingStorageId = id; }

    QPointF breach();
    double result();
    // 1 (up) to 8 clockwise in 45° sectors, 0 for a best decimal score; also 0 for a shot
    // created as missed and for a breach that is not a number, which have no direction.
    int breachDirection();

    double speed();
    double speedX();
    double speedY();
    double speed250ms();
    QPointF averageAimingPoint();
    QRectF bounds();
    double distanceBreachFromAAP();
    int holdInside6aap();
    int holdInside9aap();
    int holdInside10();
    int holdInside10p5();
    int holdInside10aap();
    int holdInside10p5aap();

    Q_INVOKABLE Shot* previous() const;
    Q_INVOKABLE Shot* next() const;
    Q_INVOKABLE Shot* previousInSerie() const;
    Q_INVOKABLE Shot* nextInSerie() const;
    qint64 timeSincePrevShotOrSerieStart() const;
    int pulse() const;

    QHash<QString, QVariant> values() const { return m_values; }
    // Installs a loaded values hash without marking the shot dirty.
    void installValues(const QHash<QString, QVariant>& values) { m_values = values; }
    void setValue(const QString& key, const QVariant& value);
    void _setDirty() { m_isDirty = true; }

    void _checkRecalcStat();
    void _checkRecalcHold();
    // True when every cache holds a finished computation, so that reading the values again
    // gives the same numbers until changeStamp() moves.
    bool _cachesSettled() const { return m_breachValid && m_resultValid && m_statValid && m_holdValid; }
    // Moves whenever a value cached by any shot may have changed (an invalidation, a shot made
    // or destroyed, a lost trace or session); summaries compare it to skip repeated walks.
    static quint64 changeStamp();

public slots:
    void set_session(Session* session);
    void set_serie(Serie* serie);
    void set_trace(Trace* trace);
    void sessionDestroyed();
    void serieDestroyed();
    void traceDestroyed();

signals:
    void sessionPreChanged(Session* session);
    void sessionChanged(Session* session);
    void seriePreChanged(Serie* serie);
    void serieChanged(Serie* serie);
    void tracePreChanged(Trace* trace);
    void traceChanged(Trace* trace);
    void isDirtyChanged();
    void indexChanged();
    void breachChanged();
    void resultChanged();
    void statChanged();
    void distanceBreachFromAAPChanged();
    void aimingTimeChanged(qlonglong aimingTime);

private:
    static void _touch();
    bool _statInputsKept() const;
    bool _holdInputsKept() const;
    void _samplesChanged();
    void _FChanged();
    void _controlIntervalChanged();

    QPointer<Session> m_session;
    QPointer<Serie> m_serie;
    QPointer<Trace> m_trace;
    qint64 m_aimingTime = 0;
    qint64 m_storageId = 0;
    qint64 m_pendingStorageId = 0;
    bool m_isDirty = false;
    bool m_isMissed;
    int m_offset;
    qint64 m_timer = 0;
    double m_phase;
    double m_angle;
    QHash<QString, QVariant> m_values;

    bool m_breachValid;
    QPointF m_breach;
    bool m_resultValid;
    double m_result;

    bool m_statValid = false;
    // What the statistics were computed from. A window that reached the shot's display point
    // keeps its value while samples are appended after it: display points are only ever added
    // until the trace's display generation moves.
    bool m_statComplete = false;
    quint32 m_statGeneration = 0;
    int m_statSampleRate = 0;
    int m_statResampleRate = 0;
    double m_statInterval = 0;
    double m_pathLength;
    double m_pathLengthX;
    double m_pathLengthY;
    double m_pathLength250ms;
    QPointF m_averageAimingPoint;
    QRectF m_bounds;

    bool m_holdValid = false;
    int m_hold[6] = {};
    // The settings the hold counts depend on besides the statistics window.
    int m_holdF = 0;
    QPointer<QObject> m_holdTarget;
    QVector<qreal> m_holdRings;
    double m_holdCaliber = 0;
};
