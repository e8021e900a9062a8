/*
 * Declares the catalogue's filtered, time-ordered view of the sessions. The filter shooter is held
 * through a QPointer, and filterShooterDestroyed clears it and notifies with null. The rows are
 * filtered and sorted through the two protected overrides.
 */
#pragma once

#include "models/qmlobjectlistproxymodel.h"
#include "records/session.h"
#include "records/shooter.h"

#include <QPointer>

// The catalogue's view of the stored sessions: only sessions with shots, optionally only one
// shooter's, ordered by start time.
class SessionsProxyModel : public QQmlObjectListProxyModel<Session> {
    Q_OBJECT
    Q_PROPERTY(Shooter* filterShooter READ filterShooter WRITE set_filterShooter NOTIFY filterShooterChanged)

public:
    explicit SessionsProxyModel(QObject* parent = nullptr);

    Shooter* filterShooter() const { return m_filterShooter.data(); }

public slots:
    void set_filterShooter(Shooter* shooter);
    void filterShooterDestroyed();

signals:
    void filterShooterPreChanged(Shooter* shooter);
    void filterShooterChanged(Shooter* shooter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    Session* _session(const QModelIndex& index) const;

    // Null lets the sessions of every shooter pass.
    QPointer<Shooter> m_filterShooter;
};
