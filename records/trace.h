#pragma once

#include "models/qmlobjectlistmodel.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <limits>

class ChebFilter;
class Resampler;
class Session;
class Shot;

// One continuous aiming segment of a session: the samples taken while the aim was on, at the
// session's sample rate, the shots fired in it, and the display points derived from the samples
// (resampled to the session's display rate and low-pass filtered per axis, incrementally).
class Trace : public QObject {
    Q_OBJECT
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(bool isDirty READ isDirty NOTIFY isDirtyChanged)
    Q_PROPERTY(QQmlObjectListModelBase* shots READ shotsModel CONSTANT)
    Q_PROPERTY(qlonglong timerEnter READ timerEnter NOTIFY timerEnterChanged)
    Q_PROPERTY(qlonglong timerStart READ timerStart NOTIFY timerStartChanged)
    Q_PROPERTY(qlonglong timerEnd READ timerEnd NOTIFY samplesChanged)
    Q_PROPERTY(int secondsSinceEnter READ secondsSinceEnter NOTIFY secondsSinceEnterChanged)
    Q_PROPERTY(int count READ count NOTIFY samplesChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY readOnlyChanged)

public:
    // One sensor sample: the aiming point in target millimetres, the weapon's angle in radians
    // (NaN when absent) and the trigger value (-1 when absent).
    class Sample {
    public:
        Sample() = default;
        Sample(float x, float y)
            : m_x(x)
            , m_y(y)
        {
        }
        Sample(float x, float y, float angle)
            : m_x(x)
            , m_y(y)
            , m_angle(angle)
        {
        }
        Sample(float x, float y, float angle, qint16 trigger)
            : m_x(x)
            , m_y(y)
            , m_angle(angle)
            , m_trigger(trigger)
        {
        }

        float x() const { return m_x; }
        float y() const { return m_y; }
        float angle() const { return m_angle; }
        qint16 trigger() const { return m_trigger; }
        QPointF point() const { return QPointF(m_x, m_y); }

        void setX(float x) { m_x = x; }
        void setY(float y) { m_y = y; }
        void setAngle(float angle) { m_angle = angle; }
        void setTrigger(qint16 trigger) { m_trigger = trigger; }

    private:
        float m_x = std::numeric_limits<float>::quiet_NaN();
        float m_y = std::numeric_limits<float>::quiet_NaN();
        float m_angle = std::numeric_limits<float>::quiet_NaN();
        qint16 m_trigger = -1;
    };

    Trace(Session* session, qint64 timerStart);
    ~Trace() override;

    Session* session() const;
    QQmlObjectListModel<Shot>* shots() const { return m_shots.data(); }
    QQmlObjectListModelBase* shotsModel() const { return m_shots.data(); }
    qint64 timerEnter() const { return m_timerEnter; }
    qint64 timerStart() const { return m_timerStart; }
    qint64 timerEnd() const { return m_timerEnd; }
    int secondsSinceEnter() const { return m_secondsSinceEnter; }
    int count() const { return m_samples.size(); }
    bool readOnly() const { return m_readOnly; }
    bool isDirty() const { return m_isDirty; }

    qint64 storageId() const { return m_storageId; }
    void setStorageId(qint64 id) { m_storageId = id; }
    qint64 pendingStorageId() const { return m_pendingStorageId; }
    void setPendingStorageId(qint64 id) { m_pendingStorageId = id; }

    const QVector<Sample>& samples() const { return m_samples; }
    // Installs a loaded sample vector: the next display update processes all of it.
    void installSamples(const QVector<Sample>& samples);
    int pendingCount() const { return m_pendingCount; }
    void setPendingCount(int count);
    // Changes whenever display points already handed out may be replaced (a reset of the display
    // pipeline, installed samples): appending samples only adds points and keeps it.
    quint32 displayGeneration() const { return m_displayGeneration; }

    const QHash<QString, QVariant>& values() const { return m_values; }
    // Installs a loaded values hash without marking the trace dirty.
    void installValues(const QHash<QString, QVariant>& values) { m_values = values; }
    void setValue(const QString& key, const QVariant& value);

    // Written by the aiming processing, the loader and the converter: store and notify on change.
    void update_timerEnter(qint64 timer);
    void update_readOnly(bool readOnly);

    void appendSample(qint64 timer, const Sample& sample);
    // The display points, brought up to date first; an implicitly shared copy of the cache.
    QVector<QPointF> samplesDisplay();
    void resetResampler();
    void setXYCutoffFrequency(double cutoff);
    void updateResampleRate();
    void trim(int head, int tail);
    void setDirtyFlag(bool dirty);
    void _cleanup();

    // Milliseconds from sample 0 to sample `index` (the rate-0 case gives 0 instead of a crash).
    qint64 offsetToMs(qint64 index) const;

public slots:
    void set_session(Session* session);
    void sessionDestroyed();
    Shot* appendShot(ushort serieIndex, int offset, bool missed, double phase);

signals:
    void sessionPreChanged(Session* session);
    void sessionChanged(Session* session);
    void timerEnterChanged(qlonglong timerEnter);
    void timerStartChanged(qlonglong timerStart);
    void secondsSinceEnterChanged(int secondsSinceEnter);
    void readOnlyChanged(bool readOnly);
    void isDirtyChanged();
    void samplesChanged();

private:
    void _applySecondsRule();
    void _updateTimerEnd();
    void _feed(Resampler* rx, Resampler* ry, int from, int to);
    void _reserveDisplay(int more);
    ushort _sampleRate() const;
    ushort _resampleRate() const;

    QPointer<Session> m_session;
    QPointer<QQmlObjectListModel<Shot>> m_shots;
    qint64 m_timerEnter = -1;
    qint64 m_timerStart = -1;
    int m_secondsSinceEnter = 0;
    bool m_readOnly = false;
    qint64 m_storageId = 0;
    qint64 m_pendingStorageId = 0;
    bool m_isDirty = false;
    QVector<Sample> m_samples;
    QVector<QPointF> m_displayPoints;
    Resampler* m_resamplerX = nullptr;
    Resampler* m_resamplerY = nullptr;
    // Samples still to be run through the display pipeline. Kept as an int and capped at the
    // number of samples: a 16-bit counter would wrap after 65535 samples (a loaded trace of more
    // than about four minutes) and silently drop most of the display points.
    int m_pendingCount = 0;
    // The display cache was emptied without persistent resamplers to replay the samples: the next
    // update must start again from sample 0 even when samples were appended in between, or the
    // display would begin at the first new sample and no longer line up with the samples.
    bool m_rebuildPending = false;
    quint32 m_displayGeneration = 0;
    ChebFilter* m_filterX = nullptr;
    ChebFilter* m_filterY = nullptr;
    qint64 m_timerEnd = -1;
    QHash<QString, QVariant> m_values;
};

Q_DECLARE_METATYPE(Trace::Sample)
