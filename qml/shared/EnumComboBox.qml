import QtQuick 2.9
import QtQuick.Controls 2.2

// A combo box over one of the enumeration list models ({key, value} rows) of the program's
// objects, kept in step with a value.
ComboBox {
    id: control

    property var enumModel
    property var currentEnumValue
    property var enumTranslations
    property var values: {
        var result = []
        var count = enumModel ? enumModel.count : 0
        for (var i = 0; i < count; ++i)
            result.push(enumModel.get(i).value)
        return result
    }

    model: {
        var result = []
        var count = enumModel ? enumModel.count : 0
        for (var i = 0; i < count; ++i) {
            var key = enumModel.get(i).key
            var text = enumTranslations ? enumTranslations[key] : undefined
            result.push(text ? text : key)
        }
        return result
    }

    currentIndex: values.indexOf(currentEnumValue)

    onCurrentIndexChanged: {
        // An equal value written back would re-run the binding of currentIndex from inside itself.
        if (currentIndex >= 0 && values[currentIndex] !== currentEnumValue)
            currentEnumValue = values[currentIndex]
    }
}
