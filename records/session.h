#pragma once

#include "models/qmlobjectlistmodel.h"
#include "records/sessionstore.h"
#include "records/values.h"

#include <QByteArray>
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
class Shooter;
class Shot;
class StatShots;
class TargetDescriptor;
class Trace;

// One training session of one shooter on one target: its conditions, its traces, series and
// shots, statistics and the bookkeeping of the catalogue and the database. The property order is
// part of the interface: object lists turn it into role numbers.
class Session : public QObject {
    Q_OBJECT
    Q_PROPERTY(SessionStore* storage READ storage WRITE set_storage NOTIFY storageChanged)
    Q_PROPERTY(bool checked READ checked WRITE set_checked RESET reset_checked NOTIFY checkedChanged)
    Q_PROPERTY(bool live READ live NOTIFY liveChanged)
    Q_PROPERTY(QString uuid READ uuid NOTIFY uuidChanged)
    Q_PROPERTY(TargetDescriptor* targetDescriptor READ targetDescriptor WRITE set_targetDescriptor NOTIFY
            targetDescriptorChanged)
    Q_PROPERTY(QString targetUuid READ targetUuid NOTIFY targetDescriptorChanged)
    Q_PROPERTY(Shooter* shooter READ shooter WRITE set_shooter NOTIFY shooterChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)
    Q_PROPERTY(RealValue caliber READ caliber WRITE set_caliber RESET reset_caliber NOTIFY caliberChanged)
    Q_PROPERTY(RealValue distance READ distance WRITE set_distance RESET reset_distance NOTIFY distanceChanged)
    Q_PROPERTY(Position position READ position WRITE set_position RESET reset_position NOTIFY positionChanged)
    Q_PROPERTY(qlonglong timer READ timer NOTIFY timerChanged)
    Q_PROPERTY(QDateTime dateTime READ dateTime NOTIFY timerChanged)
    Q_PROPERTY(QString comments READ comments WRITE set_comments RESET reset_comments NOTIFY commentsChanged)
    Q_PROPERTY(ushort sampleRate READ sampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(ushort resampleRate READ resampleRate NOTIFY resampleRateChanged)
    Q_PROPERTY(double filterCutoff READ filterCutoff NOTIFY filterCutoffChanged)
    Q_PROPERTY(int F READ F WRITE set_F RESET reset_F NOTIFY FChanged)
    Q_PROPERTY(double controlInterval1Sec READ controlInterval1Sec WRITE set_controlInterval1Sec RESET
            reset_controlInterval1Sec NOTIFY controlInterval1SecChanged)
    Q_PROPERTY(int controlInterval2Sec READ controlInterval2Sec WRITE set_controlInterval2Sec RESET
            reset_controlInterval2Sec NOTIFY controlInterval2SecChanged)
    Q_PROPERTY(bool triggerDataAvailable READ triggerDataAvailable NOTIFY triggerDataAvailableChanged)
    Q_PROPERTY(bool pulseDataAvailable READ pulseDataAvailable NOTIFY pulseDataAvailableChanged)
    Q_PROPERTY(QQmlObjectListModelBase* segments READ segmentsModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* series READ seriesModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* shots READ shotsModel CONSTANT)
    Q_PROPERTY(StatShots* stat READ stat WRITE set_stat NOTIFY statChanged)
    Q_PROPERTY(bool requiresFetchMore READ requiresFetchMore NOTIFY requiresFetchMoreChanged)
    Q_PROPERTY(int summaryShotCount READ summaryShotCount NOTIFY summaryShotCountChanged)
    Q_PROPERTY(QRectF summaryShotsRect READ summaryShotsRect NOTIFY summaryShotsRectChanged)

public:
    enum Position : qint32 {
        PositionUndefined = 0,
        PositionProne = 1,
        PositionKneeling = 2,
        PositionStanding = 3,
    };
    Q_ENUM(Position)

    // When the traces, series and shots lists and the statistics over the shots are made. A
    // stored session that is only listed in the catalogue needs none of them until it is opened;
    // made on first use, they hold the same values as if they had been made at once.
    enum class Lists { AtOnce, OnFirstUse };

    Session(SessionStore* storage, QObject* parent, Lists lists = Lists::AtOnce);
    ~Session() override;

    SessionStore* storage() const { return m_storage.data(); }
    bool checked() const { return m_checked; }
    bool live() const { return m_live; }
    QString uuid() const;
    bool uuidReplaceable() const { return m_uuidReplaceable; }
    TargetDescriptor* targetDescriptor() const;
    QString targetUuid() const;
    Shooter* shooter() const;
    bool isValid() const { return m_isValid; }
    bool isEmpty() const { return m_isEmpty; }
    bool dirty() const { return m_dirty; }
    RealValue caliber() const { return m_caliber; }
    RealValue distance() const { return m_distance; }
    Position position() const { return m_position; }
    qint64 timer() const { return m_timer; }
    QDateTime dateTime() const;
    QString comments() const { return m_comments; }
    ushort sampleRate() const { return m_sampleRate; }
    ushort resampleRate() const { return m_resampleRate; }
    double filterCutoff() const { return m_filterCutoff; }
    int F() const { return m_F; }
    double controlInterval1Sec() const { return m_controlInterval1Sec; }
    int controlInterval2Sec() const { return m_controlInterval2Sec; }
    bool triggerDataAvailable() const { return m_triggerDataAvailable; }
    bool pulseDataAvailable() const;
    QQmlObjectListModel<Trace>* segments() const;
    QQmlObjectListModel<Serie>* series() const;
    QQmlObjectListModel<Shot>* shots() const;
    QQmlObjectListModelBase* segmentsModel() const;
    QQmlObjectListModelBase* seriesModel() const;
    QQmlObjectListModelBase* shotsModel() const;
    StatShots* stat() const;
    bool requiresFetchMore() const { return m_requiresFetchMore; }
    int summaryShotCount() const { return m_summaryShotCount; }
    QRectF summaryShotsRect() const { return m_summaryShotsRect; }

    qint64 storageId() const { return m_storageId; }
    void setStorageId(qint64 id) { m_storageId = id; }
    qint64 pendingStorageId() const { return m_pendingStorageId; }
    void setPendingStorageId(qint64 id) { m_pendingStorageId = id; }
    const QHash<QString, QVariant>& values() const;
    // Installs an already decoded values hash as is; the caller follows with _updateCachedValues().
    // The loader keeps the stored blob instead (installValuesBlob below).
    void installValues(const QHash<QString, QVariant>& values);
    // Reads a stored values blob; a blob that does not read gives an empty hash.
    using ValuesDecoder = QHash<QString, QVariant> (*)(const QByteArray& blob, bool& ok);
    // Keeps a stored values blob as it is until the values or the pulse data are first asked for;
    // they are then what installValues() of the decoded hash and _updateCachedValues() give.
    void installValuesBlob(const QByteArray& blob, ValuesDecoder decode);
    const QVector<qint64>& pulseSamples() const;
    const QVector<quint16>& pulseValues() const { return m_pulseValues; }

    // Read-only properties written by the range, the loader and the converter: each stores the
    // value and notifies on a change.
    void update_live(bool live);
    void update_timer(qint64 timer);
    void update_sampleRate(ushort rate);
    void update_resampleRate(ushort rate);
    void update_filterCutoff(double cutoff);
    void update_triggerDataAvailable(bool available);
    void update_requiresFetchMore(bool requires);
    void update_isEmpty(bool empty);
    void update_summaryShotCount(int count);
    void update_dirty(bool dirty);
    void markDirty() { update_dirty(true); }

    void set_uuid(const QString& text);
    void set_targetUuid(const QString& text);

    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);

    Trace* appendSegment(qint64 timer);
    // Saves and drops the traces and shots; false (and nothing dropped) when the save failed while
    // something was unsaved.
    bool unload();
    // Lets the last traces go, with their shots and the series they leave empty, until their
    // samples and shots reach `budget` (a shot counts as shotWeight samples); true once no trace is
    // left. For a session being let go in pieces, as dropping thousands of shots at once would
    // hold the window: what it held unsaved is not kept, and unload() follows. The summary (shot
    // count and square) stays that of the whole session meanwhile.
    bool releaseLastTraces(int budget, int shotWeight);
    // The session, a trace or a shot holds something its stored rows do not.
    bool hasUnsavedData() const;
    // Empties the lists; their traces and shots are deleted later, or now (as the session goes).
    void _cleanup(bool deleteNow = false);
    Trace* _findSegment(qint64 timer) const;

    QPointF calcBreach(Trace* trace, ushort offset, double phase, int F) const;
    double calcBreachScore(const QPointF& point) const;
    // The calibre in millimetres that scoring uses: the target's forced one, else the session's.
    double scoringCaliberMM() const;

    bool appendPulseSample(qint64 timer);
    quint16 findPulseByTimer(qint64 timer);
    void _updatePulseValues();
    void _updateCachedValues();
    void _updateShotsSummary();
    void _checkValid();

public slots:
    void set_storage(SessionStore* storage);
    void storageDestroyed();
    void set_checked(bool checked);
    void reset_checked() { set_checked(false); }
    void set_targetDescriptor(TargetDescriptor* target);
    void targetDescriptorDestroyed();
    void set_shooter(Shooter* shooter);
    void shooterDestroyed();
    void set_caliber(const RealValue& caliber);
    void reset_caliber() { set_caliber(RealValue()); }
    void set_distance(const RealValue& distance);
    void reset_distance() { set_distance(RealValue()); }
    void set_position(int position);
    void reset_position() { set_position(PositionUndefined); }
    void set_comments(const QString& comments);
    void reset_comments() { set_comments(QString()); }
    void set_F(int F);
    void reset_F() { set_F(0); }
    void set_controlInterval1Sec(double seconds);
    void reset_controlInterval1Sec() { set_controlInterval1Sec(1.0); }
    void set_controlInterval2Sec(int seconds);
    void reset_controlInterval2Sec() { set_controlInterval2Sec(1); }
    void set_stat(StatShots* stat);
    void statDestroyed();
    bool write();

signals:
    // The notifications of the values that the storage's session list shows come first: a sender's
    // table of connections is as long as its highest connected signal, and every one of the
    // thousands of listed sessions has one.
    void uuidChanged();
    void targetDescriptorChanged(TargetDescriptor* target);
    void shooterChanged(Shooter* shooter);
    void timerChanged(qlonglong timer);
    void summaryShotCountChanged(int summaryShotCount);
    void storagePreChanged(SessionStore* storage);
    void storageChanged(SessionStore* storage);
    void checkedChanged(bool checked);
    void liveChanged(bool live);
    void targetDescriptorPreChanged(TargetDescriptor* target);
    void shooterPreChanged(Shooter* shooter);
    void isValidChanged(bool isValid);
    void isEmptyChanged(bool isEmpty);
    void dirtyChanged(bool dirty);
    void caliberChanged(RealValue caliber);
    void distanceChanged(RealValue distance);
    void positionChanged(Session::Position position);
    void commentsChanged(QString comments);
    void sampleRateChanged(ushort sampleRate);
    void resampleRateChanged(ushort resampleRate);
    void filterCutoffChanged(double filterCutoff);
    void FChanged(int F);
    void controlInterval1SecChanged(double controlInterval1Sec);
    void controlInterval2SecChanged(int controlInterval2Sec);
    void triggerDataAvailableChanged(bool triggerDataAvailable);
    void pulseDataAvailableChanged(bool pulseDataAvailable);
    void statPreChanged(StatShots* stat);
    void statChanged(StatShots* stat);
    void requiresFetchMoreChanged(bool requiresFetchMore);
    void summaryShotsRectChanged(QRectF summaryShotsRect);

private:
    void _markDirtyAndCheck();
    double _traceCutoff() const;
    void _update_pulseDataAvailable(bool available);
    // The session's own reactions to its notifications; each runs before anyone else hears the
    // notification.
    void _onTargetDescriptorChanged(TargetDescriptor* target);
    void _onShooterChanged();
    void _ensureLists() const
    {
        if (!m_listsMade)
            const_cast<Session*>(this)->_makeLists();
    }
    void _makeLists();
    void _ensureValues() const
    {
        if (m_valuesDecoder)
            const_cast<Session*>(this)->_decodeValues();
    }
    void _decodeValues();
    bool _readPulseSamples();

    QPointer<SessionStore> m_storage;
    bool m_checked = false;
    bool m_live = false;
    QPointer<TargetDescriptor> m_targetDescriptor;
    QPointer<Shooter> m_shooter;
    bool m_isValid = false;
    bool m_isEmpty = true;
    bool m_dirty = false;
    RealValue m_caliber;
    RealValue m_distance;
    Position m_position = PositionUndefined;
    qint64 m_timer = -1;
    QString m_comments;
    ushort m_sampleRate = 0;
    ushort m_resampleRate = 200;
    double m_filterCutoff = 0.15;
    int m_F = 0;
    double m_controlInterval1Sec = 1.0;
    int m_controlInterval2Sec = 1;
    bool m_triggerDataAvailable = false;
    bool m_pulseDataAvailable = false;
    bool m_listsMade = false;
    bool m_FReactionConnected = false;
    // Before the lists exist: whether the statistics would now hold emptied curves (reset or
    // cleaned up) rather than curves still to be computed; the statistics made later follow it.
    bool m_statCurvesCleared = false;
    QPointer<QQmlObjectListModel<Trace>> m_segments;
    QPointer<QQmlObjectListModel<Serie>> m_series;
    QPointer<QQmlObjectListModel<Shot>> m_shots;
    QPointer<StatShots> m_stat;
    bool m_requiresFetchMore = false;
    int m_summaryShotCount = 0;
    QRectF m_summaryShotsRect;
    // m_summaryReach[i]: the farthest breach coordinate (mm, either axis) among the first i shots,
    // valid for i up to m_summaryRows; a new shot adds one entry, a changed one redoes them from
    // its row on.
    QVector<double> m_summaryReach;
    int m_summaryRows = 0;
    // Traces are being let go (releaseLastTraces) until the lists are emptied or whole again.
    bool m_releasing = false;
    qint64 m_storageId = 0;
    qint64 m_pendingStorageId = 0;
    bool m_uuidReplaceable = true;
    // Empty until first read: a stored session replaces its generated uuid at once, so most are
    // never needed.
    mutable QString m_uuid;
    QHash<QString, QVariant> m_values;
    QByteArray m_valuesBlob;
    ValuesDecoder m_valuesDecoder = nullptr;
    QVector<qint64> m_pulseSamples;
    QVector<quint16> m_pulseValues;
};
