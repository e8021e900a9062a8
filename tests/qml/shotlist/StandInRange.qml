import QtQuick 2.9

// The few members of a range that a shot or summary row reads: the session target's number
// formats, the selection and the replay toggle.
QtObject {
    id: range

    property bool decimals: true
    property bool archery: false
    property var selectedShot: null
    property int toggles: 0

    property var session: QtObject {
        property var targetDescriptor: QtObject {
            property bool archery: range.archery
            property var scoreCalculator: QtObject {
                property bool decimals: range.decimals
            }
        }
    }

    property var traceSelection: QtObject {
        function toggleReplay() {
            range.toggles += 1
        }
    }
}
