// A catalogue of 10,000 stored sessions is listed with each session holding only its row: its
// lists, statistics and values are made when first used. Each listed session must be
// indistinguishable from one made at once and filled from the same row in the loader's order,
// also after the changes a listed session can see before it is opened.
#include "records/statshots.h"
#include "storage/blobs.h"
#include "storage/storage.h"

#include "sessionbuilder.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cmath>
#include <memory>

using namespace sessionbuilder;

namespace {

constexpr int kSessions = 10000;
const QString kUnknownTarget = QStringLiteral("{0BADF00D-0000-4000-8000-000000000000}");

QString connectionName()
{
    return QStringLiteral("kavri-test-%1").arg(QUuid::createUuid().toString());
}

// One sessions row. Every column varies with the row number on its own period, so that what
// changes a listed session comes in every combination: curves still to compute or emptied (F),
// display rates and values with and without pulse beats or unreadable within any twelve
// neighbouring rows, targets found or not and uuids that do or do not read further apart.
struct Row {
    qint64 id;
    QString uuid;
    qint64 person;
    QString target;
    double distance;
    qint64 timer;
    int shotCount;
    int sampleRate;
    int position;
    QVariant comments;
    QVariant properties;
    int F;

    static Row number(int i)
    {
        static const int rates[] = { 50, 100, 128, 200, 256, 60 };
        static const int fs[] = { 0, 7, 55 };
        Row row;
        row.id = i;
        // Unreadable texts keep the column's 38 characters.
        const auto junk = [i](const char* what) {
            return QStringLiteral("{%1}").arg(
                QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(i).leftJustified(36, QLatin1Char('.')));
        };
        row.uuid = i % 500 == 7 ? junk("not a uuid")
                                : QStringLiteral("{%1-0000-4000-8000-%2}")
                                      .arg(i, 8, 16, QLatin1Char('0'))
                                      .arg(i, 12, 16, QLatin1Char('0'))
                                      .toUpper();
        row.person = i % 1000 == 1 ? 99 : 1 + i % 5;
        row.target = i % 7 == 3 ? kUnknownTarget : i % 11 == 5 ? junk("no target") : kTargetUuid;
        row.distance = 10 + i % 3;
        row.timer = kStart + qint64(i) * 60000;
        row.shotCount = i % 61;
        row.sampleRate = rates[i % 6];
        row.position = i % 4;
        row.comments = i % 3 == 0 ? QVariant(QVariant::String) : QVariant(QStringLiteral("session %1").arg(i));
        switch (i % 4) {
        case 0:
            row.properties = QByteArray("");
            break;
        case 1:
            row.properties = serializeValues({ { QStringLiteral("coach"), QStringLiteral("Ida") } });
            break;
        case 2:
            row.properties = serializeValues({ { QStringLiteral("_pulse_samples"),
                QVariantList { qint64(100), qint64(900), qint64(1700), qint64(2500), qint64(3300 + i % 50) } } });
            break;
        default:
            row.properties = QByteArray("\x01\x02\x03", 3);
            break;
        }
        row.F = fs[i % 3];
        return row;
    }
};

class NullStore : public SessionStore {
public:
    bool writeSession(Session*) override { return true; }
    void _updateCounts() override { }
    void _checkRecalcCounts() override { }
};

// The session made at once and filled from the row as the loader fills a listed one, call by call.
std::unique_ptr<Session> madeAtOnce(const Row& row, SessionStore* store, Shooter* shooter)
{
    auto session = std::make_unique<Session>(store, nullptr);
    session->update_requiresFetchMore(true);
    session->setStorageId(row.id);
    session->set_uuid(row.uuid);
    session->set_shooter(shooter);
    session->set_targetUuid(row.target);
    session->set_distance(RealValue(row.distance, RealValue::METERS));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->update_timer(row.timer);
    session->update_summaryShotCount(row.shotCount);
    session->update_sampleRate(ushort(row.sampleRate));
    session->set_position(row.position);
    session->set_comments(row.comments.toString());
    bool ok = false;
    session->installValues(deserializeValues(row.properties.toByteArray(), ok));
    session->set_F(row.F);
    session->_updateCachedValues();
    if (row.sampleRate == 50 || row.sampleRate == 128 || row.sampleRate == 200 || row.sampleRate == 256) {
        session->update_filterCutoff(0.5);
        session->update_resampleRate(ushort(row.sampleRate));
    }
    return session;
}

QString text(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<RealValue>()) {
        const RealValue v = value.value<RealValue>();
        return QStringLiteral("%1 %2 %3").arg(v.value).arg(int(v.units)).arg(v.deviceDistanceMM);
    }
    if (value.userType() == qMetaTypeId<QVector<QPointF>>()) {
        QStringList points;
        for (const QPointF& p : value.value<QVector<QPointF>>())
            points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        return points.join(QLatin1Char(' '));
    }
    if (value.type() == QVariant::List) {
        QStringList items;
        for (const QVariant& item : value.toList())
            items << text(item);
        return QStringLiteral("[%1]").arg(items.join(QLatin1Char(',')));
    }
    if (value.type() == QVariant::PointF)
        return QStringLiteral("%1,%2").arg(value.toPointF().x()).arg(value.toPointF().y());
    if (value.type() == QVariant::RectF) {
        const QRectF r = value.toRectF();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    if (value.type() == QVariant::Double)
        return QString::number(value.toDouble(), 'g', 17);
    if (value.type() == QVariant::DateTime)
        return QString::number(value.toDateTime().toMSecsSinceEpoch());
    if (value.canConvert<QString>())
        return value.toString();
    return QStringLiteral("<%1>").arg(QLatin1String(value.typeName()));
}

// Every property of the object as "name=value" lines: object lists by their count, the statistics
// by their own properties, other objects by identity. The storage differs by design (the twin has
// its own) and the uuid of an unreadable row is random, so both are left to the caller.
QStringList dump(QObject* object, const QByteArray& prefix = QByteArray())
{
    QStringList lines;
    const QMetaObject* meta = object->metaObject();
    for (int p = 0; p < meta->propertyCount(); ++p) {
        const QMetaProperty property = meta->property(p);
        const QByteArray name = prefix + property.name();
        if (name == "storage" || name == "uuid" || name == "stat.session" || name == "stat.shots")
            continue;
        const QVariant value = property.read(object);
        QObject* child = value.canConvert<QObject*>() ? value.value<QObject*>() : nullptr;
        if (auto* list = qobject_cast<QQmlObjectListModelBase*>(child))
            lines << QStringLiteral("%1=%2 rows").arg(QLatin1String(name)).arg(list->count());
        else if (auto* stat = qobject_cast<StatShots*>(child))
            lines << dump(stat, name + '.');
        else if (child || value.canConvert<QObject*>())
            lines << QStringLiteral("%1=@%2").arg(QLatin1String(name)).arg(quintptr(child), 0, 16);
        else
            lines << QStringLiteral("%1=%2").arg(QLatin1String(name), text(value));
    }
    return lines;
}

// What a caller sees of a session besides its properties.
QStringList state(Session* session)
{
    QStringList lines = dump(session);
    QStringList values;
    for (auto it = session->values().constBegin(); it != session->values().constEnd(); ++it)
        values << it.key() + QLatin1Char('=') + text(it.value());
    values.sort();
    QStringList pulses;
    for (qint64 beat : session->pulseSamples())
        pulses << QString::number(beat);
    lines << QStringLiteral("values=") + values.join(QLatin1Char(';'))
          << QStringLiteral("pulses=") + pulses.join(QLatin1Char(','))
          << QStringLiteral("storageId=%1").arg(session->storageId())
          << QStringLiteral("pendingStorageId=%1").arg(session->pendingStorageId())
          << QStringLiteral("uuidReplaceable=%1").arg(session->uuidReplaceable())
          << QStringLiteral("unsaved=%1").arg(session->hasUnsavedData())
          << QStringLiteral("children=%1").arg(session->children().size());
    return lines;
}

// The names of the session's signals in the order they were emitted.
class SignalLog : public QObject {
    Q_OBJECT
public:
    explicit SignalLog(QObject* sender)
    {
        const QMetaObject* meta = sender->metaObject();
        const int slot = metaObject()->indexOfSlot("record()");
        for (int m = QObject::staticMetaObject.methodCount(); m < meta->methodCount(); ++m) {
            if (meta->method(m).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(sender, m, this, slot);
        }
    }
    QStringList names;

public slots:
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

} // namespace

class TestListedSessions : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_file;
    TargetManager* m_targets = nullptr;
    // One storage per test: the first test uses every session it lists.
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<Storage> m_untouched;
    NullStore m_twinStore;

    static Session* listed(const Storage& storage, int i)
    {
        Session* session = storage.sessions()->at(i - 1);
        return session && session->storageId() == i ? session : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The object-valued properties are read through the property system.
        qRegisterMetaType<Shooter*>();
        qRegisterMetaType<StatShots*>();
        qRegisterMetaType<TargetDescriptor*>();
        m_targets = makeTargets(this);
        m_file = m_dir.filePath(QStringLiteral("catalogue.dat"));
        {
            Storage writer;
            QVERIFY(writer.createConnection(m_file, connectionName()));
        }
        {
            // A connection of its own, which does not check that a row's person exists.
            const QString name = connectionName();
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_file);
            QVERIFY(db.open());
            QVERIFY(db.transaction());
            QSqlQuery q(db);
            for (int p = 1; p <= 5; ++p)
                QVERIFY(q.exec(QStringLiteral("INSERT INTO persons (person_id, name, name_uppercase) VALUES "
                                              "(%1, 'Shooter %1', 'SHOOTER %1');")
                                   .arg(p)));
            QVERIFY(q.prepare(QStringLiteral(
                "INSERT INTO sessions (session_id, uuid, person_id, target_uuid, distanceUnits, distance, "
                "caliberUnits, caliber, timer, shot_count, sample_rate, position, comments, properties, result, F) "
                "VALUES (?, ?, ?, ?, 2, ?, 6, 4.5, ?, ?, ?, ?, ?, ?, 0, ?);")));
            for (int i = 1; i <= kSessions; ++i) {
                const Row row = Row::number(i);
                for (const QVariant& v :
                    { QVariant(row.id), QVariant(row.uuid), QVariant(row.person), QVariant(row.target),
                        QVariant(row.distance), QVariant(row.timer), QVariant(row.shotCount), QVariant(row.sampleRate),
                        QVariant(row.position), row.comments, row.properties, QVariant(row.F) })
                    q.addBindValue(v);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
            QVERIFY(db.commit());
            q = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
        }
        for (auto* storage : { &m_storage, &m_untouched }) {
            *storage = std::make_unique<Storage>();
            QVERIFY((*storage)->createConnection(m_file, connectionName()));
            QCOMPARE((*storage)->sessions()->count(), kSessions);
        }
    }

    void cleanupTestCase()
    {
        m_storage.reset();
        m_untouched.reset();
    }

    // Everything a listed session shows, before anything else touches it.
    void everyListedSessionAsIfMadeAtOnce()
    {
        for (int i = 1; i <= kSessions; ++i) {
            Session* session = listed(*m_storage, i);
            QVERIFY2(session, qPrintable(QStringLiteral("row %1").arg(i)));
            const Row row = Row::number(i);
            const auto twin = madeAtOnce(row, &m_twinStore, session->shooter());
            QVERIFY(session->storage() == m_storage.get());
            if (QUuid(row.uuid).isNull()) {
                // A fresh random uuid on both sides, still replaceable.
                QCOMPARE(session->uuid().size(), 38);
                QCOMPARE(session->uuid(), session->uuid().toUpper());
                QVERIFY(!QUuid(session->uuid()).isNull());
                QVERIFY(session->uuid() != twin->uuid());
            } else {
                QCOMPARE(session->uuid(), twin->uuid());
            }
            const QStringList seen = state(session);
            const QStringList expected = state(twin.get());
            if (seen != expected) {
                for (int k = 0; k < std::min(seen.size(), expected.size()); ++k)
                    QCOMPARE(seen.at(k), expected.at(k));
                QCOMPARE(seen.size(), expected.size());
            }
        }
    }

    // A listed session that changes before it is first used: the same signals in the same order,
    // then the same state once its lists and values are made.
    void changedBeforeFirstUse_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("row");
        const char* const steps[] = { "F", "span", "interval", "cleaned up", "fetch state toggled",
            "F after fetch state cleared", "value", "pulse", "no target", "no shooter", "trace", "statistics" };
        int row = 1;
        for (const char* step : steps) {
            // Twelve neighbouring rows per step cover every F and display rate, with and without
            // pulse beats and targets.
            for (int k = 0; k < 12; ++k, ++row)
                QTest::addRow("%s, row %d", step, row) << QString::fromLatin1(step) << row;
        }
    }

    void changedBeforeFirstUse()
    {
        QFETCH(QString, step);
        QFETCH(int, row);
        Session* session = listed(*m_untouched, row);
        QVERIFY(session);
        const auto twin = madeAtOnce(Row::number(row), &m_twinStore, session->shooter());
        SignalLog seenLog(session);
        SignalLog expectedLog(twin.get());

        for (Session* s : { session, twin.get() }) {
            if (step == QLatin1String("F")) {
                s->set_F(s->F() + 1);
            } else if (step == QLatin1String("span")) {
                s->set_controlInterval2Sec(2);
            } else if (step == QLatin1String("interval")) {
                s->set_controlInterval1Sec(0.5);
            } else if (step == QLatin1String("cleaned up")) {
                s->_cleanup();
            } else if (step == QLatin1String("fetch state toggled")) {
                s->update_requiresFetchMore(false);
                s->update_requiresFetchMore(true);
            } else if (step == QLatin1String("F after fetch state cleared")) {
                s->update_requiresFetchMore(false);
                s->set_F(s->F() + 3);
            } else if (step == QLatin1String("value")) {
                s->setValue(QStringLiteral("coach"), QStringLiteral("Ole"));
            } else if (step == QLatin1String("pulse")) {
                s->appendPulseSample(s->timer() + 4000);
            } else if (step == QLatin1String("no target")) {
                s->set_targetDescriptor(nullptr);
            } else if (step == QLatin1String("no shooter")) {
                s->set_shooter(nullptr);
            } else if (step == QLatin1String("trace")) {
                s->appendSegment(kStart + 5000);
            } else if (step == QLatin1String("statistics")) {
                s->set_stat(new StatShots(s, s, s->shots()));
            }
        }
        QCOMPARE(seenLog.names, expectedLog.names);
        QCOMPARE(state(session), state(twin.get()));
    }
};

QTEST_GUILESS_MAIN(TestListedSessions)
#include "tst_listedsessions.moc"
