/*
 * Declares the colours of targets, shots, traces, charts and the window as Qt properties, each
 * with a read, write, reset and change signal. The KQ_STORED_COLORS list drives the getters and
 * members here, and the constructor, slots and reset in the source. The property, signal and slot
 * declarations are written out one by one. Window colours have void setters and fixed defaults;
 * stored colours have bool setters and resets that report whether anything changed.
 */
#pragma once

#include <QColor>
#include <QObject>

// The stored colours in declaration order: property name and default colour name.
#define KQ_STORED_COLORS(X)                                                                                            \
    X(targetBackground, "#c0c0c0")                                                                                     \
    X(targetWhite, "#ffffff")                                                                                          \
    X(targetBlack, "#000000")                                                                                          \
    X(breach, "#ffffff")                                                                                               \
    X(breachBorder, "#aaaa7f")                                                                                         \
    X(activeBreach, "#ff00ff")                                                                                         \
    X(activeBreachBorder, "#ffaa00")                                                                                   \
    X(aimingPoint, "#ff0000")                                                                                          \
    X(averagePoint, "#ccb720")                                                                                         \
    X(trace, "#00ff00")                                                                                                \
    X(traceBeforeShot, "#ffff00")                                                                                      \
    X(traceJustBeforeShot, "#0000ff")                                                                                  \
    X(traceAfterShot, "#ff0000")                                                                                       \
    X(distanceGraph, "#FBFFE7")                                                                                        \
    X(coordinationGraph, "#D1F6FA")                                                                                    \
    X(timeShiftGraph, "#93e1b2")                                                                                       \
    X(speedGraph, "#DEFFD6")

// The colours of targets, shots, traces and charts, and the two window colours. A stored colour's
// key exists only while the colour differs from its default; the window colours are never stored.
class StyleColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor windowBackground READ windowBackground WRITE set_windowBackground RESET reset_windowBackground
            NOTIFY windowBackgroundChanged)
    Q_PROPERTY(QColor windowText READ windowText WRITE set_windowText RESET reset_windowText NOTIFY windowTextChanged)
    Q_PROPERTY(QColor targetBackground READ targetBackground WRITE set_targetBackground RESET reset_targetBackground
            NOTIFY targetBackgroundChanged)
    Q_PROPERTY(
        QColor targetWhite READ targetWhite WRITE set_targetWhite RESET reset_targetWhite NOTIFY targetWhiteChanged)
    Q_PROPERTY(
        QColor targetBlack READ targetBlack WRITE set_targetBlack RESET reset_targetBlack NOTIFY targetBlackChanged)
    Q_PROPERTY(QColor breach READ breach WRITE set_breach RESET reset_breach NOTIFY breachChanged)
    Q_PROPERTY(QColor breachBorder READ breachBorder WRITE set_breachBorder RESET reset_breachBorder NOTIFY
            breachBorderChanged)
    Q_PROPERTY(QColor activeBreach READ activeBreach WRITE set_activeBreach RESET reset_activeBreach NOTIFY
            activeBreachChanged)
    Q_PROPERTY(QColor activeBreachBorder READ activeBreachBorder WRITE set_activeBreachBorder RESET
            reset_activeBreachBorder NOTIFY activeBreachBorderChanged)
    Q_PROPERTY(
        QColor aimingPoint READ aimingPoint WRITE set_aimingPoint RESET reset_aimingPoint NOTIFY aimingPointChanged)
    Q_PROPERTY(QColor averagePoint READ averagePoint WRITE set_averagePoint RESET reset_averagePoint NOTIFY
            averagePointChanged)
    Q_PROPERTY(QColor trace READ trace WRITE set_trace RESET reset_trace NOTIFY traceChanged)
    Q_PROPERTY(QColor traceBeforeShot READ traceBeforeShot WRITE set_traceBeforeShot RESET reset_traceBeforeShot NOTIFY
            traceBeforeShotChanged)
    Q_PROPERTY(QColor traceJustBeforeShot READ traceJustBeforeShot WRITE set_traceJustBeforeShot RESET
            reset_traceJustBeforeShot NOTIFY traceJustBeforeShotChanged)
    Q_PROPERTY(QColor traceAfterShot READ traceAfterShot WRITE set_traceAfterShot RESET reset_traceAfterShot NOTIFY
            traceAfterShotChanged)
    Q_PROPERTY(QColor distanceGraph READ distanceGraph WRITE set_distanceGraph RESET reset_distanceGraph NOTIFY
            distanceGraphChanged)
    Q_PROPERTY(QColor coordinationGraph READ coordinationGraph WRITE set_coordinationGraph RESET reset_coordinationGraph
            NOTIFY coordinationGraphChanged)
    Q_PROPERTY(QColor timeShiftGraph READ timeShiftGraph WRITE set_timeShiftGraph RESET reset_timeShiftGraph NOTIFY
            timeShiftGraphChanged)
    Q_PROPERTY(QColor speedGraph READ speedGraph WRITE set_speedGraph RESET reset_speedGraph NOTIFY speedGraphChanged)

public:
    // Reads all stored colours from the settings at once; the window colours start from fixed
    // values and are never read.
    explicit StyleColors(QObject* parent = nullptr);

    // Not backed by settings: a new StyleColors always starts with the window defaults, whatever
    // was set before.
    QColor windowBackground() const { return m_windowBackground; }
    QColor windowText() const { return m_windowText; }
// Expands to one getter per list entry, named exactly as the property's READ accessor, so a
// renamed entry must be renamed in its Q_PROPERTY too.
#define KQ_STORED_COLOR_GETTER(name, def)                                                                              \
    QColor name() const                                                                                                \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }
    // Placed in the public section, so each generated getter is public like windowBackground().
    KQ_STORED_COLORS(KQ_STORED_COLOR_GETTER)
#undef KQ_STORED_COLOR_GETTER

signals:
    // Each change signal carries the colour after the change. The stored ones are emitted by the
    // setter and reset macro in the source through the name##Changed pattern, so a new entry in
    // KQ_STORED_COLORS needs a signal of that exact name here, as well as its set_ and reset_
    // declarations and its Q_PROPERTY.
    void windowBackgroundChanged(QColor windowBackground);
    void windowTextChanged(QColor windowText);
    void targetBackgroundChanged(QColor targetBackground);
    void targetWhiteChanged(QColor targetWhite);
    void targetBlackChanged(QColor targetBlack);
    void breachChanged(QColor breach);
    void breachBorderChanged(QColor breachBorder);
    void activeBreachChanged(QColor activeBreach);
    void activeBreachBorderChanged(QColor activeBreachBorder);
    void aimingPointChanged(QColor aimingPoint);
    void averagePointChanged(QColor averagePoint);
    void traceChanged(QColor trace);
    void traceBeforeShotChanged(QColor traceBeforeShot);
    void traceJustBeforeShotChanged(QColor traceJustBeforeShot);
    void traceAfterShotChanged(QColor traceAfterShot);
    void distanceGraphChanged(QColor distanceGraph);
    void coordinationGraphChanged(QColor coordinationGraph);
    void timeShiftGraphChanged(QColor timeShiftGraph);
    void speedGraphChanged(QColor speedGraph);

public slots:
    // Window setters and resets return nothing and write no settings; reset goes back to the fixed
    // colour in the source.
    void set_windowBackground(const QColor& value);
    void reset_windowBackground();
    void set_windowText(const QColor& value);
    void reset_windowText();
    // Stored setters return true only when the colour changed, which is also the only case that
    // writes or removes the settings key and emits targetBackgroundChanged.
    bool set_targetBackground(const QColor& value);
    // Resets return false when the colour already equals its default; otherwise they set it,
    // remove the key and emit.
    bool reset_targetBackground();
    bool set_targetWhite(const QColor& value);
    bool reset_targetWhite();
    bool set_targetBlack(const QColor& value);
    bool reset_targetBlack();
    bool set_breach(const QColor& value);
    bool reset_breach();
    bool set_breachBorder(const QColor& value);
    bool reset_breachBorder();
    bool set_activeBreach(const QColor& value);
    bool reset_activeBreach();
    bool set_activeBreachBorder(const QColor& value);
    bool reset_activeBreachBorder();
    bool set_aimingPoint(const QColor& value);
    bool reset_aimingPoint();
    bool set_averagePoint(const QColor& value);
    bool reset_averagePoint();
    bool set_trace(const QColor& value);
    bool reset_trace();
    bool set_traceBeforeShot(const QColor& value);
    bool reset_traceBeforeShot();
    bool set_traceJustBeforeShot(const QColor& value);
    bool reset_traceJustBeforeShot();
    bool set_traceAfterShot(const QColor& value);
    bool reset_traceAfterShot();
    bool set_distanceGraph(const QColor& value);
    bool reset_distanceGraph();
    bool set_coordinationGraph(const QColor& value);
    bool reset_coordinationGraph();
    bool set_timeShiftGraph(const QColor& value);
    bool reset_timeShiftGraph();
    // Example: set_speedGraph(QColor("#deffd6")) at start returns false, since the default
    // "#DEFFD6" parses to the same colour.
    bool set_speedGraph(const QColor& value);
    bool reset_speedGraph();
    // Resets both window colours, then each stored colour in list order; a stored colour emits
    // only when it differed from its default.
    void resetToDefaults();

private:
    // Stores value when it differs; the settings key then exists only while it is not the default.
    bool assignStored(QColor& member, const QColor& value, const char* name, const char* defaultName);
    // Sets member to the colour named by defaultName and removes its key; returns false, touching
    // nothing, when member already equals that default.
    bool resetStored(QColor& member, const char* name, const char* defaultName);

    // The two window colours come first, then one member per KQ_STORED_COLORS entry in list order.
    QColor m_windowBackground;
    QColor m_windowText;
// Each stored member is default-constructed, then given its value in the constructor body from the
// settings, so it is invalid afterwards only when the stored name cannot be parsed.
#define KQ_STORED_COLOR_MEMBER(name, def) QColor m_##name;
    KQ_STORED_COLORS(KQ_STORED_COLOR_MEMBER)
#undef KQ_STORED_COLOR_MEMBER
};
