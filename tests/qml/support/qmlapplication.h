#pragma once

class QObject;

namespace kq::test {

// The one place where the QML tests and the gallery get the object that QML reaches as `app`.
// It registers the application's QML types first. The application core is not built yet, so
// this returns the style double and registers nothing; once the core offers its registration
// function and AppData, this calls the registration that main uses and returns a real AppData.
// The caller owns the result and must keep it alive until every QML engine is gone.
QObject* provideQmlApplication();

// Puts the control style in place: loads the built-in QML resources and selects "qrc:/qml/style".
// Call it before the first engine loads a control.
void selectControlStyle();

}
