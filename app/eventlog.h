#pragma once

#include "models/qmlobjectlistmodel.h"
#include "models/qmlvariantlistmodel.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

// One message of the run's event log. Time stamps are UTC and fixed at construction.
class EventLogItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime dateTime READ dateTime CONSTANT)
    Q_PROPERTY(QDate date READ date CONSTANT)
    Q_PROPERTY(EventLevel level READ level WRITE set_level RESET reset_level NOTIFY levelChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY levelChanged)
    Q_PROPERTY(QQmlVariantListModel* enumEventLogItemEventLevel READ enumEventLogItemEventLevel CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    enum EventLevel : int { Info, Warning, Error };
    Q_ENUM(EventLevel)

    explicit EventLogItem(QObject* parent = nullptr);

    QDateTime dateTime() const { return m_dateTime; }
    QDate date() const { return m_date; }
    EventLevel level() const { return m_level; }
    QString levelName() const;
    QString message() const { return m_message; }
    void update_message(const QString& message);

    static QQmlVariantListModel* enumEventLogItemEventLevel();

signals:
    void levelChanged(EventLevel level);
    void messageChanged(QString message);

public slots:
    void set_level(EventLevel level);
    void reset_level();

private:
    QDateTime m_dateTime;
    QDate m_date;
    EventLevel m_level = Info;
    QString m_message;
};

// The messages the user can read back during one run, oldest first, kept in memory only. The log
// is also the receiver of kq::reportEvent, so the lower layers reach it without knowing it.
class EventLog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* items READ items CONSTANT)

public:
    explicit EventLog(QObject* parent = nullptr);
    ~EventLog() override;

    QQmlObjectListModelBase* items() const { return m_items; }
    QQmlObjectListModel<EventLogItem>* itemList() const { return m_items; }

public slots:
    void info(const QString& message);
    void warning(const QString& message);
    void error(const QString& message);

private:
    void record(EventLogItem::EventLevel level, const QString& message);

    QPointer<QQmlObjectListModel<EventLogItem>> m_items;
};
