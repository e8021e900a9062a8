#include "storage/storage.h"

#include "models/enumlistmodel.h"
#include "models/eventhook.h"
#include "records/session.h"
#include "records/shooter.h"
#include "storage/schema.h"
#include "storage/sqltransaction.h"

#include <QMetaEnum>
#include <QSqlQuery>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcStorage, "st", QtWarningMsg)

Storage::Storage(QObject* parent)
    : SessionStore(parent)
    , m_enumStorageState(kq::enumListModel<State>())
    , m_shooters(new QQmlObjectListModel<Shooter>(this, "name", "name", { "name" }))
    , m_sortedShooters(new QQmlObjectListProxyModel<Shooter>(this))
    , m_sessions(new QQmlObjectListModel<Session>(
          this, "uuid", "uuid", { "uuid", "shooter", "dateTime", "timer", "summaryShotCount", "targetDescriptor" }))
{
    qRegisterMetaType<Storage::State>();

    m_sortedShooters->setSourceModel(m_shooters);
    m_sortedShooters->setSortRole(Qt::DisplayRole);
    m_sortedShooters->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sortedShooters->sort(0, Qt::AscendingOrder);

    connect(m_sessions, &QQmlObjectListModelBase::countChanged, this, &Storage::_updateCounts);
    connect(m_shooters, &QQmlObjectListModelBase::countChanged, this, &Storage::_updateCounts);
    _initJobs();
}

Storage::~Storage()
{
    _jobTearDown();
    _cleanup();
    closeConnection();
}

QQmlObjectListModelBase* Storage::shootersModel() const
{
    return m_shooters;
}
QQmlObjectListProxyModelBase* Storage::sortedShootersModel() const
{
    return m_sortedShooters;
}
QQmlObjectListModelBase* Storage::sessionsModel() const
{
    return m_sessions;
}

QString Storage::stateName() const
{
    const QMetaEnum meta = QMetaEnum::fromType<State>();
    if (const char* key = meta.valueToKey(m_state))
        return QString::fromLatin1(key);
    return QStringLiteral("%1::%2(%3)")
        .arg(QString::fromLatin1(meta.scope()), QString::fromLatin1(meta.enumName()))
        .arg(int(m_state));
}

void Storage::set_state(State state)
{
    if (state == m_state || !QMetaEnum::fromType<State>().valueToKey(state))
        return;
    m_state = state;
    emit stateChanged(m_state);
}

QSqlDatabase Storage::database() const
{
    if (m_connectionName.isEmpty())
        return QSqlDatabase();
    return QSqlDatabase::database(m_connectionName, false);
}

bool Storage::createConnection(const QString& fileName, const QString& connectionName)
{
    _closeConnection();
    if (connectionName.isEmpty()) {
        set_state(errorFileNotFound);
        return false;
    }

    m_connectionName = connectionName;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(fileName);
        if (!db.open()) {
            db = QSqlDatabase();
            _closeConnection();
            set_state(errorFileNotFound);
            return false;
        }
    }

    bool ok = initSchema() && initShooters() && initSessions();
    // Only an open that succeeded writes: a failed one must leave the file as it was.
    if (ok)
        _dropUnfinishedCopies();
    if (_endUpgrade(ok)) {
        set_state(opened);
        return true;
    }
    _closeConnection();
    return false;
}

// An older file is upgraded in a transaction that stays open while the open reads the file and
// writes what it must (the placeholder shooters of missing persons, the removal of what copies cut
// short left): a placeholder that cannot be written must not leave an upgraded file behind.
bool Storage::_endUpgrade(bool opened)
{
    if (!m_upgradePending)
        return opened;
    m_upgradePending = false;
    QSqlDatabase db = database();
    if (opened && sqltransaction::commit(db))
        return true;
    sqltransaction::rollback(db);
    if (opened)
        set_state(errorDatabaseFailure);
    return false;
}

void Storage::closeConnection()
{
    _closeConnection();
    set_state(closed);
}

void Storage::_closeConnection()
{
    if (m_connectionName.isEmpty())
        return;
    _finishRepacks();
    // A query still alive when the connection is removed from the registry would keep it in use.
    m_statements.clear();
    m_pieceFetches.clear();
    const QString name = m_connectionName;
    m_connectionName.clear();
    m_upgradePending = false;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool Storage::initSchema()
{
    switch (schema::init(database())) {
    case schema::Result::Current:
        return true;
    case schema::Result::Upgraded:
        m_upgradePending = true;
        return true;
    case schema::Result::TooNew:
        set_state(errorUnsupportedFormatVersion);
        return false;
    case schema::Result::Failed:
        break;
    }
    // Every failed step, the upgrades included, is a database failure: "closed" would tell the
    // application that nothing was tried.
    set_state(errorDatabaseFailure);
    return false;
}

// Names are matched with the same case rule that the unique name_uppercase column applies, so a
// name that the database would refuse as a duplicate is found instead ("straße" and "STRASSE").
static QString nameKey(const QString& name)
{
    return name.toUpper();
}

Shooter* Storage::getShooter(const QString& name, bool create)
{
    const QString key = escapedNameString(name);
    if (key.isEmpty())
        return nullptr;
    const QString upper = nameKey(key);
    for (int i = 0; i < m_shooters->count(); ++i) {
        Shooter* shooter = m_shooters->at(i);
        if (shooter && nameKey(shooter->name()) == upper)
            return shooter;
    }
    if (!create)
        return nullptr;

    auto* shooter = new Shooter(this, nullptr);
    shooter->set_name(key);
    if (!writeShooter(shooter)) {
        delete shooter;
        return nullptr;
    }
    m_shooters->append(shooter);
    return shooter;
}

QString Storage::escapedNameString(QString str) const
{
    static const QString removed = QStringLiteral("\\/:;*?\"'<>|");
    for (const QChar c : removed)
        str.remove(c, Qt::CaseSensitive);
    return str.simplified();
}

QString Storage::escapedCommentsString(QString str) const
{
    str = str.trimmed();
    while (str.contains(QLatin1String("\n\n")))
        str.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    while (str.contains(QLatin1String("  ")))
        str.replace(QLatin1String("  "), QLatin1String(" "));
    return str;
}

bool Storage::isOwnSession(const Session* session) const
{
    // A session removed from the list keeps the list as its parent until it is deleted later.
    return session && session->parent() == m_sessions && m_sessions->indexOf(const_cast<Session*>(session)) >= 0;
}

bool Storage::unloadSession(Session* session)
{
    if (!session)
        return false;
    if (session->requiresFetchMore())
        return true;
    // The session saves itself and keeps its traces and shots when that fails.
    if (!session->unload()) {
        kq::reportEvent(kq::EventLevel::Error,
            tr("The session of %1 could not be saved; it stays open.")
                .arg(session->shooter() ? session->shooter()->name() : session->uuid()));
        return false;
    }
    return true;
}

void Storage::_cleanup()
{
    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* session = m_sessions->at(i);
        if (session && session->isValid() && !session->requiresFetchMore() && session->hasUnsavedData())
            unloadSession(session);
    }
    m_sessions->clearAndDelete();
    m_shooters->clearAndDelete();
}
