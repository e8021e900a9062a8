#pragma once

#include "models/qmlobjectlistmodel.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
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
//
// The rows reach a view as a list model that is brought up to date row by row: a new shot inserts
// its row (and, opening a series, that series' rows), and every row that stays keeps its object,
// so a view keeps its delegates. Rebuilding the whole list on every shot made each shot cost the
// view every row of the session.
class ShotListModel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Session* session READ session WRITE set_session NOTIFY sessionChanged)
    Q_PROPERTY(bool showSeries READ showSeries WRITE setShowSeries NOTIFY showSeriesChanged)
    Q_PROPERTY(bool calibrationSerie READ calibrationSerie WRITE setCalibrationSerie NOTIFY calibrationSerieChanged)
    // Always the same list; the notification tells that an update of the rows is complete.
    Q_PROPERTY(QQmlObjectListModelBase* objects READ objectsModel NOTIFY objectsChanged)

public:
    explicit ShotListModel(QQuickItem* parent = nullptr);
    ~ShotListModel() override;

    Session* session() const;
    bool showSeries() const { return m_showSeries; }
    bool calibrationSerie() const { return m_calibrationSerie; }
    QQmlObjectListModel<SerieListItem>* objects() const { return m_rows; }
    QQmlObjectListModelBase* objectsModel() const { return m_rows; }
    QList<SerieListItem*> rows() const;

    Q_INVOKABLE int count() const { return m_rows->count(); }
    // The row that shows the shot, -1 when no row does (yet).
    Q_INVOKABLE int indexOfShot(QObject* shot) const;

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
    struct Row {
        SerieListItem::RowType type;
        QObject* object;
    };

    void _sessionChanged();
    void _scheduleUpdate();
    QVector<Row> _wantedRows() const;
    SerieListItem* _newRow(const Row& row);
    void _insertRow(int index, const Row& row);
    void _removeRow(int index);

    QPointer<Session> m_session;
    bool m_showSeries = true;
    bool m_calibrationSerie = true;
    // Rows are children of this model, not of the list: the list would delete a row it lets go of
    // at once, while a view may still read it until the event loop turns.
    QQmlObjectListModel<SerieListItem>* m_rows;
    // The row of each shot, so that finding the current row does not walk the rows. Guarded and
    // checked against the row's object: a shot destroyed since leaves an entry that finds nothing.
    QHash<const QObject*, QPointer<SerieListItem>> m_shotRows;
    // One pending update folds every shot-count change of a turn (a lazily loaded session
    // changes the count once per shot).
    QTimer m_updateTimer;
    // The shot list of the shown session: only this one may trigger updates.
    QMetaObject::Connection m_shotsConnection;
};
