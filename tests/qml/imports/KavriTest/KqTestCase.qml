import QtQuick 2.9
import QtTest 1.2

// Base of every QML test case. Qt Quick Test does not fail on QML warnings, so the test setup
// records each engine's warnings (binding errors, missing files, invalid image providers) and
// this base fails the test function during which any arrived. A test case with a cleanup() of
// its own calls verifyNoWarnings() at its end.
TestCase {
    when: windowShown

    // The test log has its message handler in place once the case runs.
    onRunningChanged: {
        if (running)
            qmlWarnings.watchLayoutMessages()
    }

    function verifyNoWarnings() {
        var warnings = qmlWarnings.take()
        if (warnings.length > 0)
            fail("QML warnings:\n" + warnings.join("\n"))
    }

    // Waits until the item is drawn as it is now. Qt Quick Test's own wait looks for the window's
    // next frame, which never comes when nothing has changed since the last one, and then lasts
    // its whole timeout.
    function waitForRendering(item, timeout) {
        if (!item)
            fail("waitForRendering() needs an item")
        return frames.waitForFrame(item, timeout === undefined ? 5000 : timeout)
    }

    function cleanup() {
        verifyNoWarnings()
    }
}
