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

// The first visual descendant whose text is text (buttons of popups carry no object names).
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
