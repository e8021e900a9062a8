import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2

T.StackView {
    id: control

    popEnter: Transition {
        XAnimator {
            from: -(control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    popExit: Transition {
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    pushEnter: Transition {
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    pushExit: Transition {
        XAnimator {
            from: 0
            to: -(control.mirrored ? -1 : 1) * control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    replaceEnter: Transition {
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    replaceExit: Transition {
        XAnimator {
            from: 0
            to: -(control.mirrored ? -1 : 1) * control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
}
