.pragma library

// What a user reads or operates on a screen: its controls and texts, where they are and how much
// of them shows, to find the ones that run past their window, are cut or lie over each other.

// A scroll indicator or bar lies over the edge of its view on purpose.
function overlaysItsView(item) {
    var name = String(item)
    return name.indexOf("ScrollIndicator") === 0 || name.indexOf("ScrollBar") === 0
}

function isControl(item) {
    return item.availableWidth !== undefined && item.hoverEnabled !== undefined && !overlaysItsView(item)
}

function isText(item) {
    return item.elide !== undefined && item.wrapMode !== undefined && item.contentWidth !== undefined
            && typeof item.text === "string"
}

function intersection(a, b) {
    var x = Math.max(a.x, b.x)
    var y = Math.max(a.y, b.y)
    var right = Math.min(a.x + a.width, b.x + b.width)
    var bottom = Math.min(a.y + a.height, b.y + b.height)
    return { x: x, y: y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) }
}

function describe(item) {
    var name = item.objectName ? item.objectName : String(item).replace(/\(.*$/, "")
    return item.text ? name + " \"" + item.text + "\"" : name
}

// Every shown control and text under root: its box and the part of it that the clipping items
// between it and root leave to be seen (root's own clip and what lies above it do not count).
function shownParts(root) {
    var parts = []
    function walk(item, clip, clipper) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (!child.visible || child.opacity === 0 || child.width <= 0 || child.height <= 0)
                continue
            var box = child.mapToItem(root, 0, 0, child.width, child.height)
            var shown = clip ? intersection(box, clip) : box
            if ((isControl(child) || (isText(child) && child.text !== "")) && shown.width > 0.5
                    && shown.height > 0.5)
                parts.push({ item: child, box: box, shown: shown, clip: clip, clipper: clipper })
            if (child.clip) {
                var inner = clip ? intersection(box, clip) : box
                if (inner.width > 0 && inner.height > 0)
                    walk(child, inner, child)
            } else {
                walk(child, clip, clipper)
            }
        }
    }
    walk(root, null, null)
    return parts
}

function isAncestor(item, of) {
    for (var p = of.parent; p; p = p.parent) {
        if (p === item)
            return true
    }
    return false
}

// Whether a clipping item scrolls its content sideways, so that a part of it may lie beyond its edges.
function scrollsSideways(item) {
    return item.contentWidth !== undefined && item.flickableDirection !== undefined
            && item.contentWidth > item.width + 0.5
}

// The faults of the screen root in a window of width x height: a list of texts, empty when none.
function faults(root, width, height) {
    var found = []
    var parts = shownParts(root)
    for (var i = 0; i < parts.length; ++i) {
        var p = parts[i]
        var s = p.shown
        if (s.x < -0.5 || s.y < -0.5 || s.x + s.width > width + 0.5 || s.y + s.height > height + 0.5)
            found.push(describe(p.item) + " spans " + Math.round(s.x) + ".." + Math.round(s.x + s.width) + " x "
                       + Math.round(s.y) + ".." + Math.round(s.y + s.height) + " in a window of " + width + "x"
                       + height)
        if (p.clip && !scrollsSideways(p.clipper)
                && (p.box.x < p.clip.x - 0.5 || p.box.x + p.box.width > p.clip.x + p.clip.width + 0.5))
            found.push(describe(p.item) + " is cut at the side by " + describe(p.clipper))
        if (isText(p.item) && p.item.contentWidth > p.item.width + 1)
            found.push(describe(p.item) + " needs " + Math.ceil(p.item.contentWidth) + " px and has "
                       + Math.floor(p.item.width))
        for (var j = i + 1; j < parts.length; ++j) {
            var q = parts[j]
            if (isAncestor(p.item, q.item) || isAncestor(q.item, p.item))
                continue
            var both = intersection(p.shown, q.shown)
            if (both.width > 1 && both.height > 1)
                found.push(describe(p.item) + " and " + describe(q.item) + " overlap by " + Math.round(both.width)
                           + "x" + Math.round(both.height))
        }
    }
    return found
}
