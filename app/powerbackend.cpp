#include "app/powerbackend.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcPower, "pm", QtWarningMsg)

namespace {

const char Service[] = "org.freedesktop.ScreenSaver";
const char Path[] = "/org/freedesktop/ScreenSaver";
const char Interface[] = "org.freedesktop.ScreenSaver";
// A desktop that does not answer quickly must not stall the shooting window that asked.
constexpr int CallTimeoutMs = 1000;

// The freedesktop screen-saver service on the session bus. Without a session bus, or when no
// service of that name is registered, every call is a no-op that reports failure; the first one
// says so once in the log.
class ScreenSaverBackend : public PowerBackend {
public:
    bool inhibit() override
    {
        if (m_cookie != 0)
            return true;
        if (!serviceAvailable())
            return false;
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(Service), QLatin1String(Path), QLatin1String(Interface), QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << QStringLiteral("Shooting in progress");
        const QDBusReply<uint> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, CallTimeoutMs);
        if (!reply.isValid()) {
            qCWarning(lcPower) << "screen saver inhibit failed:" << reply.error().message();
            return false;
        }
        m_cookie = reply.value();
        return true;
    }

    bool release() override
    {
        if (m_cookie == 0)
            return serviceAvailable();
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(Service), QLatin1String(Path), QLatin1String(Interface), QStringLiteral("UnInhibit"));
        call << m_cookie;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, CallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            qCWarning(lcPower) << "screen saver release failed:" << reply.errorMessage();
            return false;
        }
        m_cookie = 0;
        return true;
    }

private:
    bool serviceAvailable()
    {
        // Without an address libdbus would try to launch a bus of its own; there is nothing to
        // keep awake on such a machine anyway.
        bool available = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
        if (available) {
            const QDBusConnection bus = QDBusConnection::sessionBus();
            available = bus.isConnected() && bus.interface()
                && bus.interface()->isServiceRegistered(QLatin1String(Service)).value();
        }
        if (!available && !m_toldUnavailable) {
            m_toldUnavailable = true;
            qCWarning(lcPower) << "no screen saver service on the session bus; the display may sleep while shooting";
        }
        return available;
    }

    uint m_cookie = 0;
    bool m_toldUnavailable = false;
};

PowerBackend* s_installed = nullptr;

} // namespace

PowerBackend* PowerBackend::instance()
{
    if (s_installed)
        return s_installed;
    static std::unique_ptr<ScreenSaverBackend> desktop(new ScreenSaverBackend);
    return desktop.get();
}

void PowerBackend::setInstance(PowerBackend* backend)
{
    s_installed = backend;
}
