#include "items/shotlistmodel.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "targets/property.h"

#include <QPair>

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
    , m_rows(new QQmlObjectListModel<SerieListItem>(this))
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

QList<SerieListItem*> ShotListModel::rows() const
{
    QList<SerieListItem*> rows;
    rows.reserve(m_rows->count());
    for (int i = 0; i < m_rows->count(); ++i)
        rows.append(m_rows->at(i));
    return rows;
}

int ShotListModel::indexOfShot(QObject* shot) const
{
    SerieListItem* row = shot ? m_shotRows.value(shot).data() : nullptr;
    return row && row->object() == shot ? m_rows->indexOf(row) : -1;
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
    // The previous session's list would otherwise keep updating rows of the new one, and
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

QVector<ShotListModel::Row> ShotListModel::_wantedRows() const
{
    QVector<Row> rows;
    Session* session = m_session.data();
    QQmlObjectListModel<Shot>* shots = session ? session->shots() : nullptr;
    if (!shots)
        return rows;
    Serie* previous = nullptr;
    const int count = shots->count();
    rows.reserve(count + 8);
    for (int i = 0; i < count; ++i) {
        Shot* shot = shots->at(i);
        Serie* serie = shot ? shot->serie() : nullptr;
        if (serie != previous) {
            if (previous)
                rows.append({ SerieListItem::SerieSummaryRow, previous });
            previous = serie;
            rows.append({ SerieListItem::SerieTitleRow, serie });
            if (m_showSeries)
                rows.append({ SerieListItem::SerieTargetRow, serie });
            rows.append({ SerieListItem::ShotDescriptionRow, serie });
        }
        rows.append({ SerieListItem::ShotRow, shot });
        if (i == count - 1) {
            rows.append({ SerieListItem::SerieSummaryRow, previous });
            rows.append({ SerieListItem::SessionSummaryRow, shot ? shot->session() : nullptr });
        }
    }
    return rows;
}

SerieListItem* ShotListModel::_newRow(const Row& row)
{
    auto* item = new SerieListItem(row.type, this);
    item->set_object(row.object);
    if (row.type == SerieListItem::ShotRow && row.object)
        m_shotRows.insert(row.object, item);
    return item;
}

void ShotListModel::_insertRow(int index, const Row& row)
{
    m_rows->insert(index, _newRow(row));
}

void ShotListModel::_removeRow(int index)
{
    SerieListItem* item = m_rows->at(index);
    m_rows->remove(index);
    if (!item)
        return;
    auto it = m_shotRows.find(item->object());
    if (it != m_shotRows.end() && it.value() == item)
        m_shotRows.erase(it);
    // A view may still read the row until it has taken the removal in.
    item->deleteLater();
}

void ShotListModel::updateModel()
{
    // The rows made now reflect every change so far, so a pending update has nothing to add.
    m_updateTimer.stop();
    const QVector<Row> wanted = _wantedRows();

    using Key = QPair<int, const QObject*>;
    auto keyOf = [](const SerieListItem* item) { return Key(item->rowType(), item->object()); };
    auto isWanted = [&](const SerieListItem* item, int place) {
        return item && keyOf(item) == Key(wanted.at(place).type, wanted.at(place).object);
    };

    // A session being shot grows in one place (a new shot before its serie's summary): when the
    // present rows are the wanted ones but for rows new in one place, only those are inserted, without
    // the bookkeeping below for every row of a long session.
    const int present = m_rows->count();
    if (present > 0 && present <= wanted.size()) {
        int head = 0;
        while (head < present && isWanted(m_rows->at(head), head))
            ++head;
        int tail = 0;
        const int added = wanted.size() - present;
        while (head + tail < present && isWanted(m_rows->at(present - 1 - tail), wanted.size() - 1 - tail))
            ++tail;
        if (head + tail == present) {
            for (int i = 0; i < added; ++i)
                _insertRow(head + i, wanted.at(head + i));
            emit objectsChanged();
            return;
        }
    }

    // Where each row is wanted, in order: a series shown in several runs has its rows more than once.
    QHash<Key, QVector<int>> places;
    places.reserve(wanted.size());
    for (int i = 0; i < wanted.size(); ++i)
        places[Key(wanted.at(i).type, wanted.at(i).object)].append(i);

    bool anyKept = false;
    for (int i = 0; i < m_rows->count() && !anyKept; ++i)
        anyKept = m_rows->at(i) && places.contains(keyOf(m_rows->at(i)));

    if (!anyKept) {
        // Another session, or none: one removal and one insertion instead of one per row.
        const QList<SerieListItem*> replaced = rows();
        m_rows->clear();
        m_shotRows.clear();
        for (SerieListItem* item : replaced) {
            if (item)
                item->deleteLater();
        }
        QList<SerieListItem*> made;
        made.reserve(wanted.size());
        for (const Row& row : wanted)
            made.append(_newRow(row));
        m_rows->append(made);
        emit objectsChanged();
        return;
    }

    // Walks the present rows in order: a row that is wanted at or after the next wanted place stays
    // there (the wanted rows before it are inserted), any other row goes. Then the rest is appended.
    QHash<Key, int> used;
    int next = 0;
    int index = 0;
    while (index < m_rows->count()) {
        SerieListItem* item = m_rows->at(index);
        int place = -1;
        if (item) {
            const Key key = keyOf(item);
            auto found = places.constFind(key);
            if (found != places.constEnd()) {
                const QVector<int>& at = found.value();
                int& cursor = used[key];
                while (cursor < at.size() && at.at(cursor) < next)
                    ++cursor;
                if (cursor < at.size())
                    place = at.at(cursor++);
            }
        }
        if (place < 0) {
            _removeRow(index);
            continue;
        }
        for (; next < place; ++next)
            _insertRow(index++, wanted.at(next));
        ++next;
        ++index;
    }
    if (next < wanted.size()) {
        QList<SerieListItem*> made;
        made.reserve(wanted.size() - next);
        for (; next < wanted.size(); ++next)
            made.append(_newRow(wanted.at(next)));
        m_rows->append(made);
    }
    emit objectsChanged();
}
