#pragma once

#include <QColor>
#include <QObject>

// What the trace items and the trace selection take from the application's style: the line
// width token that caps a trace line, and the four trace colours. The application core keeps the
// shared instance equal to its own style; tests make their own.
class TraceStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(int lineWidth READ lineWidth WRITE set_lineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor trace READ trace WRITE set_trace NOTIFY traceChanged)
    Q_PROPERTY(QColor traceBeforeShot READ traceBeforeShot WRITE set_traceBeforeShot NOTIFY traceBeforeShotChanged)
    Q_PROPERTY(QColor traceJustBeforeShot READ traceJustBeforeShot WRITE set_traceJustBeforeShot NOTIFY
            traceJustBeforeShotChanged)
    Q_PROPERTY(QColor traceAfterShot READ traceAfterShot WRITE set_traceAfterShot NOTIFY traceAfterShotChanged)

public:
    explicit TraceStyle(QObject* parent = nullptr);

    // The style every item reads; created on first use with the defaults.
    static TraceStyle* instance();

    int lineWidth() const { return m_lineWidth; }
    QColor trace() const { return m_trace; }
    QColor traceBeforeShot() const { return m_traceBeforeShot; }
    QColor traceJustBeforeShot() const { return m_traceJustBeforeShot; }
    QColor traceAfterShot() const { return m_traceAfterShot; }

public slots:
    void set_lineWidth(int lineWidth);
    void set_trace(const QColor& color);
    void set_traceBeforeShot(const QColor& color);
    void set_traceJustBeforeShot(const QColor& color);
    void set_traceAfterShot(const QColor& color);

signals:
    void lineWidthChanged(int lineWidth);
    void traceChanged(QColor trace);
    void traceBeforeShotChanged(QColor traceBeforeShot);
    void traceJustBeforeShotChanged(QColor traceJustBeforeShot);
    void traceAfterShotChanged(QColor traceAfterShot);

private:
    int m_lineWidth = 2;
    QColor m_trace;
    QColor m_traceBeforeShot;
    QColor m_traceJustBeforeShot;
    QColor m_traceAfterShot;
};
