#pragma once

#include "fakeusbbackend.h"

#include <QVector>

#include <cstring>

// What a wired sensor answers on the scripted bus while its driver initialises it: the stop
// request, versions, serial number ("0-17-4-200-1-0-0-9"), protocol and the factory block. The
// wired driver's own tests and the application's tests script the sensor with the same answers.
namespace wiredsensor {

using Reply = FakeUsbBackend::ControlReply;

constexpr const char* Serial = "0-17-4-200-1-0-0-9";

struct Info {
    int hw = 3;
    int fw = 40;
    int stubVersion = 7;
    int protoMajor = 18;
    int protoMinor = 1;
    quint32 distance = 10000;
    int cx = 376;
    int cy = 240;
    float focus = 30.0f;
    int model = 0;
    int factoryLength = 26;
    int failAt = -1; // index of the reply (0 = the stop request) that stalls
};

inline void le16(ByteVector& b, quint16 v)
{
    b << quint8(v) << quint8(v >> 8);
}

inline void le32(ByteVector& b, quint32 v)
{
    b << quint8(v) << quint8(v >> 8) << quint8(v >> 16) << quint8(v >> 24);
}

inline Reply read(const ByteVector& bytes)
{
    Reply r;
    r.in = bytes;
    return r;
}

inline Reply failed()
{
    Reply r;
    r.status = UsbStatus::Stall;
    return r;
}

inline QVector<Reply> initReplies(const Info& s = Info())
{
    QVector<Reply> r;
    r << Reply();
    ByteVector v;
    le32(v, quint32(s.fw) | (quint32(s.hw) << 16));
    r << read(v);
    v.clear();
    le32(v, quint32(s.stubVersion));
    r << read(v);
    r << read({ 0, 17, 4, 200, 1, 0, 0, 9 });
    v.clear();
    le32(v, quint32(s.protoMajor) | (quint32(s.protoMinor) << 16));
    r << read(v);
    v.clear();
    le16(v, quint16(s.factoryLength));
    r << read(v);
    ByteVector block;
    le32(block, s.distance);
    le16(block, quint16(s.cx));
    le16(block, quint16(s.cy));
    le32(block, 0);
    quint32 focusBits;
    std::memcpy(&focusBits, &s.focus, 4);
    le32(block, focusBits);
    block += ByteVector(8, 0);
    le16(block, quint16(s.model));
    block.resize(qMax(0, s.factoryLength));
    r << read(block);
    if (s.failAt >= 0)
        r[s.failAt] = failed();
    return r;
}

} // namespace wiredsensor
