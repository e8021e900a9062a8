#pragma once

#include <QByteArray>
#include <QDataStream>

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

} // namespace blobstream
