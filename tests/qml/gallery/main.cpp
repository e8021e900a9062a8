/*
 * Starts a QApplication with the test control style and hands QML the test application object as
 * `app` and the QApplication as `qApp`. It then loads the gallery file and exits with 1 when no
 * root object is created.
 */
#include "qmlapplication.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScopedPointer>
#include <QUrl>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kq::test::selectControlStyle();
    // Declared before the engine, so that `app` outlives it.
    QScopedPointer<QObject> app(kq::test::provideQmlApplication());

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("app"), app.data());
    engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &application);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KQ_GALLERY_QML)));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
