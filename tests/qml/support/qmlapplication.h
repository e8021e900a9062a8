#pragma once

class QObject;

namespace kq::test {

// The one place where the QML tests and the gallery get the object that QML reaches as `app`.
// It registers the application's QML types through the registration the program's start uses
// (once per process) and returns a real AppData, whose data start opens storage.dat in the test's
// data folder on the first turn of the event loop. The style's size tests get the style double.
// The caller owns the result and must keep it alive until every QML engine is gone.
QObject* provideQmlApplication();

// Puts the control style in place: loads the built-in QML resources and selects "qrc:/qml/style".
// Call it before the first engine loads a control.
void selectControlStyle();

}
