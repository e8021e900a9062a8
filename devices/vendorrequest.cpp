/*
 * Gives VendorRequest a one-line debug form and registers the device value types with Qt's
 * meta-type system once.
 */
#include "devices/vendorrequest.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVr, "vr", QtWarningMsg)

QDebug operator<<(QDebug debug, const VendorRequest& r)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "VendorRequest(0x" << Qt::hex << int(r.request) << " value=0x" << r.value << " index=0x"
                    << r.index << Qt::dec << " length=" << r.length << " data=" << r.data.size()
                    << " transferred=" << r.transferred << " success=" << r.success << ')';
    return debug;
}

namespace kq {

void registerDeviceMetaTypes()
{
    // The function-local static runs the registrations only on the first call; later calls return
    // at once.
    static const bool registered = [] {
        qRegisterMetaType<VendorRequest>("VendorRequest");
        qRegisterMetaType<ByteVector>("ByteVector");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace kq
