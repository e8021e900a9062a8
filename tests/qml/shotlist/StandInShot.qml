import QtQuick 2.9

// A shot as a row reads it, with every value settable.
QtObject {
    property int indexInSession: 0
    property int breachDirection: 1
    property real result: 10.4
    property var aimingTime: 4000
    property int holdInside6aap: 50
    property int holdInside9aap: 60
    property int holdInside10: 70
    property int holdInside10p5: 80
    property int holdInside10aap: 90
    property int holdInside10p5aap: 95
    property real speed: 23.46
    property real speed250ms: 12.04
    property real distanceBreachFromAAP: 1.26
}
