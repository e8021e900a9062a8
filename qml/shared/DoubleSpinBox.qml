import QtQuick 2.9
import QtQuick.Controls 2.2

// A spin box for a real number with a fixed count of decimals, held as an integer scaled by
// 10^decimals; the text is the real number in the user's locale.
SpinBox {
    id: control

    property int decimals: 1
    property real realFrom: 0
    property real realTo: 100
    readonly property real realValue: value / factor
    property real initRealValue: realFrom
    property real factor: Math.pow(10, decimals)

    from: realFrom * factor
    to: realTo * factor
    stepSize: 1
    editable: true

    validator: DoubleValidator {
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
        decimals: control.decimals
    }

    textFromValue: function(value, locale) {
        return Number(value / factor).toLocaleString(locale, 'f', decimals)
    }

    valueFromText: function(text, locale) {
        return Number.fromLocaleString(locale, text) * factor
    }

    // A binding rather than a handler: the box holds the initial value before it limits itself to
    // its range, so it never reports a passing value below the range to whoever writes realValue
    // back. Stepping and typing keep the binding; a new initRealValue overwrites them.
    value: initRealValue * factor
}
