import QtQuick 2.9

// The program's one window; the application object puts back the geometry the user left it with.
MainWindow {
    width: 1280
    height: 800
}
