/*
 * Holds the trace line width and four trace colours as notifying Qt properties, plus one
 * process-wide instance made on first use and never freed. Each setter hands its field, the new
 * value and that field's change signal to kq::update.
 */
#include "items/tracestyle.h"

#include "targets/property.h"

// Every instance, the shared one included, starts with these colours and with a line width of 2
// from the field's initialiser.
TraceStyle::TraceStyle(QObject* parent)
    : QObject(parent)
    , m_trace(QStringLiteral("#00ff00"))
    , m_traceBeforeShot(QStringLiteral("#ffff00"))
    , m_traceJustBeforeShot(QStringLiteral("#0000ff"))
    , m_traceAfterShot(QStringLiteral("#ff0000"))
{
}

TraceStyle* TraceStyle::instance()
{
    // Never deleted: items may still read it while the application object is torn down.
    static TraceStyle* style = new TraceStyle(nullptr);
    return style;
}

void TraceStyle::set_lineWidth(int lineWidth)
{
    kq::update(this, m_lineWidth, lineWidth, &TraceStyle::lineWidthChanged);
}

void TraceStyle::set_trace(const QColor& color)
{
    kq::update(this, m_trace, color, &TraceStyle::traceChanged);
}

void TraceStyle::set_traceBeforeShot(const QColor& color)
{
    kq::update(this, m_traceBeforeShot, color, &TraceStyle::traceBeforeShotChanged);
}

void TraceStyle::set_traceJustBeforeShot(const QColor& color)
{
    kq::update(this, m_traceJustBeforeShot, color, &TraceStyle::traceJustBeforeShotChanged);
}

void TraceStyle::set_traceAfterShot(const QColor& color)
{
    kq::update(this, m_traceAfterShot, color, &TraceStyle::traceAfterShotChanged);
}
