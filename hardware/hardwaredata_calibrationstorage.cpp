// The calibrations kept in the settings per shooter, sensor, target and distance: the record's
// text form, its validation, and restoring and storing it.
#include "hardware/hardwaredata.h"

#include "models/eventhook.h"
#include "records/session.h"
#include "records/shooter.h"
#include "targets/targetdescriptor.h"

#include <QDataStream>
#include <QSettings>

#include <cmath>

namespace {

// True when every character is 0 to 9, a to f or A to F.
bool isHex(const QString& text)
{
    for (QChar c : text) {
        // A character outside ASCII is replaced by 'g', which std::isxdigit rejects, so a digit
        // from another script never passes and the argument stays in the range std::isxdigit
        // accepts.
        if (!std::isxdigit(c.unicode() < 128 ? c.toLatin1() : 'g'))
            return false;
    }
    return true;
}

} // namespace

void HardwareData::_saveCalibrationIfStored()
{
    if (m_calibrationStored)
        _calibrationStorage(true);
}

QString HardwareData::calibrationKey(
    const QString& shooter, const QString& serialNumber, const QString& targetUuid, const QString& distance)
{
    // Joins the four parts with no separator and hex-encodes their UTF-8 bytes, so any text,
    // including one with a slash, becomes a plain key under calibration/.
    const QByteArray bytes = (shooter + serialNumber + targetUuid + distance).toUtf8();
    return QStringLiteral("calibration/") + QString::fromLatin1(bytes.toHex());
}

QString HardwareData::encodeCalibration(const CalibrationRecord& r)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Version, byte order and precision are fixed so that the 31-byte layout does not follow Qt's
    // defaults; decodeCalibration sets the same three.
    out.setVersion(QDataStream::Qt_5_9);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << quint8(1) << r.angle << r.offset.x() << r.offset.y() << r.microphoneThreshold
        << quint8(r.filterForeignShots ? 1 : 0) << quint8(r.ultraSensitiveTriggerMode ? 1 : 0);
    return QString::fromLatin1(bytes.toHex());
}

bool HardwareData::decodeCalibration(const QString& text, CalibrationRecord* record)
{
    if (text.size() != 62 || !isHex(text))
        return false;
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (bytes.size() != 31 || quint8(bytes.at(0)) != 1)
        return false;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    quint8 marker, foreign, ultra;
    double angle, x, y;
    qint32 threshold;
    in >> marker >> angle >> x >> y >> threshold >> foreign >> ultra;
    qint32 ix, iy;
    // The status test catches a short read, and the offset goes through the same roundedOffset
    // test that a store applies.
    if (in.status() != QDataStream::Ok || !std::isfinite(angle) || !roundedOffset(QPointF(x, y), &ix, &iy)
        || threshold < 0)
        return false;
    record->angle = angle;
    record->offset = QPointF(x, y);
    record->microphoneThreshold = threshold;
    record->filterForeignShots = foreign != 0;
    record->ultraSensitiveTriggerMode = ultra != 0;
    return true;
}

bool HardwareData::_calibrationStorage(bool save)
{
    // Needs the device for its serial and the session for the shooter, target and distance.
    if (!m_device || !m_session)
        return false;
    Shooter* shooter = m_session->shooter();
    TargetDescriptor* target = m_session->targetDescriptor();
    if (!shooter || shooter->name().isEmpty() || !target)
        return false;
    const QString key
        = calibrationKey(shooter->name(), m_device->serialNumber(), target->uuid(), m_session->distance().toString());
    QSettings settings;
    if (save) {
        qint32 x, y;
        if (!std::isfinite(m_calibrationAngle) || !roundedOffset(m_calibrationOffset, &x, &y))
            return false;
        CalibrationRecord r;
        r.angle = m_calibrationAngle;
        r.offset = m_calibrationOffset;
        r.microphoneThreshold = m_microphoneThreshold;
        r.filterForeignShots = m_filterForeignShots;
        r.ultraSensitiveTriggerMode = m_ultraSensitiveTriggerMode;
        settings.setValue(key, encodeCalibration(r));
        // Both a store and a restore raise calibrationStored, after which _saveCalibrationIfStored
        // will write the record again.
        update_calibrationStored(true);
        return true;
    }
    const QString text = settings.value(key).toString();
    // A missing record returns false quietly; only a record that fails to decode is reported.
    if (text.isEmpty())
        return false;
    CalibrationRecord r;
    if (!decodeCalibration(text, &r)) {
        kq::reportEvent(kq::EventLevel::Warning,
            tr("The stored calibration of %1 on this sensor and target cannot be used and was ignored.")
                .arg(shooter->name()));
        return false;
    }
    // The restored values go through the public setters, and then the offset is written to the
    // device.
    set_calibrationAngle(r.angle);
    set_calibrationOffset(r.offset);
    set_microphoneThreshold(r.microphoneThreshold);
    set_filterForeignShots(r.filterForeignShots);
    set_ultraSensitiveTriggerMode(r.ultraSensitiveTriggerMode);
    _writeOffsetToDevice();
    update_calibrationStored(true);
    return true;
}
