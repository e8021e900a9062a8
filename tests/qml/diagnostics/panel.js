.pragma library
.import "../imports/KavriTest/find.js" as Find
// The tree searches every test shares, under the names these tests call them by.

var findAll = Find.findAll
var findOne = Find.findOne
var findText = Find.findText

// Object names of the visible buttons of a row's action row, in their order.
function visibleButtons(row) {
    var buttonRow = findOne(row, "buttonRow")
    var names = []
    if (!buttonRow)
        return names
    for (var i = 0; i < buttonRow.children.length; ++i) {
        if (buttonRow.children[i].visible)
            names.push(buttonRow.children[i].objectName)
    }
    return names
}
