#include "qmltestsetup.h"

#include "qmlapplication.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>

namespace kq::test {

namespace {
    QmlWarningLog* s_layoutLog = nullptr;
    QtMessageHandler s_previousHandler = nullptr;
}

void QmlWarningLog::watchLayoutMessages()
{
    s_layoutLog = this;
    const QtMessageHandler previous = qInstallMessageHandler(&QmlWarningLog::layoutMessageHandler);
    if (previous != &QmlWarningLog::layoutMessageHandler)
        s_previousHandler = previous;
}

void QmlWarningLog::layoutMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (s_layoutLog && message.startsWith(QLatin1String("Qt Quick Layouts:"))) {
        s_layoutLog->m_pending.append(message);
        emit s_layoutLog->countChanged();
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

void QmlWarningLog::watch(QQmlEngine* engine)
{
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            m_pending.append(error.toString());
        emit countChanged();
    });
}

QStringList QmlWarningLog::take()
{
    QStringList taken;
    taken.swap(m_pending);
    if (!taken.isEmpty())
        emit countChanged();
    return taken;
}

void QmlWarningLog::retireEngine()
{
    m_stray += take();
}

QmlTestSetup::QmlTestSetup()
{
    // Before the application exists, so that nothing reads the user's real settings or data.
    qputenv("XDG_CONFIG_HOME", m_configHome.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    // The render loop the program itself runs with.
    qputenv("QSG_RENDER_LOOP", "basic");
}

QmlTestSetup::~QmlTestSetup() = default;

void QmlTestSetup::applicationAvailable()
{
    selectControlStyle();
    m_app = provideQmlApplication();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    // Warnings still pending belong to the engine before this one, after its last test function.
    m_warnings.retireEngine();
    m_warnings.watch(engine);
    engine->addImportPath(QStringLiteral(KQ_QML_TEST_IMPORTS));
    engine->rootContext()->setContextProperty(QStringLiteral("app"), m_app);
    engine->rootContext()->setContextProperty(QStringLiteral("qApp"), QCoreApplication::instance());
    engine->rootContext()->setContextProperty(QStringLiteral("qmlWarnings"), &m_warnings);
    engine->rootContext()->setContextProperty(QStringLiteral("frames"), &m_frames);
}

void QmlTestSetup::cleanupTestCase()
{
    // Every engine is gone now; a warning that no test function took (one at load or teardown)
    // still fails the run.
    m_warnings.retireEngine();
    const QStringList stray = m_warnings.stray();
    delete m_app;
    m_app = nullptr;
    if (!stray.isEmpty())
        qFatal("QML warnings outside any test function:\n%s", qPrintable(stray.join(QLatin1Char('\n'))));
}

}
