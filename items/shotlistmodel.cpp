#include "items/shotlistmodel.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "targets/property.h"

SerieListItem::SerieListItem(RowType rowType, QObject* parent)
    : QObject(parent)
    , m_rowType(rowType)
{
}

void SerieListItem::set_object(QObject* object)
{
    kq::assignObject(this, m_object, object, &SerieListItem::objectPreChanged, &SerieListItem::objectChanged,
        &SerieListItem::objectDestroyed);
}

void SerieListItem::objectDestroyed()
{
    m_object = nullptr;
    emit objectChanged(nullptr);
}

ShotListModel::ShotListModel(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(0);
    connect(&m_updateTimer, &QTimer::timeout, this, &ShotListModel::updateModel);
    connect(this, &ShotListModel::sessionChanged, this, &ShotListModel::_sessionChanged);
}

ShotListModel::~ShotListModel()
{
    m_updateTimer.stop();
    disconnect(m_shotsConnection);
}

Session* ShotListModel::session() const
{
    return m_session.data();
}

void ShotListModel::set_session(Session* session)
{
    kq::assignObject(this, m_session, session, &ShotListModel::sessionPreChanged, &ShotListModel::sessionChanged,
        &ShotListModel::sessionDestroyed);
}

void ShotListModel::sessionDestroyed()
{
    m_session = nullptr;
    emit sessionChanged(nullptr);
}

void ShotListModel::setShowSeries(bool showSeries)
{
    if (!kq::assign(m_showSeries, showSeries))
        return;
    updateModel();
    emit showSeriesChanged(m_showSeries);
}

void ShotListModel::setCalibrationSerie(bool calibrationSerie)
{
    if (!kq::assign(m_calibrationSerie, calibrationSerie))
        return;
    updateModel();
    emit calibrationSerieChanged(m_calibrationSerie);
}

void ShotListModel::_sessionChanged()
{
    // The previous session's list would otherwise keep rebuilding rows of the new one, and
    // returning to it would connect a second time.
    disconnect(m_shotsConnection);
    m_shotsConnection = QMetaObject::Connection();
    if (Session* session = m_session.data()) {
        if (QQmlObjectListModel<Shot>* shots = session->shots())
            m_shotsConnection
                = connect(shots, &QQmlObjectListModelBase::countChanged, this, &ShotListModel::_scheduleUpdate);
    }
    updateModel();
}

void ShotListModel::_scheduleUpdate()
{
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
}

void ShotListModel::_appendRow(SerieListItem::RowType type, QObject* object)
{
    auto* row = new SerieListItem(type, this);
    row->set_object(object);
    m_rows.append(row);
}

void ShotListModel::updateModel()
{
    // The rows built now reflect every change so far, so a pending rebuild has nothing to add.
    m_updateTimer.stop();
    const QList<SerieListItem*> replaced = m_rows;
    m_rows.clear();

    Session* session = m_session.data();
    QQmlObjectListModel<Shot>* shots = session ? session->shots() : nullptr;
    if (shots) {
        Serie* previous = nullptr;
        const int count = shots->count();
        for (int i = 0; i < count; ++i) {
            Shot* shot = shots->at(i);
            Serie* serie = shot ? shot->serie() : nullptr;
            if (serie != previous) {
                if (previous)
                    _appendRow(SerieListItem::SerieSummaryRow, previous);
                previous = serie;
                _appendRow(SerieListItem::SerieTitleRow, serie);
                if (m_showSeries)
                    _appendRow(SerieListItem::SerieTargetRow, serie);
                _appendRow(SerieListItem::ShotDescriptionRow, serie);
            }
            _appendRow(SerieListItem::ShotRow, shot);
            if (i == count - 1) {
                _appendRow(SerieListItem::SerieSummaryRow, previous);
                _appendRow(SerieListItem::SessionSummaryRow, shot ? shot->session() : nullptr);
            }
        }
    }
    emit objectsChanged();

    // A view may still hold the replaced rows until it has taken the new list; keeping them for
    // the model's whole life would grow with the square of a long session's shot count.
    for (SerieListItem* row : replaced) {
        if (row && row->parent() == this)
            row->deleteLater();
    }
}

QQmlListProperty<SerieListItem> ShotListModel::objects()
{
    return QQmlListProperty<SerieListItem>(
        this, &m_rows, &ShotListModel::_append, &ShotListModel::_count, &ShotListModel::_at, &ShotListModel::_clear);
}

int ShotListModel::_count(QQmlListProperty<SerieListItem>* list)
{
    return static_cast<QList<SerieListItem*>*>(list->data)->count();
}

SerieListItem* ShotListModel::_at(QQmlListProperty<SerieListItem>* list, int index)
{
    auto* rows = static_cast<QList<SerieListItem*>*>(list->data);
    return index >= 0 && index < rows->count() ? rows->at(index) : nullptr;
}

void ShotListModel::_append(QQmlListProperty<SerieListItem>* list, SerieListItem* item)
{
    if (item)
        static_cast<QList<SerieListItem*>*>(list->data)->append(item);
}

void ShotListModel::_clear(QQmlListProperty<SerieListItem>* list)
{
    static_cast<QList<SerieListItem*>*>(list->data)->clear();
}
