import QtQuick 2.9

// The program's one window.
MainWindow {
}
