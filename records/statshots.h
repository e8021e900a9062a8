#pragma once

#include "models/qmlobjectlistmodel.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVector>

#include <limits>

class Session;
class Shot;
class Trace;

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
    // The sums and the watch over live traces brought up to date from the first row that
    // changed since they were last taken.
    void _updateSums();
    void _updateGraphs();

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
    // The running totals over the first rows of the list, taken in list order.
    struct Totals {
        double result = 0;
        int resultInt = 0;
        double speed = 0;
        double speed250ms = 0;
        qint64 aimingTime = 0;
        QPointF point { 0, 0 };
        double distance = 0;
        int hold[6] = {};
        int n = 0;
        bool settled = true;
    };
    void _shotsDataChanged(const QModelIndex& topLeft);
    void _shotsRearranged();
    void _rowsChangeFrom(int row);
    void _forgetSums();
    void _store(const Sums& sums);
    void _markCurves();
    // A curve's sums over its first rows, kept between builds while the rows, their traces and
    // the settings it was built with stay as they were: the shot closed last adds its window and
    // the curve is rebuilt from the sums, not from every shot of the session again. The sums
    // still run over the shots in list order, so the curve comes out the same to the last bit.
    struct CurveSums {
        struct Key {
            int sampleRate = 0;
            int resampleRate = 0;
            int before = 0;
            int F = 0;
            bool operator==(const Key& o) const
            {
                return sampleRate == o.sampleRate && resampleRate == o.resampleRate && before == o.before && F == o.F;
            }
        };
        Key key;
        int rows = 0;
        QVector<double> sums;
        QVector<int> counts;
    };
    void _forgetCurveSums(int fromRow);
    template <typename Add> void _addUp(CurveSums& kept, const CurveSums::Key& key, int size, Add add);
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
    // m_totals[i] holds the totals of the first i rows, valid for i up to m_totalRows. A new shot
    // adds one row to them and a changed shot redoes them from its row on, so the shot after
    // thousands costs what the tenth does; the totals are still added up in list order, as a
    // walk over all rows would, and come out the same to the last bit.
    QVector<Totals> m_totals;
    int m_totalRows = 0;
    // Rows already looked at for shots on live traces, and the live traces listened to until
    // they close (an entry gone null is a trace destroyed while live).
    int m_watchedRows = 0;
    QHash<Trace*, QPointer<Trace>> m_liveTraces;
    CurveSums m_timeShiftSums;
    CurveSums m_coordinationSums;
    CurveSums m_speedSums;
    // The sums of the curve being built: the kept ones and the shots on traces still recorded.
    QVector<double> m_buildSums;
    QVector<int> m_buildCounts;
};
