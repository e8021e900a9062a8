#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QRect>
#include <QString>
#include <QTime>

#include <functional>

namespace blobstream {

// Bytes as the blob writers stream them: the stream version and float precision of the stored
// format, so that a test can lay out a blob body (or a broken one) by hand.
inline QByteArray streamed(const std::function<void(QDataStream&)>& write)
{
    QByteArray body;
    QDataStream s(&body, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_9);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    write(s);
    return body;
}

// A values blob of the given entries (key, then the value as the stream writes a variant), laid
// out by hand so that it can hold what no QVariant of this program could write.
inline QByteArray valuesBlob(quint32 count, const std::function<void(QDataStream&)>& entries)
{
    return qCompress(streamed([&](QDataStream& s) {
        s << qint32(0x0A0B0C0D) << qint32(15) << quint32(count);
        entries(s);
    }),
        1);
}

// A date-time in a zone that Qt does not know, as a variant.
inline void unknownZoneTime(QDataStream& s)
{
    s << quint32(QMetaType::QDateTime) << qint8(0) << QDate(2020, 6, 1) << QTime(12, 0) << qint8(Qt::TimeZone)
      << QStringLiteral("Mars/Olympus_Mons");
}

// A region holding one ellipse of the given size, as a variant.
inline void ellipseRegion(QDataStream& s, int size)
{
    const QByteArray commands = streamed([&](QDataStream& r) { r << qint32(2) << QRect(0, 0, size, size); });
    s << quint32(QMetaType::QRegion) << qint8(0) << commands;
}

} // namespace blobstream
