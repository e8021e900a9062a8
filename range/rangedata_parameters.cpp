// The per-shooter defaults kept in the settings (target, distance, calibre, F, target zoom) and the
// reactions to the session's own parameters.
#include "app/settings.h"
#include "range/rangedata.h"
#include "range/rangeservices.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// "/" and "\" separate groups in settings keys, so a shooter's name cannot stand in a key as it
// is; "%" is escaped first so that the escaped forms of different names never meet.
QString shooterGroup(const QString& name)
{
    // Percent is escaped first so the escapes cannot be confused with real text. For example, a
    // name "a%2F" becomes "a%252F", while "a/" becomes "a%2F", so the two names get different
    // groups.
    QString escaped = name;
    escaped.replace(QLatin1Char('%'), QStringLiteral("%25"));
    escaped.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    escaped.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return QStringLiteral("shooters/") + escaped;
}

// Gives an empty name when there is no session or no shooter; every caller treats an empty name as
// nothing to store or load.
QString shooterName(const Session* session)
{
    const Shooter* shooter = session ? session->shooter() : nullptr;
    return shooter ? shooter->name() : QString();
}

// Matches with RealValue's own equality, so a value counts as listed only when it equals an entry
// exactly.
bool listed(const QVariantList& values, const RealValue& value)
{
    for (const QVariant& v : values) {
        if (v.value<RealValue>() == value)
            return true;
    }
    return false;
}

// The double's bits are copied into a 64-bit integer and written little-endian, so the record
// reads the same on any host. The caller must keep offset + 8 within the record.
void putDouble(QByteArray& record, int offset, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, record.data() + offset);
}

// Reverses putDouble: it reads 8 little-endian bytes at the offset and reinterprets their bits as
// a double.
double getDouble(const QByteArray& record, int offset)
{
    const quint64 bits = qFromLittleEndian<quint64>(record.constData() + offset);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Layout: a marker byte at 0, then three 8-byte doubles holding the zoom at 1 and the centre x and
// y at 9 and 17, which makes 1 + 3 × 8 = 25 bytes.
constexpr int kZoomRecordSize = 25;

} // namespace

// The whole text is hex-encoded from UTF-8, so no character of a uuid or shooter name can reach
// the settings key as a separator.
QString RangeData::_targetZoomKey(const QString& targetUuid, const QString& shooter)
{
    return QStringLiteral("target/")
        + QString::fromLatin1((QStringLiteral("zoom") + targetUuid + shooter).toUtf8().toHex());
}

// With save set, stores the session target's uuid under the shooter's group. Otherwise it reads
// that uuid back and sets the matching target on the session. It returns false when there is no
// shooter name, no target, no stored uuid, no target manager or no target with that uuid.
bool RangeData::_selectedTargetStorage(bool save)
{
    Session* session = m_session.data();
    const QString name = shooterName(session);
    if (name.isEmpty())
        return false;
    const QString key = shooterGroup(name) + QStringLiteral("/defaultTarget");
    if (save) {
        TargetDescriptor* target = session->targetDescriptor();
        if (!target)
            return false;
        Settings::setValue(key, target->uuid());
        return true;
    }
    const QString uuid = Settings::stringValue(key, QString());
    TargetManager* targets = rangeservices::targetManager();
    TargetDescriptor* target = uuid.isEmpty() || !targets ? nullptr : targets->findByUuid(uuid);
    if (!target)
        return false;
    session->set_targetDescriptor(target);
    return true;
}

bool RangeData::_selectedTargetParametersStorage(bool save)
{
    Session* session = m_session.data();
    TargetDescriptor* target = session ? session->targetDescriptor() : nullptr;
    const QString name = shooterName(session);
    if (!target || name.isEmpty())
        return false;
    const QString group = shooterGroup(name) + QLatin1Char('/') + target->uuid() + QLatin1Char('/');
    const QString distanceKey = group + QStringLiteral("distance");
    const QString caliberKey = group + QStringLiteral("caliber");
    if (save) {
        // A load writes into the session; its change signals must not save the values back.
        if (m_storingSelectedTargetParameters)
            return false;
        // A NaN distance or calibre is never written, so a stored pair is always two numbers.
        if (std::isnan(session->distance().value) || std::isnan(session->caliber().value))
            return false;
        Settings::setValue(distanceKey, session->distance().toString());
        Settings::setValue(caliberKey, session->caliber().toString());
        return true;
    }
    const QString distanceText = Settings::stringValue(distanceKey, QString());
    const QString caliberText = Settings::stringValue(caliberKey, QString());
    if (distanceText.isEmpty() || caliberText.isEmpty())
        return false;
    // A stored distance is used only if its text equals one of this target's listed distances, so
    // a value the target no longer offers is dropped.
    RealValue distance;
    bool found = false;
    for (const QVariant& v : target->distances()) {
        const RealValue candidate = v.value<RealValue>();
        if (candidate.toString() == distanceText) {
            distance = candidate;
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    // A calibre that does not parse to a number rejects the whole pair, and the session is left
    // untouched.
    const RealValue caliber = RealValue::fromString(caliberText, true);
    if (std::isnan(caliber.value))
        return false;
    // The flag is raised around both setters so their change handlers' save calls return early.
    // Distance is set before calibre.
    update__storingSelectedTargetParameters(true);
    session->set_distance(distance);
    session->set_caliber(caliber);
    update__storingSelectedTargetParameters(false);
    return true;
}

bool RangeData::_FStorage(bool save)
{
    Session* session = m_session.data();
    TargetDescriptor* target = session ? session->targetDescriptor() : nullptr;
    const QString name = shooterName(session);
    // The key includes the distance text, so a shooter keeps a separate F for each target and
    // distance, and only in practice mode.
    if (m_mode != PracticeMode || !target || std::isnan(session->distance().value) || name.isEmpty())
        return false;
    const QString key = shooterGroup(name) + QLatin1Char('/') + target->uuid() + QLatin1Char('/')
        + session->distance().toString() + QStringLiteral("/F");
    if (save)
        Settings::setValue(key, session->F());
    else
        session->set_F(Settings::boundedValue(key, defaultF(), 0, kq::preferences::maxShotF));
    return true;
}

bool RangeData::_targetZoomStorage(bool save)
{
    Session* session = m_session.data();
    TargetDescriptor* target = session ? session->targetDescriptor() : nullptr;
    const QString name = shooterName(session);
    // Zoom is stored and loaded only for a live session.
    if (!session || !session->live() || !target || name.isEmpty())
        return false;
    const QString key = _targetZoomKey(target->uuid(), name);
    if (save) {
        // Saving needs both the zoom and the centre; if either is invalid, nothing is written and
        // the pending flag is left for storeTargetZoom to clear.
        if (!m_savedTargetZoomLevel.isValid() || !m_savedTargetCenter.isValid())
            return false;
        QByteArray record(kZoomRecordSize, '\0');
        // The first byte is 1 when writing; a load rejects any record whose first byte is
        // something else.
        record[0] = 1;
        const QPointF center = m_savedTargetCenter.toPointF();
        putDouble(record, 1, m_savedTargetZoomLevel.toDouble());
        putDouble(record, 9, center.x());
        putDouble(record, 17, center.y());
        // Stored as hex text, so the setting is 2 × 25 = 50 characters long.
        Settings::setValue(key, QString::fromLatin1(record.toHex()));
        update_saveTargetZoomPending(false);
        return true;
    }
    const QString text = Settings::stringValue(key, QString());
    // The length is checked before decoding, so a short or overlong value never reaches
    // getDouble's fixed offsets.
    if (text.size() != 2 * kZoomRecordSize)
        return false;
    const QByteArray record = QByteArray::fromHex(text.toLatin1());
    if (record.size() != kZoomRecordSize || record.at(0) != 1)
        return false;
    // The target view takes the record as it is: a zoom that is not a positive number, or a centre
    // that is not finite, would leave it without a picture. The view then shows the whole target.
    const double zoom = getDouble(record, 1);
    const QPointF center(getDouble(record, 9), getDouble(record, 17));
    if (!std::isfinite(zoom) || zoom <= 0 || !std::isfinite(center.x()) || !std::isfinite(center.y()))
        return false;
    set_savedTargetZoomLevel(zoom);
    set_savedTargetCenter(center);
    return true;
}

// Debounces zoom saves: the first request starts a 500 ms timer and later requests are ignored
// while it runs. The single store then writes whatever zoom and centre are current at that time.
void RangeData::_scheduleTargetZoomStore()
{
    if (m_saveTargetZoomPending)
        return;
    update_saveTargetZoomPending(true);
    QTimer::singleShot(500, this, [this] { storeTargetZoom(); });
}

void RangeData::storeTargetZoom()
{
    _targetZoomStorage(true);
    // Cleared also when nothing could be stored (no live session, shooter or target yet): a flag
    // left set would keep every later zoom from being scheduled.
    update_saveTargetZoomPending(false);
}

// Returns 0 outside practice mode, without a target, or with a NaN distance. Four targets, matched
// by uuid, have fixed values; other targets fall back to their tags.
int RangeData::defaultF() const
{
    const Session* session = m_session.data();
    const TargetDescriptor* target = session ? session->targetDescriptor() : nullptr;
    if (m_mode != PracticeMode || !target || std::isnan(session->distance().value))
        return 0;
    const QString uuid = target->uuid();
    if (uuid == QLatin1String("{26044802-5B13-48d6-A5F8-BE777C9BED82}"))
        return 35;
    if (uuid == QLatin1String("{EE802967-C378-4ed8-B61A-609EC5061BBD}"))
        return 12;
    if (uuid == QLatin1String("{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}"))
        return 10;
    if (uuid == QLatin1String("{4225AED6-4494-4c42-970C-0733074F462A}"))
        return 40;
    // Tags are matched case-sensitively and "pistol" is checked first, so a target tagged with
    // both gets 10.
    const QStringList tags = target->tags2();
    if (tags.contains(QStringLiteral("pistol"), Qt::CaseSensitive))
        return 10;
    if (tags.contains(QStringLiteral("rifle"), Qt::CaseSensitive))
        return 30;
    return 0;
}

// In practice mode, the new target is saved as the shooter's default and its stored distance and
// calibre are loaded. Then any distance or calibre that is NaN or not offered by the target is
// replaced by the target's default. Charts are rebuilt without clearing the horizontal range.
void RangeData::_onSessionTargetDescriptorChanged()
{
    Session* session = m_session.data();
    TargetDescriptor* target = session ? session->targetDescriptor() : nullptr;
    if (target) {
        if (m_mode == PracticeMode) {
            // The target is saved before the parameters are loaded, because loading reads the keys
            // under this target's uuid.
            _selectedTargetStorage(true);
            _selectedTargetParametersStorage(false);
        }
        // Distance before calibre; each change in practice saves the pair again.
        const RealValue distance = session->distance();
        if (std::isnan(distance.value) || !listed(target->distances(), distance))
            session->set_distance(target->defaultDistance());
        const RealValue caliber = session->caliber();
        if (std::isnan(caliber.value) || !listed(target->calibers(), caliber))
            session->set_caliber(target->defaultCaliber());
    }
    _updateHardwareState();
    _rebuildAllCharts(false);
}

// Outside practice mode a distance change neither updates the hardware state nor saves anything.
void RangeData::_onSessionDistanceChanged()
{
    if (m_mode != PracticeMode)
        return;
    _updateHardwareState();
    _selectedTargetParametersStorage(true);
}

void RangeData::_onSessionCaliberChanged()
{
    if (m_mode == PracticeMode)
        _selectedTargetParametersStorage(true);
}

void RangeData::_onSessionFChanged()
{
    if (m_mode == PracticeMode)
        _FStorage(true);
}

// The flag goes through kq::update with its change signal, like the other properties.
void RangeData::update__storingSelectedTargetParameters(bool value)
{
    kq::update(this, m_storingSelectedTargetParameters, value, &RangeData::_storingSelectedTargetParametersChanged);
}
