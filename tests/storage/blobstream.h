#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QRect>
#include <QString>
#include <QTime>
#include <QtEndian>

#include <zlib.h>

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

// The 16 bytes that scramble the samples blobs, written out here so that a test does not take
// them from the code under test.
inline QByteArray samplesKey()
{
    return QByteArray::fromHex("4B512D73616D706C65732D6B65793136");
}

// The form of qCompress (the body's length, big-endian, then a zlib stream) of a body made of head
// followed by zeros zero bytes, compressed in pieces: a body of a gigabyte is described in a few MB
// without ever being held. Level 1 compresses zeros about 230:1, which any reader that checks the
// ratio zlib can reach still takes. Empty when the sizes do not fit the form.
inline QByteArray compressedZeros(const QByteArray& head, qint64 zeros)
{
    const qint64 size = head.size() + zeros;
    z_stream zs {};
    if (size > 0xFFFFFFFFLL || deflateInit(&zs, 1) != Z_OK)
        return QByteArray();
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(quint32(size), reinterpret_cast<uchar*>(out.data()));
    const QByteArray piece(1 << 20, '\0');
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    auto feed = [&](const QByteArray& in, int flush) {
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        zs.avail_in = uInt(in.size());
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buffer.data());
            zs.avail_out = uInt(buffer.size());
            deflate(&zs, flush);
            out.append(buffer.constData(), buffer.size() - int(zs.avail_out));
        } while (zs.avail_out == 0);
    };
    feed(head, Z_NO_FLUSH);
    for (qint64 left = zeros; left > 0; left -= piece.size())
        feed(left >= piece.size() ? piece : piece.left(int(left)), Z_NO_FLUSH);
    feed(QByteArray(), Z_FINISH);
    deflateEnd(&zs);
    return out;
}

// A version 2 samples blob as the storage keeps it around compressed body bytes: the format byte,
// then scrambled a random byte, the CRC-16 of the compressed bytes and the compressed bytes.
inline QByteArray samplesBlob(const QByteArray& compressed)
{
    const QByteArray key = samplesKey();
    const quint16 crc = qChecksum(compressed.constData(), uint(compressed.size()));
    const QByteArray plain = QByteArray(1, char(0x5A)) + char(crc >> 8) + char(crc & 0xFF) + compressed;
    QByteArray blob(1, char(0x01));
    char prev = 0;
    for (int i = 0; i < plain.size(); ++i) {
        prev = char(plain[i] ^ key[i % 16] ^ prev);
        blob.append(prev);
    }
    return blob;
}

// 2^27 + 1 samples of x and y, as a version 2 samples blob whose 1 GiB body is zeros: 4.5 MB
// that no real trace can be. Made once per test program.
inline QByteArray oversizedSamplesBlob()
{
    static const QByteArray blob = [] {
        const quint32 count = (1u << 27) + 1;
        const QByteArray head = streamed([&](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(0x10000010) << qint32(2) << quint16(0xFFFF) << qint8(0) << count;
        });
        return samplesBlob(compressedZeros(head, qint64(count) * 8));
    }();
    return blob;
}

// A values blob of one byte array of a gigabyte of zeros, 4.5 MB compressed. Made once per test
// program.
inline QByteArray oversizedValuesBlob()
{
    static const QByteArray blob = [] {
        const quint32 size = 1u << 30;
        const QByteArray head = streamed([&](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("k") << quint32(QMetaType::QByteArray)
              << qint8(0) << size;
        });
        return compressedZeros(head, size);
    }();
    return blob;
}

} // namespace blobstream
