#pragma once

// What the kavriqzw_*.cpp files share: the forms of the requests they send and of the values
// they put into them.
#include "devices/bytevector.h"
#include "devices/vendorrequest.h"

#include <QString>

namespace qzw {

// Little-endian fields of a request's data.
inline void put16(ByteVector& b, quint16 v)
{
    b << quint8(v) << quint8(v >> 8);
}

inline void put32(ByteVector& b, quint32 v)
{
    b << quint8(v) << quint8(v >> 8) << quint8(v >> 16) << quint8(v >> 24);
}

// The count bytes from offset as lower-case hexadecimal digits, two per byte.
inline QString hexText(const ByteVector& b, int offset, int count)
{
    QString s;
    s.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        s += QStringLiteral("%1").arg(b[offset + i], 2, 16, QLatin1Char('0'));
    return s;
}

inline VendorRequest readRequest(quint8 code, quint16 length, bool exact = true)
{
    VendorRequest r(code, 0, 0, length);
    r.exactLength = exact;
    return r;
}

} // namespace qzw
