.pragma library

// Every visual descendant of item (depth first) whose objectName is name.
function findAll(item, name) {
    var found = []
    function walk(node) {
        if (!node || node.children === undefined)
            return
        for (var i = 0; i < node.children.length; ++i) {
            var child = node.children[i]
            if (child.objectName === name)
                found.push(child)
            walk(child)
        }
    }
    walk(item)
    return found
}

function findOne(item, name) {
    var all = findAll(item, name)
    return all.length > 0 ? all[0] : null
}

// The first visual descendant whose text is text.
function findText(item, text) {
    if (!item || item.children === undefined)
        return null
    for (var i = 0; i < item.children.length; ++i) {
        var child = item.children[i]
        if (child.text === text)
            return child
        var inner = findText(child, text)
        if (inner)
            return inner
    }
    return null
}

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
