/*
 * Builds a Session from the JSON document that ObsoleteFormatReader produces, checking every field
 * it takes before anything lasting is stored. convert first reads the root's shooter name,
 * calibre, distance, sample rate, target, F and comments. It then walks the aimings in order,
 * skipping sightings and aimings without a visible shot, and turns each remaining one into a
 * read-only trace with its samples and visible shots. Any malformed or out-of-range field returns
 * null, and the unique_ptr deletes the half-built session. Integer fields arrive as decimal text
 * and are parsed by the two helpers below.
 */
#include "storage/obsoleteformatconverter.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"

#include <QJsonArray>
#include <QJsonObject>

#include <limits>
#include <memory>

namespace {

// Timers are milliseconds since the epoch; nothing a session may hold lies after 9999-12-31.
constexpr qint64 maxTimer = 253402300799999LL;
// A shot's offset into its trace is stored in 16 bits.
constexpr qint64 maxShotOffset = 65535;

// Accepts only a JSON string holding a base-10 integer. A JSON number or a missing key fails, and
// so does text that is not such an integer.
bool decimal(const QJsonValue& v, qint64& out)
{
    if (!v.isString())
        return false;
    bool ok = false;
    out = v.toString().toLongLong(&ok, 10);
    return ok;
}

// Same as decimal, but for a 32-bit field: text beyond qint32's range fails rather than wrapping,
// so "4294967296" is rejected.
bool decimal32(const QJsonValue& v, qint32& out)
{
    if (!v.isString())
        return false;
    bool ok = false;
    out = v.toString().toInt(&ok, 10);
    return ok;
}

} // namespace

ObsoleteFormatConverter::ObsoleteFormatConverter(const QJsonDocument& document, QObject* parent)
    : QObject(parent)
    , m_document(document)
{
}

// Every failed check returns null straight away. The session lives in a unique_ptr until release
// at the end, so each of those returns deletes it.
Session* ObsoleteFormatConverter::convert(Storage* storage)
{
    if (!storage)
        return nullptr;

    std::unique_ptr<Session> session(new Session(storage, nullptr));
    const QJsonObject root = m_document.object();

    const QJsonValue name = root.value(QLatin1String("name"));
    if (!name.isString())
        return nullptr;
    // A name that escapedNameString turns into an empty string rejects the document.
    const QString shooterName = storage->escapedNameString(name.toString());
    if (shooterName.isEmpty())
        return nullptr;

    const QJsonValue caliber = root.value(QLatin1String("caliber"));
    const QJsonValue distance = root.value(QLatin1String("distance"));
    if (!caliber.isDouble() || !distance.isDouble())
        return nullptr;
    // Calibre is taken as millimetres and distance as metres, the units of the reader's event
    // table.
    session->set_caliber(RealValue(caliber.toDouble(), RealValue::CALIBER_MMS, 0));
    session->set_distance(RealValue(distance.toDouble(), RealValue::METERS, 0));

    qint32 rate;
    if (!decimal32(root.value(QLatin1String("sample_rate")), rate))
        return nullptr;
    // The rate is cut to its low 16 bits before the switch, so only values whose low half is a
    // listed rate pass; -1, for instance, becomes 65535 and is rejected.
    const ushort sampleRate = ushort(quint32(rate) & 0xFFFF);
    session->update_sampleRate(sampleRate);
    // Only five rates are accepted. 100 keeps the session's defaults; the other four get a filter
    // cutoff of 0.5 and a resample rate equal to the rate itself.
    switch (sampleRate) {
    case 100:
        break; // shown resampled and filtered, as a live session
    case 50:
    case 128:
    case 200:
    case 256:
        session->update_filterCutoff(0.5);
        session->update_resampleRate(sampleRate);
        break;
    default:
        return nullptr;
    }

    const QJsonValue target = root.value(QLatin1String("target"));
    if (!target.isString())
        return nullptr;
    session->set_targetUuid(target.toString());
    // A uuid for which targetDescriptor then yields null rejects the document.
    if (!session->targetDescriptor())
        return nullptr;

    qint32 F;
    if (!decimal32(root.value(QLatin1String("F")), F))
        return nullptr;
    session->set_F(F);

    const QJsonObject attributes = root.value(QLatin1String("attributes")).toObject();
    // Comments are optional: a missing attributes object or _comments key gives an empty string.
    session->set_comments(storage->escapedCommentsString(attributes.value(QLatin1String("_comments")).toString()));

    // The start timer of the last accepted match aiming. Starts must rise strictly, so a repeated
    // or earlier start rejects the document; starting at 0 also rules out a zero or negative first
    // start.
    qint64 previousStart = 0;
    for (const QJsonValue& aimingValue : root.value(QLatin1String("aimings")).toArray()) {
        const QJsonObject aiming = aimingValue.toObject();
        const QJsonObject aimingAttributes = aiming.value(QLatin1String("attributes")).toObject();
        const QJsonValue match = aimingAttributes.value(QLatin1String("match"));
        // Every aiming, sighting or not, must carry a boolean match flag.
        if (!match.isBool())
            return nullptr;
        if (!match.toBool())
            continue; // sighting

        const QJsonArray shots = aiming.value(QLatin1String("shots")).toArray();
        bool anyVisible = false;
        // Each shot's hidden flag must be a boolean, even in an aiming that then turns out to have
        // no visible shot and is skipped without a trace.
        for (const QJsonValue& shot : shots) {
            const QJsonValue hidden = shot.toObject().value(QLatin1String("hidden"));
            if (!hidden.isBool())
                return nullptr;
            anyVisible = anyVisible || !hidden.toBool();
        }
        if (!anyVisible)
            continue;

        const QJsonObject traceObject = aiming.value(QLatin1String("trace")).toObject();
        const QJsonArray xs = traceObject.value(QLatin1String("x")).toArray();
        const QJsonArray ys = traceObject.value(QLatin1String("y")).toArray();
        // Both axes must be present and of equal length. A trace the reader left without x and y
        // rejects the document here.
        if (xs.isEmpty() || xs.size() != ys.size())
            return nullptr;
        const int n = xs.size();

        qint32 first;
        if (!decimal32(traceObject.value(QLatin1String("first_index")), first) || first < 0)
            return nullptr;
        qint64 start, enter;
        if (!decimal(aimingAttributes.value(QLatin1String("timer_start")), start) || start <= previousStart
            || start > maxTimer)
            return nullptr;
        if (!decimal(aimingAttributes.value(QLatin1String("timer_enter")), enter) || enter > maxTimer)
            return nullptr;

        // In 64 bits: a large first index must not wrap into an earlier start.
        const qint64 traceStart = start + qint64(first) * 1000 / sampleRate;
        // For example, a start of 1000000 ms with first index 250 at 100 Hz gives 250 * 1000 / 100
        // = 2500 ms, so the trace starts at 1002500.
        if (traceStart > maxTimer)
            return nullptr;
        Trace* trace = session->appendSegment(traceStart);
        if (!trace)
            return nullptr;

        QVector<Trace::Sample> samples;
        samples.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QJsonValue x = xs.at(i);
            const QJsonValue y = ys.at(i);
            // Each sample must be a JSON number on both axes and is narrowed to float.
            if (!x.isDouble() || !y.isDouble())
                return nullptr;
            samples.append(Trace::Sample(float(x.toDouble()), float(y.toDouble())));
        }
        trace->installSamples(samples);
        // A zero or negative enter timer, which the reader writes for an empty or out-of-range
        // date, leaves the trace's enter time as it was.
        if (enter > 0)
            trace->update_timerEnter(enter); // also brings secondsSinceEnter up to date

        for (const QJsonValue& shotValue : shots) {
            const QJsonObject shot = shotValue.toObject();
            qint64 timer;
            // The timer is parsed before the hidden test, so a hidden shot with a bad timer still
            // rejects the document.
            if (!decimal(shot.value(QLatin1String("timer")), timer))
                return nullptr;
            if (shot.value(QLatin1String("hidden")).toBool())
                continue;
            const QJsonValue missed = shot.value(QLatin1String("missed"));
            if (!missed.isBool())
                return nullptr;
            qint32 index, serie;
            // For example, first 250 and index 262 give offset 12, which must be below the sample
            // count n and at most 65535.
            if (!decimal32(shot.value(QLatin1String("shot_index")), index) || index < 0 || index < first)
                return nullptr;
            // The offset must name one of the trace's samples and fit the stored 16 bits.
            const qint64 offset = qint64(index) - first;
            if (offset >= n || offset > maxShotOffset)
                return nullptr;
            if (!decimal32(shot.value(QLatin1String("serie_index")), serie))
                return nullptr;
            // A missing or non-numeric phase stays NaN. A numeric phase must pass
            // Shot::isMeasuredPhase, or the document is rejected.
            double phase = std::numeric_limits<double>::quiet_NaN();
            const QJsonValue phaseValue
                = shot.value(QLatin1String("attributes")).toObject().value(QLatin1String("_microphone_phase"));
            if (phaseValue.isDouble()) {
                phase = phaseValue.toDouble();
                if (!Shot::isMeasuredPhase(phase))
                    return nullptr;
            }
            // The series number is passed as its low 16 bits. A false return from appendShot
            // rejects the document.
            if (!trace->appendShot(ushort(quint32(serie) & 0xFFFF), int(offset), missed.toBool(), phase))
                return nullptr;
        }
        // previousStart moves on only after the whole aiming has converted.
        trace->update_readOnly(true);
        previousStart = start;
    }

    // A document whose match aimings hold no visible shot at all is rejected.
    if (session->shots()->count() < 1)
        return nullptr;

    // Only a document that converted whole gets its shooter: a rejected file must not leave a
    // new shooter behind in the database.
    session->set_shooter(storage->getShooter(shooterName, true));
    // requiresFetchMore is cleared before the caller takes ownership of the session.
    session->update_requiresFetchMore(false);
    return session.release();
}
