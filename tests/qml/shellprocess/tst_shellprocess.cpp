#include "qmlapplication.h"

#include "app/appdata.h"
#include "app/appstyle.h"
#include "app/apptranslations.h"
#include "records/session.h"
#include "records/shooter.h"
#include "storage/storage.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include "sessionbuilder.h"
#include "sqlitecli.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The whole program's window on a database prepared before the application object exists: each
// case is a process of its own (KQ_SHELL_CASE), since the application object reads its data once.
namespace {

QString typeName(const QObject* object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

// The visual descendant of `root` with that object name (popups live under the window's overlay).
QObject* named(QObject* root, const QString& name)
{
    return root ? root->findChild<QObject*>(name) : nullptr;
}

class Shell : public QObject {
    Q_OBJECT

public:
    explicit Shell(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

protected:
    QString dataFile() const
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation))
            .filePath(QStringLiteral("storage.dat"));
    }

    // Starts the application object and loads the program's main file, as the program does;
    // `refused` as the program does when another program holds the data folder.
    bool start(bool refused = false)
    {
        m_app.reset(kq::test::provideQmlApplication());
        if (refused && app())
            app()->refuseDataFolder();
        // The preferences page: the window is under test here, not the pages of other modes. (The
        // mode is a stored preference; a refused run is to store nothing.)
        else if (app())
            app()->set_mode(AppData::SettingsEditorMode);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                m_warnings << error.toString();
        });
        m_engine->rootContext()->setContextProperty(QStringLiteral("app"), m_app.get());
        m_engine->rootContext()->setContextProperty(QStringLiteral("qApp"), qApp);
        m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        if (m_engine->rootObjects().isEmpty())
            return false;
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
        return m_window && QTest::qWaitForWindowExposed(m_window);
    }

    void stop()
    {
        m_engine.reset();
        m_app.reset();
    }

    AppData* app() const { return qobject_cast<AppData*>(m_app.get()); }

    QQuickItem* page() const
    {
        QObject* stack = named(m_window, QStringLiteral("stack"));
        return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    QQuickItem* headerItem() const
    {
        auto* loader = m_window->property("header").value<QQuickItem*>();
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // What the QML tests' reach check (largefont/reach.js) finds cut or out of reach under item in
    // this window at its size.
    QStringList notWhole(QQuickItem* item)
    {
        QQmlComponent probe(m_engine.get());
        probe.setData("import QtQuick 2.9\nimport \"reach.js\" as Reach\n"
                      "QtObject { function notWhole(item, root, width, height) {"
                      " return Reach.notWhole(item, root, width, height) } }",
            QUrl::fromLocalFile(QStringLiteral(KQ_QML_TESTS_DIR "/largefont/probe.qml")));
        std::unique_ptr<QObject> check(probe.create());
        if (!check)
            return { probe.errorString() };
        QVariant found;
        QMetaObject::invokeMethod(check.get(), "notWhole", Q_RETURN_ARG(QVariant, found),
            Q_ARG(QVariant, QVariant::fromValue(item)), Q_ARG(QVariant, QVariant::fromValue(m_window->contentItem())),
            Q_ARG(QVariant, m_window->width()), Q_ARG(QVariant, m_window->height()));
        return found.value<QJSValue>().toVariant().toStringList();
    }

    void setPointSize(int points)
    {
        QFont font = app()->style()->font();
        font.setPointSize(points);
        app()->style()->set_font(font);
    }

    bool setLanguage(const QString& locale)
    {
        AppTranslations* translations = app()->translations();
        const int index = translations->locales().indexOf(locale);
        translations->set_currentIndex(index);
        return index >= 0;
    }

    std::unique_ptr<QObject> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QStringList m_warnings;
};

// A database of a newer schema version: only the message and "Quit" for the rest of the run.
class MessageAndQuit : public Shell {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!sqlitecli::available())
            QSKIP("needs the sqlite3 program to prepare the database");
        QDir().mkpath(QFileInfo(dataFile()).path());
        QCOMPARE(sqlitecli::run(dataFile(), QStringLiteral("PRAGMA user_version=5;")), QStringList());
        QVERIFY(start());
        QVERIFY(app());
        QVERIFY(app()->showMessageAndQuit());
    }

    void cleanupTestCase() { stop(); }

    void cleanup() { QCOMPARE(m_warnings, QStringList()); }

    void onlyMessageAndQuit_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("at start") << "none";
        QTest::newRow("after Ctrl+Tab") << "next";
        QTest::newRow("after Ctrl+Shift+Tab") << "previous";
        QTest::newRow("after a language change") << "language";
        QTest::newRow("after the mode is set") << "mode";
    }

    void onlyMessageAndQuit()
    {
        QFETCH(QString, action);
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        if (action == QLatin1String("next"))
            QTest::keyClick(m_window, Qt::Key_Tab, Qt::ControlModifier);
        else if (action == QLatin1String("previous"))
            QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else if (action == QLatin1String("language")) {
            AppTranslations* translations = app()->translations();
            QVERIFY(translations->titles().size() > 1);
            translations->set_currentIndex((translations->currentIndex() + 1) % translations->titles().size());
        } else if (action == QLatin1String("mode"))
            app()->set_mode(AppData::SettingsEditorMode);
        QCoreApplication::processEvents();

        QCOMPARE(headerItem(), nullptr);
        auto* loader = m_window->property("header").value<QQuickItem*>();
        QVERIFY(!loader || loader->height() == 0);
        QVERIFY2(typeName(page()).startsWith(QLatin1String("ShowMessageAndQuit")), qPrintable(typeName(page())));
        QObject* label = named(page(), QStringLiteral("messageLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(),
            QStringLiteral("Existing training files are in newer format. Please reinstall the latest software."));
        QVERIFY(named(page(), QStringLiteral("quitButton")));
    }

    // A long message wraps within the page, centred, and the button stays below it.
    void longMessageWraps()
    {
        const QString before = app()->message();
        app()->set_message(QStringLiteral("A message too long for one line of the page. ").repeated(20));
        auto* label = qobject_cast<QQuickItem*>(named(page(), QStringLiteral("messageLabel")));
        auto* quit = qobject_cast<QQuickItem*>(named(page(), QStringLiteral("quitButton")));
        QVERIFY(label && quit);
        // the column places them with the next frame
        QTRY_VERIFY(
            quit->mapToItem(page(), QPointF(0, 0)).y() >= label->mapToItem(page(), QPointF(0, label->height())).y());
        const qreal inner = page()->property("availableWidth").toReal();
        QVERIFY(label->property("lineCount").toInt() > 1);
        QVERIFY(label->width() <= inner);
        const QPointF labelCentre = label->mapToItem(page(), QPointF(label->width() / 2, 0));
        const QPointF quitCentre = quit->mapToItem(page(), QPointF(quit->width() / 2, 0));
        QVERIFY(qAbs(labelCentre.x() - quitCentre.x()) <= 1);
        app()->set_message(before);
    }

    void everyPartReachable_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        const int largest = AppStyle::maximumFontSize();
        const int smallest = AppStyle::minimumFontSize();
        QTest::newRow("largest 1920x1080 en") << largest << QSize(1920, 1080) << "en";
        QTest::newRow("largest 1920x1080 ja") << largest << QSize(1920, 1080) << "ja";
        QTest::newRow("largest 640x480 ru") << largest << QSize(640, 480) << "ru";
        QTest::newRow("24 pt 1280x800 es") << 24 << QSize(1280, 800) << "es";
        QTest::newRow("smallest 640x480 ja") << smallest << QSize(640, 480) << "ja";
    }

    // The message of a data folder entry in the way, in the page's language, and "Quit": at every
    // font and window size the whole text can be read and the button reached, scrolling where they
    // do not fit, and a word breaks only where it is wider than the window. (At the largest font the
    // message ran off the window and took "Quit" with it; in a small window the page's margins kept
    // the message to little more than half of it, and nearly every Russian word broke.)
    void everyPartReachable()
    {
        QFETCH(int, points);
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const QString before = app()->message();
        const QFont font = app()->style()->font();
        const int index = app()->translations()->currentIndex();
        QVERIFY(setLanguage(language));
        const char* source = "The training files cannot be opened: %1 is a link or not an ordinary file. Move it "
                             "away and start again.";
        const QString path = QDir::toNativeSeparators(dataFile());
        const QString message = QCoreApplication::translate("AppData", source).arg(path);
        if (language != QLatin1String("en"))
            QVERIFY2(message != QString::fromLatin1(source).arg(path), qPrintable(message));
        app()->set_message(message);
        setPointSize(points);
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        QTest::qWait(50);

        QCOMPARE(named(page(), QStringLiteral("messageLabel"))->property("text").toString(), message);
        const QStringList faults = notWhole(page());
        app()->set_message(before);
        app()->style()->set_font(font);
        app()->translations()->set_currentIndex(index);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Closing is never confirmed here, whatever the preference.
    void closesWithoutConfirmation()
    {
        app()->set_confirmQuit(true);
        QVERIFY(m_window->isVisible());
        m_window->close();
        QCoreApplication::processEvents();
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->property("confirmQuitPopup").value<QObject*>());
    }
};

// Another program holds the data folder: only the message and "Quit", and nothing of the data
// folder or the settings is touched, even when the window is moved, resized or made full-screen.
class DataFolderInUse : public Shell {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(start(true));
        QVERIFY(app());
    }

    void cleanupTestCase() { stop(); }

    void cleanup() { QCOMPARE(m_warnings, QStringList()); }

    void onlyTheMessage()
    {
        QVERIFY(app()->showMessageAndQuit());
        QCOMPARE(headerItem(), nullptr);
        QVERIFY2(typeName(page()).startsWith(QLatin1String("ShowMessageAndQuit")), qPrintable(typeName(page())));
        QObject* label = named(page(), QStringLiteral("messageLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(),
            QStringLiteral(
                "The training files are in use by another running copy of the program. Close it and start again."));
    }

    void leavesDataAndSettingsAlone()
    {
        m_window->setPosition(m_window->position() + QPoint(40, 30));
        m_window->resize(m_window->size() + QSize(50, 20));
        m_window->showFullScreen();
        QCoreApplication::processEvents();
        m_window->showNormal();
        // The data start on a zero-delay timer once the targets are built; let them come.
        QTest::qWait(200);

        QCOMPARE(app()->storage()->state(), Storage::closed);
        QCOMPARE(app()->ranges()->count(), 0);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
        QCOMPARE(
            QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
        QVERIFY2(QSettings().allKeys().isEmpty(), qPrintable(QSettings().allKeys().join(QLatin1Char(' '))));
    }
};

// An export shows its target file while it runs; an export that fails ends in the message.
class ExportJob : public Shell {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(start());
        QVERIFY(app());
        QVERIFY(!app()->showMessageAndQuit());
    }

    void cleanupTestCase() { stop(); }

    void cleanup() { QCOMPARE(m_warnings, QStringList()); }

    void exporting_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("into a folder that exists") << true;
        QTest::newRow("into a folder that does not") << false;
    }

    void exporting()
    {
        QFETCH(bool, writable);
        Storage* storage = app()->storage();
        Shooter* shooter = storage->addShooter(QStringLiteral("Export shooter"));
        QVERIFY(shooter);
        QList<Session*> sessions;
        // A session is valid only with a target that the application knows.
        QVERIFY(app()->targetManager()->allTargets()->count() > 0);
        const QString target = app()->targetManager()->allTargets()->at(0)->uuid();
        for (int i = 0; i < 5; ++i) {
            sessions << sessionbuilder::build(*storage, shooter);
            sessions.last()->set_targetUuid(target);
            QVERIFY(storage->writeSession(sessions.last()));
        }
        const QString path = writable ? m_dir.filePath(QStringLiteral("sessions.kavri-quorix"))
                                      : QStringLiteral("/nonexistent-kavri-test-folder/sessions.kavri-quorix");

        QObject* progress = named(m_window, QStringLiteral("jobProgressPopup"));
        QObject* message = named(m_window, QStringLiteral("jobConfirmPopup"));
        QObject* label = named(m_window, QStringLiteral("jobProgressLabel"));
        QVERIFY(progress && message && label);
        QVERIFY(!message->property("visible").toBool());

        QVERIFY(storage->exportSessions(sessions, QUrl::fromLocalFile(path)));
        QVERIFY(storage->jobExportInProgress());
        QCOMPARE(label->property("text").toString(), QStringLiteral("Exporting to %1").arg(path));
        QVERIFY(progress->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!storage->jobInProgress(), 10000);
        QTRY_VERIFY(!progress->property("visible").toBool());
        if (writable) {
            QVERIFY2(QFile::exists(path), qPrintable(message->property("text").toString()));
            QVERIFY(!message->property("visible").toBool());
        } else {
            QTRY_VERIFY(message->property("visible").toBool());
            QCOMPARE(message->property("text").toString(), QStringLiteral("Unable to export to file %1.").arg(path));
            QMetaObject::invokeMethod(message, "close");
        }
    }

private:
    QTemporaryDir m_dir;
};

}

int main(int argc, char* argv[])
{
    QTemporaryDir config, data;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
    QApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
    kq::test::selectControlStyle();

    const QByteArray which = qgetenv("KQ_SHELL_CASE");
    if (which == "messageandquit") {
        MessageAndQuit test;
        return QTest::qExec(&test, argc, argv);
    }
    if (which == "export") {
        ExportJob test;
        return QTest::qExec(&test, argc, argv);
    }
    if (which == "datafolderinuse") {
        DataFolderInUse test;
        return QTest::qExec(&test, argc, argv);
    }
    qWarning("KQ_SHELL_CASE names no case: messageandquit, export or datafolderinuse");
    return 1;
}

#include "tst_shellprocess.moc"
