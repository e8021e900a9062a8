.pragma library
.import "../imports/KavriTest/find.js" as Find
// The tree searches every test shares, under the names these tests call them by.

var findAll = Find.findAll
var findOne = Find.findOne
var findText = Find.findText

// A registered target by its untranslated name, null when there is none.
function targetNamed(app, name) {
    var all = app.targetManager.allTargets
    for (var i = 0; i < all.count; ++i) {
        var t = all.get(i)
        if (t.name === name)
            return t
    }
    return null
}
