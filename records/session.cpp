#include "records/session.h"

#include "records/serie.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString PulseSamplesKey = QStringLiteral("_pulse_samples");
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A random (version 4) uuid from the process's securely seeded generator; QUuid::createUuid asks
// the kernel for each one.
QString newUuidText()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    QByteArray bytes(reinterpret_cast<const char*>(words), sizeof(words));
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString().toUpper();
}

// The object-property rule of kq::assignObject, with the session's own reaction to the change run
// before the change notification reaches anyone else. The object's destroyed() is connected to
// the slot by method index: a connection to a member function pointer also allocates a slot
// object, for every listed session and each of its three object properties.
template <typename T, typename Pre, typename Changed, typename React>
void assignObjectAndReact(
    Session* session, QPointer<T>& member, T* value, Pre pre, Changed changed, int destroyedSlot, React react)
{
    if (member.data() == value)
        return;
    if (T* old = member.data()) {
        QObject::disconnect(old, nullptr, session, nullptr);
        emit(session->*pre)(old);
    }
    member = value;
    if (value) {
        static const int destroyedSignal = QObject::staticMetaObject.indexOfSignal("destroyed(QObject*)");
        QMetaObject::connect(value, destroyedSignal, session, destroyedSlot);
    }
    react();
    emit(session->*changed)(value);
}

int sessionSlot(const char* signature)
{
    return Session::staticMetaObject.indexOfSlot(signature);
}

} // namespace

Session::Session(SessionStore* storage, QObject* parent, Lists lists)
    : QObject(parent)
{
    if (lists == Lists::AtOnce) {
        _makeLists();
        // The statistics made just now hear a new F first, and the session's reaction follows.
        connect(this, &Session::FChanged, this, &Session::_markDirtyAndCheck);
        m_FReactionConnected = true;
    }
    set_storage(storage);
    // Otherwise the session reacts to its own notifications in the setters, just before they
    // notify, as the first receiver would: a dozen connections of each session to itself cost
    // more than all the rest of a stored session that is only listed.
}

void Session::_makeLists()
{
    m_listsMade = true;
    m_segments = new QQmlObjectListModel<Trace>(this);
    m_series = new QQmlObjectListModel<Serie>(this);
    m_shots = new QQmlObjectListModel<Shot>(this);
    m_stat = new StatShots(this, this, m_shots.data());
    connect(m_stat.data(), &QObject::destroyed, this, &Session::statDestroyed);
    if (m_statCurvesCleared)
        m_stat->reset();
    // Rows about to change are announced before the count moves, so the summary knows from which
    // shot on it must look again.
    auto changeFrom = [this](int row) { m_summaryRows = std::min(m_summaryRows, std::max(row, 0)); };
    connect(m_shots.data(), &QAbstractItemModel::rowsAboutToBeInserted, this,
        [changeFrom](const QModelIndex&, int first, int) { changeFrom(first); });
    connect(m_shots.data(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [changeFrom](const QModelIndex&, int first, int) { changeFrom(first); });
    connect(m_shots.data(), &QAbstractItemModel::rowsAboutToBeMoved, this,
        [changeFrom](
            const QModelIndex&, int first, int, const QModelIndex&, int to) { changeFrom(std::min(first, to)); });
    connect(m_shots.data(), &QAbstractItemModel::modelAboutToBeReset, this, [changeFrom] { changeFrom(0); });
    connect(m_shots.data(), &QAbstractItemModel::layoutAboutToBeChanged, this, [changeFrom] { changeFrom(0); });
    connect(m_shots.data(), &QQmlObjectListModelBase::countChanged, this, &Session::_updateShotsSummary);
    connect(m_shots.data(), &QAbstractItemModel::dataChanged, this, [this, changeFrom](const QModelIndex& topLeft) {
        changeFrom(topLeft.isValid() ? topLeft.row() : 0);
        _updateShotsSummary();
    });
}

Session::~Session()
{
    // The traces, and their shots with them, go at once: each deferred delete would be searched for
    // among the posted events again as its object dies with its list.
    _cleanup(true);
}

QString Session::uuid() const
{
    if (m_uuid.isEmpty())
        m_uuid = newUuidText();
    return m_uuid;
}

QQmlObjectListModel<Trace>* Session::segments() const
{
    _ensureLists();
    return m_segments.data();
}
QQmlObjectListModel<Serie>* Session::series() const
{
    _ensureLists();
    return m_series.data();
}
QQmlObjectListModel<Shot>* Session::shots() const
{
    _ensureLists();
    return m_shots.data();
}
QQmlObjectListModelBase* Session::segmentsModel() const
{
    return segments();
}
QQmlObjectListModelBase* Session::seriesModel() const
{
    return series();
}
QQmlObjectListModelBase* Session::shotsModel() const
{
    return shots();
}

QString Session::targetUuid() const
{
    return m_targetDescriptor ? m_targetDescriptor->uuid() : QString();
}

QDateTime Session::dateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_timer);
}

double Session::_traceCutoff() const
{
    // The filter design needs a cutoff above 0 and at most half the rate: a cutoff of 0 designs
    // NaN coefficients and turns every display point into NaN. New traces get the same clamped
    // value as the existing ones, so all traces of a session are filtered alike.
    if (m_filterCutoff > 0.5)
        return 0.5;
    return m_filterCutoff > 0.001 ? m_filterCutoff : 0.001;
}

void Session::_markDirtyAndCheck()
{
    markDirty();
    _checkValid();
}

void Session::set_storage(SessionStore* storage)
{
    static const int slot = sessionSlot("storageDestroyed()");
    assignObjectAndReact(this, m_storage, storage, &Session::storagePreChanged, &Session::storageChanged, slot, [] {});
}

void Session::storageDestroyed()
{
    m_storage = nullptr;
    emit storageChanged(nullptr);
}

void Session::set_checked(bool checked)
{
    if (!kq::assign(m_checked, checked))
        return;
    if (m_storage)
        m_storage->_updateCounts();
    emit checkedChanged(m_checked);
}

void Session::set_targetDescriptor(TargetDescriptor* target)
{
    static const int slot = sessionSlot("targetDescriptorDestroyed()");
    assignObjectAndReact(this, m_targetDescriptor, target, &Session::targetDescriptorPreChanged,
        &Session::targetDescriptorChanged, slot, [this, target] { _onTargetDescriptorChanged(target); });
}

void Session::targetDescriptorDestroyed()
{
    m_targetDescriptor = nullptr;
    _onTargetDescriptorChanged(nullptr);
    emit targetDescriptorChanged(nullptr);
}

void Session::_onTargetDescriptorChanged(TargetDescriptor* target)
{
    if (!m_isEmpty && target)
        qCritical("Changing targetDescriptor is not allowed if session is not empty!");
    _markDirtyAndCheck();
}

void Session::set_shooter(Shooter* shooter)
{
    static const int slot = sessionSlot("shooterDestroyed()");
    assignObjectAndReact(this, m_shooter, shooter, &Session::shooterPreChanged, &Session::shooterChanged, slot,
        [this] { _onShooterChanged(); });
}

void Session::shooterDestroyed()
{
    m_shooter = nullptr;
    _onShooterChanged();
    emit shooterChanged(nullptr);
}

void Session::_onShooterChanged()
{
    if (m_storage)
        m_storage->_updateCounts();
    _markDirtyAndCheck();
}

void Session::set_caliber(const RealValue& caliber)
{
    if (!kq::assign(m_caliber, caliber))
        return;
    _markDirtyAndCheck();
    emit caliberChanged(m_caliber);
}

void Session::set_distance(const RealValue& distance)
{
    if (!kq::assign(m_distance, distance))
        return;
    _markDirtyAndCheck();
    emit distanceChanged(m_distance);
}

void Session::set_position(int position)
{
    if (!kq::assign(m_position, Position(position)))
        return;
    _markDirtyAndCheck();
    emit positionChanged(m_position);
}

void Session::set_comments(const QString& comments)
{
    if (!kq::assign(m_comments, comments))
        return;
    _markDirtyAndCheck();
    emit commentsChanged(m_comments);
}

void Session::set_F(int F)
{
    if (!kq::assign(m_F, F))
        return;
    // Statistics made at once would now have curves to compute again.
    if (!m_listsMade)
        m_statCurvesCleared = false;
    if (!m_FReactionConnected)
        _markDirtyAndCheck();
    emit FChanged(m_F);
}

void Session::set_controlInterval1Sec(double seconds)
{
    if (kq::assign(m_controlInterval1Sec, seconds))
        emit controlInterval1SecChanged(m_controlInterval1Sec);
}

void Session::set_controlInterval2Sec(int seconds)
{
    if (!kq::assign(m_controlInterval2Sec, seconds))
        return;
    if (!m_listsMade)
        m_statCurvesCleared = false;
    emit controlInterval2SecChanged(m_controlInterval2Sec);
}

void Session::set_stat(StatShots* stat)
{
    _ensureLists();
    kq::assignObject(this, m_stat, stat, &Session::statPreChanged, &Session::statChanged, &Session::statDestroyed);
}

void Session::statDestroyed()
{
    m_stat = nullptr;
    emit statChanged(nullptr);
}

bool Session::write()
{
    return m_storage ? m_storage->writeSession(this) : false;
}

void Session::update_live(bool live)
{
    if (kq::assign(m_live, live))
        emit liveChanged(m_live);
}

void Session::update_timer(qint64 timer)
{
    if (!kq::assign(m_timer, timer))
        return;
    _checkValid();
    emit timerChanged(m_timer);
}

void Session::update_sampleRate(ushort rate)
{
    if (!kq::assign(m_sampleRate, rate))
        return;
    if (m_segments && !m_segments->isEmpty())
        qCritical("Changing sampleRate is not allowed if session is not empty!");
    _checkValid();
    emit sampleRateChanged(m_sampleRate);
}

void Session::update_resampleRate(ushort rate)
{
    if (!kq::assign(m_resampleRate, rate))
        return;
    for (int i = 0; m_segments && i < m_segments->count(); ++i) {
        if (Trace* trace = m_segments->at(i))
            trace->updateResampleRate();
    }
    emit resampleRateChanged(m_resampleRate);
}

void Session::update_filterCutoff(double cutoff)
{
    if (!kq::assign(m_filterCutoff, cutoff))
        return;
    const double c = _traceCutoff();
    for (int i = 0; m_segments && i < m_segments->count(); ++i) {
        if (Trace* trace = m_segments->at(i))
            trace->setXYCutoffFrequency(c);
    }
    emit filterCutoffChanged(m_filterCutoff);
}

void Session::update_triggerDataAvailable(bool available)
{
    if (!kq::assign(m_triggerDataAvailable, available))
        return;
    markDirty();
    emit triggerDataAvailableChanged(m_triggerDataAvailable);
}

void Session::update_requiresFetchMore(bool requires)
{
    if (!kq::assign(m_requiresFetchMore, requires))
        return;
    if (requires) {
        if (!m_listsMade)
            m_statCurvesCleared = true;
        else if (m_stat)
            m_stat->reset();
    }
    emit requiresFetchMoreChanged(m_requiresFetchMore);
    if (!requires) {
        m_releasing = false;
        _updateShotsSummary();
    }
}

void Session::update_isEmpty(bool empty)
{
    if (kq::assign(m_isEmpty, empty))
        emit isEmptyChanged(m_isEmpty);
}

void Session::update_summaryShotCount(int count)
{
    if (kq::assign(m_summaryShotCount, count))
        emit summaryShotCountChanged(m_summaryShotCount);
}

void Session::update_dirty(bool dirty)
{
    if (kq::assign(m_dirty, dirty))
        emit dirtyChanged(m_dirty);
}

void Session::_update_pulseDataAvailable(bool available)
{
    if (kq::assign(m_pulseDataAvailable, available))
        emit pulseDataAvailableChanged(m_pulseDataAvailable);
}

void Session::_checkValid()
{
    const bool valid = m_targetDescriptor && m_shooter && !std::isnan(m_caliber.value) && !std::isnan(m_distance.value)
        && m_timer > 0 && m_sampleRate != 0;
    if (kq::assign(m_isValid, valid))
        emit isValidChanged(m_isValid);
}

void Session::set_uuid(const QString& text)
{
    if (text == m_uuid || !m_uuidReplaceable || QUuid(text).isNull())
        return;
    m_uuidReplaceable = false;
    m_uuid = text;
    markDirty();
    emit uuidChanged();
}

void Session::set_targetUuid(const QString& text)
{
    if (text == targetUuid() || QUuid(text).isNull())
        return;
    TargetManager* manager = TargetManager::instance();
    set_targetDescriptor(manager ? manager->findByUuid(text) : nullptr);
}

void Session::setValue(const QString& key, const QVariant& value)
{
    _ensureValues();
    if (value.isNull()) {
        if (!m_values.contains(key))
            return;
        m_values.remove(key);
    } else {
        auto it = m_values.constFind(key);
        if (it != m_values.constEnd() && it.value() == value)
            return;
        m_values.insert(key, value);
    }
    markDirty();
}

Trace* Session::appendSegment(qint64 timer)
{
    if (m_timer < 0) {
        if (timer < 0)
            return nullptr;
        update_timer(timer);
    }
    Trace* trace = new Trace(this, timer);
    trace->setXYCutoffFrequency(_traceCutoff());
    segments()->append(trace);
    return trace;
}

bool Session::unload()
{
    // Traces and shots that could not be saved stay in memory: dropping them would lose the
    // session's unsaved part for good. A clean session can still hold new samples or shots.
    if (m_storage && !m_storage->writeSession(this) && hasUnsavedData())
        return false;
    _cleanup();
    update_requiresFetchMore(true);
    return true;
}

namespace {

// Removes the `count` shots of the given traces from a list: as one change when they are its last
// rows, as the traces' shots of a session in order are; the rest of the list is looked through only
// when they are not.
void removeShotsOf(QQmlObjectListModel<Shot>* list, const QSet<const Trace*>& traces, int count)
{
    if (!list)
        return;
    int first = list->count();
    while (first > 0) {
        const Shot* shot = list->at(first - 1);
        if (!shot || !traces.contains(shot->trace()))
            break;
        --first;
    }
    int left = count - (list->count() - first);
    list->removeLast(list->count() - first);
    for (int i = list->count() - 1; i >= 0 && left > 0; --i) {
        const Shot* shot = list->at(i);
        if (shot && traces.contains(shot->trace())) {
            list->remove(i);
            --left;
        }
    }
}

} // namespace

bool Session::releaseLastTraces(int budget, int shotWeight)
{
    if (!m_listsMade || m_segments->isEmpty())
        return true;
    m_releasing = true;
    QSet<const Trace*> traces;
    QHash<Serie*, int> series; // the shots each serie loses
    int shotCount = 0;
    int work = 0;
    int n = 0;
    for (int i = m_segments->count() - 1; i >= 0 && work < budget; --i, ++n) {
        const Trace* trace = m_segments->at(i);
        if (!trace)
            continue;
        traces.insert(trace);
        const QQmlObjectListModel<Shot>* shots = trace->shots();
        for (int k = 0; shots && k < shots->count(); ++k) {
            if (const Shot* shot = shots->at(k)) {
                ++series[shot->serie()];
                ++shotCount;
            }
        }
        work += trace->samples().size() + shotWeight * (shots ? shots->count() : 0);
    }
    removeShotsOf(m_shots.data(), traces, shotCount);
    for (auto it = series.constBegin(); it != series.constEnd(); ++it) {
        if (it.key())
            removeShotsOf(it.key()->shots(), traces, it.value());
    }
    // Series are made by their first shot: the ones left empty are the last ones.
    QVector<QPointer<Serie>> gone;
    for (int i = m_series->count() - 1; i >= 0; --i) {
        Serie* serie = m_series->at(i);
        if (serie && serie->shots()->count() > 0)
            break;
        gone.append(serie);
    }
    m_series->removeLast(gone.size());
    // The list of traces owns them and deletes them later, their shots with them; the series
    // belong to the session.
    m_segments->removeLast(n);
    for (const QPointer<Serie>& serie : gone) {
        if (serie && serie->parent() == this)
            serie->deleteLater();
    }
    return m_segments->isEmpty();
}

bool Session::hasUnsavedData() const
{
    if (m_dirty)
        return true;
    // A row id of 0 means the object was never written; series are stored through their shots.
    auto unsavedShots = [](const QQmlObjectListModel<Shot>* shots) {
        for (int i = 0; shots && i < shots->count(); ++i) {
            const Shot* shot = shots->at(i);
            if (shot && (shot->storageId() == 0 || shot->isDirty()))
                return true;
        }
        return false;
    };
    if (unsavedShots(m_shots.data()))
        return true;
    for (int i = 0; m_segments && i < m_segments->count(); ++i) {
        const Trace* trace = m_segments->at(i);
        if (trace && (trace->storageId() == 0 || trace->isDirty() || unsavedShots(trace->shots())))
            return true;
    }
    return false;
}

void Session::_cleanup(bool deleteNow)
{
    if (!m_listsMade) {
        // Cleaning up empties the statistics' curves.
        m_statCurvesCleared = true;
        return;
    }
    if (m_series) {
        for (int i = 0; i < m_series->count(); ++i) {
            if (Serie* serie = m_series->at(i))
                serie->_cleanup();
        }
        m_series->clear();
    }
    if (m_stat)
        m_stat->_cleanup();
    if (m_shots)
        m_shots->clear();
    if (m_segments && deleteNow) {
        m_segments->clearAndDelete();
    } else if (m_segments) {
        for (int i = 0; i < m_segments->count(); ++i) {
            if (Trace* trace = m_segments->at(i))
                trace->_cleanup();
        }
        m_segments->clear();
    }
    m_releasing = false;
}

Trace* Session::_findSegment(qint64 timer) const
{
    for (int i = 0; m_segments && i < m_segments->count(); ++i) {
        Trace* trace = m_segments->at(i);
        if (trace && trace->timerStart() < timer && timer <= trace->timerEnd())
            return trace;
    }
    return nullptr;
}

QPointF Session::calcBreach(Trace* trace, ushort offset, double phase, int F) const
{
    if (!trace)
        return QPointF(NaN, NaN);
    const QVector<Trace::Sample>& samples = trace->samples();
    // The offset must name a sample: anything else would be read out of range.
    if (offset >= samples.size())
        return QPointF(NaN, NaN);
    if (std::isnan(phase))
        phase = 1;
    const double tau = phase + 1;
    const int S = m_sampleRate;
    const int R = m_resampleRate;

    QPointF p0, p1, p2;
    int r;
    if (S == 128 || S == 200 || S == 256) {
        const int i = offset;
        r = S;
        if (i <= 1)
            return samples.at(i).point();
        p0 = samples.at(i - 2).point();
        p1 = samples.at(i - 1).point();
        p2 = samples.at(i).point();
    } else {
        // A session without a sample rate has no display index for the offset.
        if (S == 0)
            return samples.at(offset).point();
        const QVector<QPointF> display = trace->samplesDisplay();
        const int i = int(qint64(offset) * R / S);
        r = R;
        if (i >= display.size())
            return samples.at(offset).point();
        if (i <= 1)
            return display.at(i);
        p0 = display.at(i - 2);
        p1 = display.at(i - 1);
        p2 = display.at(i);
    }
    // Wide: a stored F of some ten million would overflow an int product and flip the breach.
    const double D = (qint64(F) * r) / 1000.0;
    auto extrapolate = [tau, D](double c0, double c1, double c2) {
        const double b = -1.5 * c0 + 2 * c1 - 0.5 * c2;
        const double a = 0.5 * c0 - c1 + 0.5 * c2;
        return c0 + b * tau + a * tau * tau + (b + 2 * a * tau) * D;
    };
    return QPointF(extrapolate(p0.x(), p1.x(), p2.x()), extrapolate(p0.y(), p1.y(), p2.y()));
}

double Session::scoringCaliberMM() const
{
    if (!m_targetDescriptor)
        return NaN;
    const RealValue forced = m_targetDescriptor->forcedCaliber();
    return std::isnan(forced.value) ? m_caliber.toMM() : forced.toMM();
}

double Session::calcBreachScore(const QPointF& point) const
{
    if (!m_targetDescriptor)
        return NaN;
    return m_targetDescriptor->breachScore(point, scoringCaliberMM());
}

bool Session::appendPulseSample(qint64 timer)
{
    _ensureValues();
    if (m_timer == -1 || timer < m_timer)
        return false;
    const qint64 d = timer - m_timer;
    QVariantList list = m_values.value(PulseSamplesKey, QVariantList()).toList();
    list.append(QVariant::fromValue<qint64>(d));
    m_values.insert(PulseSamplesKey, list);
    m_pulseSamples.append(d);
    markDirty();
    _update_pulseDataAvailable(true);
    return true;
}

void Session::_updateCachedValues()
{
    _ensureValues();
    if (_readPulseSamples())
        _update_pulseDataAvailable(!m_pulseSamples.isEmpty());
}

// Takes the pulse beats from the values; false when the values hold none to take.
bool Session::_readPulseSamples()
{
    auto it = m_values.constFind(PulseSamplesKey);
    if (it == m_values.constEnd() || !it.value().canConvert<QVariantList>())
        return false;
    const QVariantList list = it.value().toList();
    m_pulseSamples.clear();
    for (const QVariant& v : list) {
        bool ok = false;
        const qint64 beat = v.toLongLong(&ok);
        if (!ok) {
            m_pulseSamples.clear();
            break;
        }
        m_pulseSamples.append(beat);
    }
    return true;
}

const QHash<QString, QVariant>& Session::values() const
{
    _ensureValues();
    return m_values;
}

void Session::installValues(const QHash<QString, QVariant>& values)
{
    m_valuesBlob.clear();
    m_valuesDecoder = nullptr;
    m_values = values;
}

void Session::installValuesBlob(const QByteArray& blob, ValuesDecoder decode)
{
    m_values.clear();
    m_valuesBlob = blob;
    m_valuesDecoder = decode;
}

void Session::_decodeValues()
{
    const ValuesDecoder decode = m_valuesDecoder;
    m_valuesDecoder = nullptr;
    bool ok = false;
    m_values = decode(m_valuesBlob, ok);
    m_valuesBlob.clear();
    if (!ok) {
        // Refused whole, so that nothing read from them can fail a later save or export.
        m_values.clear();
        if (m_storage)
            m_storage->_valuesRefused(this);
    }
    // Without a notification: seen from outside, the pulse data have been these since the blob
    // was installed.
    if (_readPulseSamples())
        m_pulseDataAvailable = !m_pulseSamples.isEmpty();
}

const QVector<qint64>& Session::pulseSamples() const
{
    _ensureValues();
    return m_pulseSamples;
}

bool Session::pulseDataAvailable() const
{
    _ensureValues();
    return m_pulseDataAvailable;
}

void Session::_updatePulseValues()
{
    _ensureValues();
    const QVector<qint64>& s = m_pulseSamples;
    while (m_pulseValues.size() < s.size()) {
        const int i = m_pulseValues.size();
        quint16 entry = 0;
        if (i >= 4) {
            const qint64 span = s[i - 1] - s[i - 4];
            if (span > 0) {
                const double m = span / 3.0;
                bool ok = true;
                for (int k = i - 3; k <= i - 1 && ok; ++k) {
                    const qint64 interval = s[k] - s[k - 1];
                    ok = interval >= 200 && interval <= 2000 && std::abs(interval - m) <= m / 2;
                }
                if (ok)
                    entry = quint16(std::lround(180000.0 / span));
            }
        }
        m_pulseValues.append(entry);
    }
}

quint16 Session::findPulseByTimer(qint64 timer)
{
    _ensureValues();
    if (m_timer == -1)
        return 0;
    _updatePulseValues();
    const QVector<qint64>& s = m_pulseSamples;
    if (s.isEmpty())
        return 0;
    const qint64 t = timer - m_timer;
    if (t < s.first() || t > s.last())
        return 0;
    for (int i = 1; i <= s.size() - 2; ++i) {
        if (s[i - 1] <= t && t < s[i])
            return m_pulseValues[i];
    }
    return m_pulseValues.last();
}

void Session::_updateShotsSummary()
{
    // While loading, the catalogue goes on showing the stored summary instead of a count and a
    // square that grow with every shot read; they are taken once the session is whole. Let go in
    // steps, the session keeps them as they were, as it does when unloaded at once.
    if (m_requiresFetchMore || m_releasing || !m_targetDescriptor || !m_shots || m_shots->isEmpty())
        return;
    update_summaryShotCount(m_shots->count());
    const int rows = m_shots->count();
    m_summaryReach.resize(rows + 1);
    for (int i = std::min(m_summaryRows, rows); i < rows; ++i) {
        double reach = m_summaryReach.at(i);
        if (Shot* shot = m_shots->at(i)) {
            const QPointF b = shot->breach();
            reach = std::max({ reach, std::abs(b.x()), std::abs(b.y()) });
        }
        m_summaryReach[i + 1] = reach;
    }
    m_summaryRows = rows;
    double m = m_summaryReach.at(rows);
    if (!std::isnan(m_caliber.value))
        m += m_caliber.toMM() / 2;
    QRectF rect(-m, -m, 2 * m, 2 * m);
    const QVector<qreal> rings = m_targetDescriptor->rings();
    if (rings.size() == 10) {
        for (int k = 8; k >= 0; --k) {
            const double d = rings[k];
            if (!std::isnan(d) && d / 2 >= m) {
                rect = QRectF(-d / 2, -d / 2, d, d);
                break;
            }
        }
    }
    const QRectF& cur = m_summaryShotsRect;
    if (!equal<double>(rect.x(), cur.x()) || !equal<double>(rect.y(), cur.y())
        || !equal<double>(rect.width(), cur.width()) || !equal<double>(rect.height(), cur.height())) {
        m_summaryShotsRect = rect;
        emit summaryShotsRectChanged(m_summaryShotsRect);
    }
}

TargetDescriptor* Session::targetDescriptor() const
{
    return m_targetDescriptor.data();
}
Shooter* Session::shooter() const
{
    return m_shooter.data();
}
StatShots* Session::stat() const
{
    _ensureLists();
    return m_stat.data();
}

#include "moc_session.cpp"
