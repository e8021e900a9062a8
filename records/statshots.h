#pragma once

#include "models/qmlobjectlistmodel.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVector>

#include <limits>

class Session;
class Shot;

// Totals and means over a list of shots (a session's or a serie's), and the three curves of the
// aim around the release: time shift, coordination and speed.
class StatShots : public QObject {
    Q_OBJECT
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(QQmlObjectListModelBase* shots READ shotsModel NOTIFY shotsChanged)
    Q_PROPERTY(double result READ result NOTIFY resultChanged)
    Q_PROPERTY(int resultInt READ resultInt NOTIFY resultIntChanged)
    Q_PROPERTY(double averageSpeed READ averageSpeed NOTIFY averageSpeedChanged)
    Q_PROPERTY(double averageSpeed250ms READ averageSpeed250ms NOTIFY averageSpeed250msChanged)
    Q_PROPERTY(qlonglong averageAimingTimeMs READ averageAimingTimeMs NOTIFY averageAimingTimeMsChanged)
    Q_PROPERTY(QPointF averageShotPoint READ averageShotPoint NOTIFY averageShotPointChanged)
    Q_PROPERTY(double averageDistanceBreachFromAAP READ averageDistanceBreachFromAAP NOTIFY
            averageDistanceBreachFromAAPChanged)
    Q_PROPERTY(int averageHoldInside6aap READ averageHoldInside6aap NOTIFY averageHoldInside6aapChanged)
    Q_PROPERTY(int averageHoldInside9aap READ averageHoldInside9aap NOTIFY averageHoldInside9aapChanged)
    Q_PROPERTY(int averageHoldInside10 READ averageHoldInside10 NOTIFY averageHoldInside10Changed)
    Q_PROPERTY(int averageHoldInside10p5 READ averageHoldInside10p5 NOTIFY averageHoldInside10p5Changed)
    Q_PROPERTY(int averageHoldInside10aap READ averageHoldInside10aap NOTIFY averageHoldInside10aapChanged)
    Q_PROPERTY(int averageHoldInside10p5aap READ averageHoldInside10p5aap NOTIFY averageHoldInside10p5aapChanged)
    Q_PROPERTY(QVector<QPointF> coordination READ coordinationCurve NOTIFY curvesChanged)
    Q_PROPERTY(QVector<QPointF> timeShift READ timeShiftCurve NOTIFY curvesChanged)
    Q_PROPERTY(QVector<QPointF> speedCurve READ speedCurve NOTIFY curvesChanged)

public:
    StatShots(QObject* parent, Session* session, QQmlObjectListModel<Shot>* shots);
    ~StatShots() override;

    Session* session() const;
    QQmlObjectListModel<Shot>* shots() const { return m_shots.data(); }
    QQmlObjectListModelBase* shotsModel() const;
    double result() const { return m_result; }
    int resultInt() const { return m_resultInt; }
    double averageSpeed() const { return m_averageSpeed; }
    double averageSpeed250ms() const { return m_averageSpeed250ms; }
    qint64 averageAimingTimeMs() const { return m_averageAimingTimeMs; }
    QPointF averageShotPoint() const { return m_averageShotPoint; }
    double averageDistanceBreachFromAAP() const { return m_averageDistanceBreachFromAAP; }
    int averageHoldInside6aap() const { return m_averageHold[0]; }
    int averageHoldInside9aap() const { return m_averageHold[1]; }
    int averageHoldInside10() const { return m_averageHold[2]; }
    int averageHoldInside10p5() const { return m_averageHold[3]; }
    int averageHoldInside10aap() const { return m_averageHold[4]; }
    int averageHoldInside10p5aap() const { return m_averageHold[5]; }

    QVector<QPointF> coordinationCurve();
    QVector<QPointF> timeShiftCurve();
    QVector<QPointF> speedCurve();

    // Curve grid for a rate: number of points and the index of time 0.
    static int gridSize(int rate, int controlInterval2Sec);

    void reset();
    void _cleanup();

public slots:
    void set_session(Session* session);
    void sessionDestroyed();
    void set_shots(QQmlObjectListModel<Shot>* shots);
    void shotsDestroyed();
    void _recalcSums();
    void _recalcGraphs();
    void _segmentReadonlyChanged();

signals:
    void sessionPreChanged(Session* session);
    void sessionChanged(Session* session);
    void shotsPreChanged(QQmlObjectListModelBase* shots);
    void shotsChanged(QQmlObjectListModelBase* shots);
    void resultChanged(double result);
    void resultIntChanged(int resultInt);
    void averageSpeedChanged(double averageSpeed);
    void averageSpeed250msChanged(double averageSpeed250ms);
    void averageAimingTimeMsChanged(qlonglong averageAimingTimeMs);
    void averageShotPointChanged(QPointF averageShotPoint);
    void averageDistanceBreachFromAAPChanged(double averageDistanceBreachFromAAP);
    void averageHoldInside6aapChanged(int value);
    void averageHoldInside9aapChanged(int value);
    void averageHoldInside10Changed(int value);
    void averageHoldInside10p5Changed(int value);
    void averageHoldInside10aapChanged(int value);
    void averageHoldInside10p5aapChanged(int value);
    void curvesChanged();

private:
    struct Sums {
        double result;
        int resultInt;
        double averageSpeed;
        double averageSpeed250ms;
        qint64 averageAimingTimeMs;
        QPointF averageShotPoint;
        double averageDistanceBreachFromAAP;
        int averageHold[6];
    };
    void _shotsDataChanged();
    void _shotsRearranged();
    void _store(const Sums& sums);
    void _markCurves();
    QVector<QPointF> _buildTimeShift();
    QVector<QPointF> _buildCoordination();
    QVector<QPointF> _buildSpeed();

    QPointer<Session> m_session;
    QPointer<QQmlObjectListModel<Shot>> m_shots;
    double m_result = 0;
    int m_resultInt = 0;
    double m_averageSpeed = std::numeric_limits<double>::quiet_NaN();
    double m_averageSpeed250ms = std::numeric_limits<double>::quiet_NaN();
    qint64 m_averageAimingTimeMs = 0;
    QPointF m_averageShotPoint { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN() };
    double m_averageDistanceBreachFromAAP = std::numeric_limits<double>::quiet_NaN();
    int m_averageHold[6] = {};
    QVector<QPointF> m_coordination;
    QVector<QPointF> m_timeShift;
    QVector<QPointF> m_speedCurve;
    bool m_coordinationDirty = true;
    bool m_timeShiftDirty = true;
    bool m_speedCurveDirty = true;
    // The sums were taken at this shot change stamp from shots whose caches were all settled;
    // a data change of the list that finds the stamp unmoved has nothing new to add up.
    quint64 m_sumsStamp = 0;
    bool m_sumsSettled = false;
};
