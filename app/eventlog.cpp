/*
 * Holds the run's messages in a list model and receives kq::reportEvent. The constructor logs the
 * start, then installs a handler that maps each reported level to the info, warning or error slot.
 * Each slot builds an item through record(), which for warnings and errors may also flag the
 * application for attention. The destructor removes the handler only while this log is still its
 * target.
 */
#include "app/eventlog.h"

#include "app/appdata.h"
#include "models/enumlistmodel.h"
#include "models/eventhook.h"
#include "targets/property.h"

#include <QMetaEnum>
#include <QThread>

EventLogItem::EventLogItem(QObject* parent)
    : QObject(parent)
    , m_dateTime(QDateTime::currentDateTimeUtc())
    , m_date(m_dateTime.date())
{
}

QString EventLogItem::levelName() const
{
    // valueToKey gives null for a number with no key, so the text then shows the raw number, e.g.
    // EventLogItem::EventLevel(7).
    if (const char* key = QMetaEnum::fromType<EventLevel>().valueToKey(m_level))
        return QString::fromLatin1(key);
    return QStringLiteral("EventLogItem::EventLevel(%1)").arg(int(m_level));
}

void EventLogItem::update_message(const QString& message)
{
    kq::update(this, m_message, message, &EventLogItem::messageChanged);
}

QQmlVariantListModel* EventLogItem::enumEventLogItemEventLevel()
{
    return kq::enumListModel<EventLevel>();
}

void EventLogItem::set_level(EventLevel level)
{
    // A number outside the enum, say 3, is ignored and the level keeps its previous value.
    if (QMetaEnum::fromType<EventLevel>().valueToKey(level))
        kq::update(this, m_level, level, &EventLogItem::levelChanged);
}

void EventLogItem::reset_level()
{
    set_level(Info);
}

namespace {
// The log that receives kq::reportEvent; only that one may uninstall the handler.
EventLog* s_reportTarget = nullptr;
} // namespace

EventLog::EventLog(QObject* parent)
    : QObject(parent)
    , m_items(new QQmlObjectListModel<EventLogItem>(this, QByteArray(), QByteArray(), {}))
{
    info(QStringLiteral("Application started"));

    // A later log takes over as target and handler; this one's destructor then leaves both alone.
    s_reportTarget = this;
    QPointer<EventLog> self(this);
    kq::setEventHandler([self](kq::EventLevel level, const QString& text) {
        // The handler can outlive the log; the QPointer turns reports arriving after it is gone
        // into no-ops.
        if (!self)
            return;
        // Any level other than Info and Warning goes to the error slot.
        const char* slot = level == kq::EventLevel::Info ? "info"
            : level == kq::EventLevel::Warning           ? "warning"
                                                         : "error";
        // Drivers may report from their worker threads; the model belongs to the GUI thread.
        const Qt::ConnectionType type
            = QThread::currentThread() == self->thread() ? Qt::DirectConnection : Qt::QueuedConnection;
        QMetaObject::invokeMethod(self.data(), slot, type, Q_ARG(QString, text));
    });
}

EventLog::~EventLog()
{
    if (s_reportTarget == this) {
        s_reportTarget = nullptr;
        kq::setEventHandler({});
    }
}

void EventLog::info(const QString& message)
{
    record(EventLogItem::Info, message);
}

void EventLog::warning(const QString& message)
{
    record(EventLogItem::Warning, message);
}

void EventLog::error(const QString& message)
{
    record(EventLogItem::Error, message);
}

void EventLog::record(EventLogItem::EventLevel level, const QString& message)
{
    // The model is watched by a QPointer: once it is destroyed, messages are dropped instead of
    // appended.
    if (!m_items)
        return;
    auto* item = new EventLogItem;
    item->set_level(level);
    item->update_message(message);
    m_items->append(item);

    if (level == EventLogItem::Info)
        return;
    AppData* app = AppData::instance();
    if (app && !app->diagnosticsShown())
        app->update_attentionNeeded(true);
}
