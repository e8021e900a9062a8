/*
 * Keeps one process-wide event handler and passes each reported event to it; while none is set,
 * warnings and errors go to qWarning and info events are dropped.
 */
#include "models/eventhook.h"

#include <QDebug>

namespace kq {

namespace {
EventHandler& handlerSlot()
{
    static EventHandler handler;
    return handler;
}
} // namespace

void setEventHandler(EventHandler handler) { handlerSlot() = std::move(handler); }

void reportEvent(EventLevel level, const QString& text)
{
    if (const EventHandler& handler = handlerSlot()) {
        handler(level, text);
        return;
    }
    if (level != EventLevel::Info)
        qWarning().noquote() << text;
}

} // namespace kq
