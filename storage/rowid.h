#pragma once

#include <QVariant>

#include <limits>

namespace rowid {

// Row ids are kept as unsigned 32-bit numbers (0 meaning "no row"); a stored id outside 1 to
// 2^32 − 1 comes from a damaged or foreign file and is refused rather than truncated.
inline bool fromVariant(const QVariant& value, qint64& id)
{
    bool ok = false;
    const qlonglong v = value.toLongLong(&ok);
    if (!ok || v < 1 || v > qlonglong(std::numeric_limits<quint32>::max()))
        return false;
    id = v;
    return true;
}

} // namespace rowid
