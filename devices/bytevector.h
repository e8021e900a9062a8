#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QVector>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <initializer_list>

// The payload of every device request and data block. A type of its own (not an alias of
// QVector<quint8>) so that queued signal connections carry it under its own meta-type name.
// Implicitly shared through QVector, so copying it into a signal costs a reference count.
class ByteVector : public QVector<quint8> {
public:
    ByteVector() = default;
    explicit ByteVector(int size, quint8 fill = 0)
        : QVector<quint8>(size, fill)
    {
    }
    ByteVector(std::initializer_list<quint8> bytes)
        : QVector<quint8>(bytes)
    {
    }
    ByteVector(const QVector<quint8>& other)
        : QVector<quint8>(other)
    {
    }
    ByteVector(QVector<quint8>&& other) noexcept
        : QVector<quint8>(std::move(other))
    {
    }

    static ByteVector fromByteArray(const QByteArray& bytes) { return fromRaw(bytes.constData(), bytes.size()); }
    // A copy of the first count bytes at data; a count of 0 or less (or no data) gives an empty vector.
    static ByteVector fromRaw(const void* data, qint64 count)
    {
        ByteVector v;
        if (data && count > 0) {
            v.resize(int(count));
            const auto* p = static_cast<const quint8*>(data);
            std::copy(p, p + count, v.data());
        }
        return v;
    }

    QByteArray toByteArray() const { return QByteArray(reinterpret_cast<const char*>(constData()), size()); }

    ByteVector& operator+=(const QVector<quint8>& other)
    {
        QVector<quint8>::operator+=(other);
        return *this;
    }
    ByteVector& operator+=(quint8 byte)
    {
        append(byte);
        return *this;
    }
    ByteVector& operator<<(quint8 byte)
    {
        append(byte);
        return *this;
    }
    ByteVector& operator<<(const QVector<quint8>& other)
    {
        QVector<quint8>::operator+=(other);
        return *this;
    }
    ByteVector operator+(const QVector<quint8>& other) const
    {
        ByteVector r(*this);
        r += other;
        return r;
    }
    ByteVector mid(int pos, int len = -1) const { return ByteVector(QVector<quint8>::mid(pos, len)); }
};

// A new ByteVector holding a copy of the first n bytes at buf; n of 0 or less gives an empty vector.
inline ByteVector bufToVector(const void* buf, qint64 n)
{
    return ByteVector::fromRaw(buf, n);
}

Q_DECLARE_METATYPE(ByteVector)
