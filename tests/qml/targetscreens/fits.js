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

// The languages whose texts the screens are checked with: the source language and the longer ones
// of other scripts.
var languages = ["en", "es", "ru", "cs", "ja"]

// The rows of a data table: each case under each language.
function inEveryLanguage(rows) {
    var all = []
    for (var l = 0; l < languages.length; ++l) {
        for (var i = 0; i < rows.length; ++i) {
            var row = {}
            for (var key in rows[i])
                row[key] = rows[i][key]
            row.language = languages[l]
            row.tag = rows[i].tag + " " + languages[l]
            all.push(row)
        }
    }
    return all
}

// Chooses the language of that locale name in app.translations.
function setLanguage(translations, locale) {
    var locales = translations.locales
    for (var i = 0; i < locales.length; ++i) {
        if (locales[i] === locale || locales[i].indexOf(locale + "_") === 0) {
            translations.currentIndex = i
            return true
        }
    }
    return false
}

function find(root, objectName) {
    for (var i = 0; i < root.children.length; ++i) {
        var child = root.children[i]
        if (child.objectName === objectName)
            return child
        var found = find(child, objectName)
        if (found)
            return found
    }
    return null
}

function describe(item) {
    var name = item.objectName ? item.objectName : String(item).replace(/\(.*$/, "")
    return item.text ? name + " \"" + item.text + "\"" : name
}

// Every shown control and text under root: its box and the part of it that the clipping items
// between it and root leave to be seen (root's own clip and what lies above it do not count).
// An item for which skip returns true is left out with all it holds.
function shownParts(root, skip) {
    var parts = []
    function walk(item, clip, clipper) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (!child.visible || child.opacity === 0 || child.width <= 0 || child.height <= 0 || (skip && skip(child)))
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

// Whether an elided text still shows enough to be recognised: its first two characters (all of a
// shorter text) before the ellipsis, never the ellipsis alone.
function elidedToNothing(text, root) {
    if (!text.truncated || text.elide === 3 /* Text.ElideNone */ || text.text === "")
        return false
    var metrics = Qt.createQmlObject("import QtQuick 2.9; TextMetrics {}", root)
    metrics.font = text.font
    var chars = Array.from(text.text)
    metrics.text = chars.length <= 2 ? text.text : chars.slice(0, 2).join("") + "\u2026"
    var needed = metrics.advanceWidth
    metrics.destroy()
    return text.width + 0.5 < needed
}

// The faults of the window buttons in the title bar of the screen root: each shown whole and inside
// the window.
function windowButtonFaults(root, width, height) {
    var found = []
    var names = ["newRangeButton", "maximizeButton", "closeButton"]
    for (var i = 0; i < names.length; ++i) {
        var button = find(root, names[i])
        if (!button || !button.visible) {
            found.push(names[i] + " is not shown")
            continue
        }
        var box = button.mapToItem(root, 0, 0, button.width, button.height)
        if (button.width + 0.5 < button.implicitWidth || button.height + 0.5 < button.implicitHeight)
            found.push(names[i] + " is " + button.width + "x" + button.height + " of " + button.implicitWidth + "x"
                       + button.implicitHeight)
        if (box.x < -0.5 || box.y < -0.5 || box.x + box.width > width + 0.5 || box.y + box.height > height + 0.5)
            found.push(names[i] + " spans " + Math.round(box.x) + ".." + Math.round(box.x + box.width)
                       + " in a window of " + width)
    }
    return found
}

// The faults of the screen root in a window of width x height: a list of texts, empty when none.
// What skip picks (see shownParts) is not looked at.
function faults(root, width, height, skip) {
    var found = []
    var parts = shownParts(root, skip)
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
        // a button's text counts even when its button left it no width at all
        var label = isControl(p.item) && p.item.contentItem && isText(p.item.contentItem) ? p.item.contentItem
                                                                                          : null
        if (label && label.text !== "" && label.width <= 0)
            found.push(describe(p.item) + " has no room for its text")
        if (isText(p.item) && elidedToNothing(p.item, root))
            found.push(describe(p.item) + " is elided to nothing in " + Math.floor(p.item.width) + " px")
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
