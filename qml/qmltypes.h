#pragma once

#include <QUrl>

class QApplication;

namespace kq {

// The program's classes under the QML module "Kavri" 1.0, in the fixed order that gives each its
// type id: 29 named types (8 of them creatable), 13 anonymous ones, then revision 7 of QQuickItem;
// the module is protected afterwards. Call it once per process, before the first engine exists.
void registerQmlTypes();

// Installs the factory through which the application object makes its ranges.
void installRangeFactory();

// What the process sets before its application object exists: the render loop on the GUI thread
// (where the painted items draw the targets), OpenGL ES, and the names and version the settings
// file, the data folder and the About page follow.
void prepareProcess();

// The program from the type registration on: registers the types, selects the control style,
// creates the application object, the engine and the main window from `mainQml`, runs the event
// loop and tears everything down in order. Returns the loop's exit code, or -1 when the main QML
// file does not load. When `application` is the single-instance guard, its instanceStarted() for
// later starts raises the window, and a data folder that another program holds, or a link or
// special file there in place of one the program opens, leaves the application object showing only
// that message (AppData::refuseDataFolder).
int runProgram(QApplication& application, const QUrl& mainQml = QUrl(QStringLiteral("qrc:/qml/main.qml")));

}
