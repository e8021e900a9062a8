import QtQuick 2.9
import QtQuick.Templates 2.2 as T

T.ButtonGroup {
}
