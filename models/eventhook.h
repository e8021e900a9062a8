#pragma once

#include <QString>

#include <functional>

// Lower layers (storage, devices, hardware) report user-visible events here; the application's
// event log installs itself as the handler at start-up. Without a handler (unit tests, or before
// the log exists) events go to the warning log only, so nothing is lost silently.
namespace kq {

enum class EventLevel { Info, Warning, Error };

using EventHandler = std::function<void(EventLevel level, const QString& text)>;

void setEventHandler(EventHandler handler);
void reportEvent(EventLevel level, const QString& text);

} // namespace kq
