/*
 * Turns a model's structural and data-change signals into text lines in m_events. The constructor
 * connects one lambda per signal, recordCount adds a count signal declared by a subclass, and the
 * destructor drops every connection made. Lines accumulate in emission order until clear(). A test
 * therefore builds the recorder after its setup and compares events() in one go.
 */
#pragma once

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Writes every structural signal of a model as one line, so a test can compare the whole sequence
// at once. `countLine` is called on the model's count signal; it returns the line to record there
// (typically the new count and the rows the model has at that moment).
class ModelRecorder {
public:
    explicit ModelRecorder(QAbstractItemModel* model)
        : m_model(model)
    {
        // Produces one formatter per label: "insert 2..2" for a top-level range, with " child"
        // appended when the parent index is valid.
        auto range = [this](const char* what) {
            return [this, what](const QModelIndex& parent, int first, int last) {
                m_events << QStringLiteral("%1 %2..%3%4")
                                .arg(QLatin1String(what))
                                .arg(first)
                                .arg(last)
                                .arg(parent.isValid() ? QStringLiteral(" child") : QString());
            };
        };
        m_connections << QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, range("insert"));
        m_connections << QObject::connect(model, &QAbstractItemModel::rowsInserted, range("inserted"));
        m_connections << QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, range("remove"));
        m_connections << QObject::connect(model, &QAbstractItemModel::rowsRemoved, range("removed"));
        // Both move signals record the destination row exactly as the model passes it; source and
        // destination parents are ignored.
        m_connections << QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int dest) {
                m_events << QStringLiteral("move %1..%2 to %3").arg(first).arg(last).arg(dest);
            });
        m_connections << QObject::connect(model, &QAbstractItemModel::rowsMoved,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int dest) {
                m_events << QStringLiteral("moved %1..%2 to %3").arg(first).arg(last).arg(dest);
            });
        // Roles are written in the order the signal lists them, not sorted, so "[258,0]" and
        // "[0,258]" count as different.
        m_connections << QObject::connect(model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                QStringList names;
                for (int role : roles)
                    names << QString::number(role);
                m_events << QStringLiteral("changed %1..%2 [%3]")
                                .arg(topLeft.row())
                                .arg(bottomRight.row())
                                .arg(names.join(QLatin1Char(',')));
            });
        // Only the about-to-be-reset signal and layoutChanged are recorded, so a reset or a
        // relayout each shows as a single line.
        m_connections << QObject::connect(
            model, &QAbstractItemModel::modelAboutToBeReset, [this] { m_events << QStringLiteral("reset"); });
        m_connections << QObject::connect(
            model, &QAbstractItemModel::layoutChanged, [this] { m_events << QStringLiteral("layout"); });
    }

    ~ModelRecorder()
    {
        // The lambdas capture this without a context object. Without this disconnect, a model
        // signal arriving after the recorder is gone would write into a dead object.
        for (const QMetaObject::Connection& c : qAsConst(m_connections))
            QObject::disconnect(c);
    }

    // Sender is the class that declares the signal, and m_model is cast to it unchecked, so the
    // signal must belong to the model's real class. countLine runs at emission time, so it sees
    // the model in the middle of a change.
    template <typename Signal> void recordCount(Signal signal, std::function<QString()> countLine)
    {
        using Sender = typename QtPrivate::FunctionPointer<Signal>::Object;
        m_connections << QObject::connect(
            static_cast<Sender*>(m_model), signal, [this, countLine] { m_events << countLine(); });
    }

    QStringList events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    QAbstractItemModel* m_model;
    QStringList m_events;
    QVector<QMetaObject::Connection> m_connections;
};
