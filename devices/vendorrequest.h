#pragma once

#include "devices/bytevector.h"

#include <QDebug>
#include <QMetaType>

// One operation on a sensor: a vendor request code with value and index that either reads `length`
// bytes from the device (length != 0, device-to-host) or writes `data` to it (length == 0). Copied by
// value into the transport, which hands a completed copy back; the caller's object is never touched by
// an asynchronous request.
struct VendorRequest {
    quint8 request = 0;
    quint16 value = 0;
    quint16 index = 0;
    quint16 length = 0; // bytes to read; 0 makes the request a write of data
    bool exactLength = true; // a shorter read reply is a failure when set, accepted (data cut) when clear
    quint16 timeout = 0; // milliseconds; 0: no time-out of the request's own
    ByteVector data; // write: the payload; read: the bytes received
    int transferred = -1; // bytes moved (network link: signed status byte); -1: not executed or failed to start
    bool success = false;
    bool timedOut = false; // set only by the network link

    VendorRequest() = default;
    VendorRequest(
        quint8 request, quint16 value, quint16 index, quint16 length = 0, const ByteVector& data = ByteVector())
        : request(request)
        , value(value)
        , index(index)
        , length(length)
        , data(data)
    {
    }

    bool isRead() const { return length != 0; }
    bool isWrite() const { return length == 0; }

    bool operator==(const VendorRequest& o) const
    {
        return request == o.request && value == o.value && index == o.index && length == o.length
            && exactLength == o.exactLength && timeout == o.timeout && data == o.data && transferred == o.transferred
            && success == o.success && timedOut == o.timedOut;
    }
    bool operator!=(const VendorRequest& o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(VendorRequest)

QDebug operator<<(QDebug debug, const VendorRequest& r);

namespace kq {
// Registers "VendorRequest" and "ByteVector" for queued connections; safe to call any number of times
// from the GUI thread.
void registerDeviceMetaTypes();
} // namespace kq
