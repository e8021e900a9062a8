/*
 * Holds one aiming segment's samples, the shots fired in it and a cache of display points derived
 * from those samples. Each appended sample moves the end time and adds to a pending count.
 * samplesDisplay runs only the pending tail through per-axis resamplers (when the sample and
 * display rates differ) and per-axis low-pass filters, appending to the cache. Changes to the
 * filter, the rate or the trimming empty the cache and set up a replay from sample 0 on the next
 * display update. Shots created here go into the trace's, the session's and a serie's shot lists.
 */
#include "records/trace.h"

#include "hardware/filters.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/sessionstore.h"
#include "records/shot.h"
#include "targets/property.h"

Trace::Trace(Session* session, qint64 timerStart)
    : QObject(nullptr)
{
    m_shots = new QQmlObjectListModel<Shot>(this);
    m_filterX = new ChebFilter(this, ChebFilter::LowPass, 0.5, 0.5, 2, false);
    m_filterY = new ChebFilter(this, ChebFilter::LowPass, 0.5, 0.5, 2, false);
    m_timerEnd = timerStart;
    set_session(session);
    // A start of -1 stays unknown until the first appended sample that carries a timer sets it.
    if (timerStart != -1) {
        m_timerStart = timerStart;
        emit timerStartChanged(m_timerStart);
    }
    // Every change of the enter time recomputes the whole seconds since enter.
    connect(this, &Trace::timerEnterChanged, this, &Trace::_applySecondsRule);
}

Trace::~Trace()
{
    // The shots go with the trace at once: a deferred delete of each would only be searched for
    // among the posted events again as the shot dies with its list.
    if (m_shots)
        m_shots->clearAndDelete();
}

void Trace::set_session(Session* session)
{
    kq::assignObject(
        this, m_session, session, &Trace::sessionPreChanged, &Trace::sessionChanged, &Trace::sessionDestroyed);
}

void Trace::sessionDestroyed()
{
    m_session = nullptr;
    emit sessionChanged(nullptr);
}

ushort Trace::_sampleRate() const
{
    return m_session ? m_session->sampleRate() : 0;
}

ushort Trace::_resampleRate() const
{
    return m_session ? m_session->resampleRate() : 0;
}

qint64 Trace::offsetToMs(qint64 index) const
{
    // Truncated toward zero as the stored times are; a session without a rate has no time axis.
    const ushort rate = _sampleRate();
    // Example: index 250 at 500 Hz gives 500 ms, and index 1 at 3 Hz gives 333 ms.
    return rate ? index * 1000 / rate : 0;
}

void Trace::_updateTimerEnd()
{
    // Example: 1000 samples at 500 Hz from a start of 10000 give an end of 12000.
    m_timerEnd = m_timerStart + offsetToMs(m_samples.size());
}

void Trace::_applySecondsRule()
{
    // Without a known enter time, or with an end before it, the previous count is kept. Example:
    // end 12500 and enter 10000 give 2.
    if (m_timerEnter >= 0 && m_timerEnd >= m_timerEnter) {
        if (kq::assign(m_secondsSinceEnter, int((m_timerEnd - m_timerEnter) / 1000)))
            emit secondsSinceEnterChanged(m_secondsSinceEnter);
    }
}

void Trace::update_timerEnter(qint64 timer)
{
    if (kq::assign(m_timerEnter, timer))
        emit timerEnterChanged(m_timerEnter);
}

void Trace::update_readOnly(bool readOnly)
{
    if (kq::assign(m_readOnly, readOnly))
        emit readOnlyChanged(m_readOnly);
}

void Trace::setDirtyFlag(bool dirty)
{
    if (kq::assign(m_isDirty, dirty))
        emit isDirtyChanged();
}

void Trace::installSamples(const QVector<Sample>& samples)
{
    m_samples = samples;
    m_pendingCount = m_samples.size();
    ++m_displayGeneration;
    _updateTimerEnd();
}

void Trace::setPendingCount(int count)
{
    m_pendingCount = qBound(0, count, m_samples.size());
    ++m_displayGeneration;
}

void Trace::appendSample(qint64 timer, const Sample& sample)
{
    // Only a trace that already has a storage id is marked dirty by new samples.
    if (m_storageId != 0)
        setDirtyFlag(true);
    if (m_timerStart == -1 && timer != -1) {
        m_timerStart = timer;
        emit timerStartChanged(m_timerStart);
    }
    m_samples.append(sample);
    ++m_pendingCount;
    _updateTimerEnd();
    emit samplesChanged();
    _applySecondsRule();
    // The first sample that carries a trigger value marks the session as having trigger data;
    // later samples find it already set.
    if (sample.trigger() >= 0 && m_session && !m_session->triggerDataAvailable())
        m_session->update_triggerDataAvailable(true);
}

void Trace::_feed(Resampler* rx, Resampler* ry, int from, int to)
{
    // A resampler may give zero, one or several outputs per input. Only as many points as the
    // shorter axis produced are kept, so X and Y stay paired.
    QVarLengthArray<double, 8> xs;
    QVarLengthArray<double, 8> ys;
    for (int i = from; i < to; ++i) {
        const Sample& s = m_samples.at(i);
        xs.clear();
        ys.clear();
        rx->feed(s.x(), xs);
        ry->feed(s.y(), ys);
        const int n = std::min(xs.size(), ys.size());
        for (int j = 0; j < n; ++j)
            m_displayPoints.append(QPointF(m_filterX->next(xs.at(j)), m_filterY->next(ys.at(j))));
    }
}

// An exact reserve on every update of a live trace would copy the whole cache each time: the
// capacity grows geometrically instead.
void Trace::_reserveDisplay(int more)
{
    // Example: 1000 points, a capacity of 1024 and 100 more needed reserve 2048.
    const int needed = m_displayPoints.size() + more;
    if (needed > m_displayPoints.capacity())
        m_displayPoints.reserve(std::max(needed, 2 * m_displayPoints.capacity()));
}

QVector<QPointF> Trace::samplesDisplay()
{
    const int n = m_samples.size();
    if (n == 0)
        return m_displayPoints;
    // The pending samples are always the last p of the vector.
    int p = std::min(m_pendingCount, n);
    // After a reset that had no resamplers to replay, the whole vector is processed rather than
    // only the newly appended tail.
    if (p > 0 && m_rebuildPending && m_displayPoints.isEmpty())
        p = n;
    m_rebuildPending = false;
    const ushort S = _sampleRate();
    const ushort R = _resampleRate();
    if (p > 0) {
        if (S == R) {
            _reserveDisplay(p);
            for (int i = n - p; i < n; ++i) {
                const Sample& s = m_samples.at(i);
                m_displayPoints.append(QPointF(m_filterX->next(s.x()), m_filterY->next(s.y())));
            }
        } else {
            // The resamplers are created on first use and kept, so their state carries over from
            // one incremental update to the next.
            if (!m_resamplerX) {
                m_resamplerX = new Resampler(this, 1000.0 / R, 1000.0 / S);
                m_resamplerY = new Resampler(this, 1000.0 / R, 1000.0 / S);
            }
            // The reserve estimates the output count, for example 100 samples from 1000 Hz to 60
            // Hz reserve 8. A zero rate skips the estimate to avoid dividing by zero.
            if (S > 0)
                _reserveDisplay(int(qint64(p) * R / S) + 2);
            _feed(m_resamplerX, m_resamplerY, n - p, n);
        }
    } else if (m_displayPoints.isEmpty()) {
        if (S != R) {
            Resampler rx(nullptr, 1000.0 / R, 1000.0 / S);
            Resampler ry(nullptr, 1000.0 / R, 1000.0 / S);
            m_filterX->reset();
            m_filterY->reset();
            _feed(&rx, &ry, 0, n);
        } else {
            m_displayPoints.reserve(n);
            for (const Sample& s : qAsConst(m_samples))
                m_displayPoints.append(QPointF(m_filterX->next(s.x()), m_filterY->next(s.y())));
        }
    }
    // Every sample has now been through the pipeline, so the next call adds only samples appended
    // after this one.
    m_pendingCount = 0;
    return m_displayPoints;
}

void Trace::resetResampler()
{
    m_displayPoints.resize(0);
    m_filterX->reset();
    m_filterY->reset();
    ++m_displayGeneration;
    // Persistent resamplers are restarted and every sample is queued again. Without them, the
    // rebuild flag sends the next update down the full-rebuild path.
    if (m_resamplerX) {
        m_resamplerX->restart();
        m_resamplerY->restart();
        m_pendingCount = m_samples.size();
        m_rebuildPending = false;
    } else {
        m_pendingCount = 0;
        m_rebuildPending = true;
    }
}

void Trace::setXYCutoffFrequency(double cutoff)
{
    if (cutoff == m_filterX->cutoffFrequency())
        return;
    m_filterX->setCutoffFrequency(cutoff);
    m_filterY->setCutoffFrequency(cutoff);
    resetResampler();
    emit samplesChanged();
}

void Trace::updateResampleRate()
{
    // The reset runs while the old resamplers still exist, so every sample is left pending.
    // Deleting the resamplers afterwards makes the next update create new ones at the current rate
    // and replay everything.
    resetResampler();
    if (m_resamplerX) {
        delete m_resamplerX;
        delete m_resamplerY;
        m_resamplerX = m_resamplerY = nullptr;
    }
    emit samplesChanged();
}

void Trace::trim(int head, int tail)
{
    // Empty trims, negative counts and trims longer than the trace are ignored.
    if ((head == 0 && tail == 0) || head < 0 || tail < 0 || qint64(head) + tail > m_samples.size())
        return;
    // The tail goes first, so its index is still taken from the untrimmed vector.
    m_samples.remove(m_samples.size() - tail, tail);
    m_samples.remove(0, head);
    if (head > 0) {
        const qint64 start = m_timerStart + offsetToMs(head);
        if (kq::assign(m_timerStart, start))
            emit timerStartChanged(m_timerStart);
    }
    _updateTimerEnd();
    // An enter time beyond the shortened end is pulled back to the end.
    if (m_timerEnter >= 0 && m_timerEnter > m_timerEnd) {
        m_timerEnter = m_timerEnd;
        emit timerEnterChanged(m_timerEnter);
    }
    _applySecondsRule();
    resetResampler();
    if (m_storageId != 0 && !m_isDirty)
        setDirtyFlag(true);
    emit samplesChanged();
}

void Trace::setValue(const QString& key, const QVariant& value)
{
    // A null value removes the key. Removing an absent key, or storing an unchanged value, leaves
    // the dirty flag alone.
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
    setDirtyFlag(true);
}

void Trace::_cleanup()
{
    if (m_shots)
        m_shots->clear();
}

Shot* Trace::appendShot(ushort serieIndex, int offset, bool missed, double phase)
{
    Session* session = m_session.data();
    // A negative offset means the last sample; an empty trace then gives -1 and the shot is
    // refused.
    if (offset < 0)
        offset = m_samples.size() - 1;
    // A shot is read at its sample (time, angle, breach); an offset outside the samples would
    // be read out of range, so such a shot is refused.
    if (!session || offset < 0 || offset >= m_samples.size() || offset > 0xFFFF)
        return nullptr;
    QQmlObjectListModel<Serie>* series = session->series();
    // Any missing series up to serieIndex are appended, each numbered by its position in the list.
    while (int(serieIndex) >= series->count())
        series->append(new Serie(session, series->count()));
    Serie* serie = series->last();
    Shot* shot = new Shot(this, serieIndex, serie, quint16(offset), missed, phase);
    m_shots->append(shot);
    session->shots()->append(shot);
    if (serie)
        serie->shots()->append(shot);
    session->markDirty();
    session->update_isEmpty(false);
    // The first shot of a session has the storage update its counts.
    if (session->shots()->count() == 1 && session->storage())
        session->storage()->_updateCounts();
    return shot;
}

Session* Trace::session() const
{
    return m_session.data();
}

#include "moc_trace.cpp"
