#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include "framewaiter.h"

class QQmlEngine;

namespace kq::test {

// Collects the warnings of every QML engine (binding errors, missing files, invalid image
// providers). QML reaches it as `qmlWarnings`; the shared base test case empties it after each
// test function and fails the function when anything arrived.
class QmlWarningLog : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QObject::QObject;

    int count() const { return m_pending.size(); }
    void watch(QQmlEngine* engine);

    // Returns the warnings that arrived since the last call and forgets them.
    Q_INVOKABLE QStringList take();
    // Qt Quick Layouts reports a polish loop through the message handler, not to the engine: from
    // now on its messages count as warnings too. Called once the test log runs, whose handler
    // these messages still reach.
    Q_INVOKABLE void watchLayoutMessages();

    // Warnings left over when an engine went away: they arrived after its last test function.
    QStringList stray() const { return m_stray; }
    void retireEngine();

signals:
    void countChanged();

private:
    static void layoutMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_pending;
    QStringList m_stray;
};

// Setup of every QML test run (QUICK_TEST_MAIN_WITH_SETUP): fresh settings and data folders, the
// control style, `app` and `qApp` in every engine, the warning log and the frame waiter.
class QmlTestSetup : public QObject {
    Q_OBJECT

public:
    QmlTestSetup();
    ~QmlTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    QTemporaryDir m_configHome;
    QTemporaryDir m_dataHome;
    QmlWarningLog m_warnings;
    FrameWaiter m_frames;
    // Outlives every engine: destroyed first, it would make each style binding fail at teardown.
    QObject* m_app = nullptr;
};

}
