#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QTimer>

class Session;

// One row of the shot list: what the row shows (its type) and the series, shot or session it
// shows. The type is fixed at creation; the object is a non-owning guarded reference.
class SerieListItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* object READ object WRITE set_object NOTIFY objectChanged)
    Q_PROPERTY(RowType rowType READ rowType CONSTANT)

public:
    enum RowType : qint32 {
        UndefinedRow = 0,
        SerieTitleRow = 1,
        SerieTargetRow = 2,
        ShotDescriptionRow = 3,
        ShotRow = 4,
        SerieSummaryRow = 5,
        SessionSummaryRow = 6,
        TrySerieTitleRow = 7,
        TryShotRow = 8,
    };
    Q_ENUM(RowType)

    explicit SerieListItem(RowType rowType = UndefinedRow, QObject* parent = nullptr);

    QObject* object() const { return m_object.data(); }
    RowType rowType() const { return m_rowType; }

public slots:
    void set_object(QObject* object);
    void objectDestroyed();

signals:
    void objectPreChanged(QObject* object);
    void objectChanged(QObject* object);

private:
    QPointer<QObject> m_object;
    const RowType m_rowType;
};

// The rows of the shot list of one session: per series a title, a small target (optional), a
// column header, one row per shot and a summary; after the last series the session summary.
// Draws nothing; an item only so that QML can place it.
class ShotListModel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(bool showSeries READ showSeries WRITE setShowSeries NOTIFY showSeriesChanged)
    Q_PROPERTY(bool calibrationSerie READ calibrationSerie WRITE setCalibrationSerie NOTIFY calibrationSerieChanged)
    Q_PROPERTY(QQmlListProperty<SerieListItem> objects READ objects NOTIFY objectsChanged)

public:
    explicit ShotListModel(QQuickItem* parent = nullptr);
    ~ShotListModel() override;

    Session* session() const;
    bool showSeries() const { return m_showSeries; }
    bool calibrationSerie() const { return m_calibrationSerie; }
    QQmlListProperty<SerieListItem> objects();
    const QList<SerieListItem*>& rows() const { return m_rows; }

    Q_INVOKABLE int count() const { return m_rows.count(); }

    void updateModel();

public slots:
    void set_session(Session* session);
    void sessionDestroyed();
    void setShowSeries(bool showSeries);
    void setCalibrationSerie(bool calibrationSerie);

signals:
    void sessionPreChanged(Session* session);
    void sessionChanged(Session* session);
    void showSeriesChanged(bool showSeries);
    void calibrationSerieChanged(bool calibrationSerie);
    void objectsChanged();

private:
    void _sessionChanged();
    void _scheduleUpdate();
    void _appendRow(SerieListItem::RowType type, QObject* object);

    static int _count(QQmlListProperty<SerieListItem>* list);
    static SerieListItem* _at(QQmlListProperty<SerieListItem>* list, int index);
    static void _append(QQmlListProperty<SerieListItem>* list, SerieListItem* item);
    static void _clear(QQmlListProperty<SerieListItem>* list);

    QPointer<Session> m_session;
    bool m_showSeries = true;
    bool m_calibrationSerie = true;
    QList<SerieListItem*> m_rows;
    // One pending rebuild folds every shot-count change of a turn (a lazily loaded session
    // changes the count once per shot).
    QTimer m_updateTimer;
    // The shot list of the shown session: only this one may trigger rebuilds.
    QMetaObject::Connection m_shotsConnection;
};
