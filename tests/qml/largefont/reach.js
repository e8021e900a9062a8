.pragma library
.import "../targetscreens/fits.js" as Fits

// Whether a user can get at every control of a window: each shown, enabled control lies inside the
// window, or inside a view that scrolls it into sight, and no clipping item hides it for good.

function describe(item) {
    var name = item.objectName ? item.objectName : String(item).replace(/\(.*$/, "")
    return item.text ? name + " \"" + item.text + "\"" : name
}

// The Flickable whose content item is item, if any, and if the user can scroll it.
function flickableOf(item) {
    var f = item.parent
    return f && f.contentItem === item && f.contentWidth !== undefined && f.flickableDirection !== undefined
            && f.interactive ? f : null
}

function box(r) {
    return Math.round(r.x) + "," + Math.round(r.y) + " " + Math.round(r.width) + "x" + Math.round(r.height)
}

// Why the control cannot be reached from root (a text), or "" when it can: its box is followed up to
// root; a view that scrolls brings any part of its content into sight, so from there on the box
// counts as lying at the view's start (as far as the view scrolls that way); any other clipping item,
// and at last the window, must hold the box whole.
function whyUnreachable(item, root, width, height) {
    var r = { x: 0, y: 0, width: item.width, height: item.height }
    // r is in the coordinates of node
    var node = item
    while (node !== root) {
        var p = node.parent
        if (!p)
            return "is not under the window"
        r = node.mapToItem(p, r.x, r.y, r.width, r.height)
        var f = flickableOf(p)
        if (f) {
            // a list view leaves the size across its flow unset (-1): its own
            var contentWidth = f.contentWidth < 0 ? f.width : f.contentWidth
            var contentHeight = f.contentHeight < 0 ? f.height : f.contentHeight
            var left = f.originX, top = f.originY
            if (r.x < left - 0.5 || r.y < top - 0.5 || r.x + r.width > left + contentWidth + 0.5
                    || r.y + r.height > top + contentHeight + 0.5)
                return "lies at " + box(r) + " beyond the content of " + describe(f) + " ("
                        + Math.round(contentWidth) + "x" + Math.round(contentHeight) + ")"
            var sideways = contentWidth > f.width + 0.5
            var upwards = contentHeight > f.height + 0.5
            var at = p.mapToItem(f, r.x, r.y, r.width, r.height)
            r = { x: sideways ? 0 : at.x, y: upwards ? 0 : at.y,
                  width: sideways ? Math.min(r.width, f.width) : r.width,
                  height: upwards ? Math.min(r.height, f.height) : r.height }
            node = f
            continue
        }
        node = p
        if (p !== root && p.clip && (r.x < -0.5 || r.y < -0.5 || r.x + r.width > p.width + 0.5
                                     || r.y + r.height > p.height + 0.5))
            return "lies at " + box(r) + " outside " + describe(p) + " (" + Math.round(p.width) + "x"
                    + Math.round(p.height) + "), which clips and does not scroll"
    }
    if (r.x < -0.5 || r.y < -0.5 || r.x + r.width > width + 0.5 || r.y + r.height > height + 0.5)
        return "lies at " + box(r) + " outside the window of " + width + "x" + height
    return ""
}

// The shot list shows the columns that fit and leaves out the rest, which its own tests check; its
// column headings are no controls to reach.
function isColumnHeading(item) {
    return item.objectName.indexOf("labelBox_") === 0
}

// The faults of every shown, enabled control under root in a window of width x height.
function unreachable(root, width, height) {
    var found = []
    function walk(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (!child.visible || child.opacity === 0 || child.width <= 0 || child.height <= 0 || isColumnHeading(child))
                continue
            if (Fits.isControl(child) && child.enabled) {
                var why = whyUnreachable(child, root, width, height)
                if (why !== "")
                    found.push(describe(child) + " " + why)
            }
            walk(child)
        }
    }
    walk(root)
    return found
}

// Whether a text shows all of itself in its box: not elided, and no line wider than the box.
function textWhole(item) {
    return !item.truncated && item.contentWidth <= item.width + 0.5
}

// How many views between item and root must be scrolled sideways to bring the item into sight,
// each inner one first: a view whose content lies within its width at its left edge needs none.
// (Two nested sideways scrolls are two ways to one place, and which one lacks still hides it.)
function sidewaysScrolls(item, root) {
    var count = 0
    var r = { x: 0, y: 0, width: item.width, height: item.height }
    var node = item
    while (node !== root && node.parent) {
        var p = node.parent
        r = node.mapToItem(p, r.x, r.y, r.width, r.height)
        var f = flickableOf(p)
        if (f && f.contentWidth > f.width + 0.5) {
            var left = f.originX
            var needed = r.x < left - 0.5 || r.x + r.width > left + f.width + 0.5
            if (needed)
                ++count
            // where it lies in the view, the view scrolled to it or at its left edge
            var top = p.mapToItem(f, 0, r.y).y
            r = { x: needed ? 0 : r.x - left, y: top, width: Math.min(r.width, f.width), height: r.height }
            node = f
            continue
        }
        node = p
    }
    return count
}

// The words of a wrapped text that are wider than its box, so that its lines break them in two,
// though the text could be made as wide as them within the widest it may be (the window's width,
// less the scroll bars that stand beside it): a word wider than that cannot help breaking. A line
// may break at white space and after a hyphen, a dash or a slash ("Gutenberg-", "/tmp/"), so the
// words are the pieces between those. (Writing without spaces between words breaks between any two
// letters and is left aside.) A text whose letters shrink to fit is measured at the size its lines
// show.
function brokenWords(text, widest) {
    if (text.wrapMode === undefined || text.wrapMode === 0 /* Text.NoWrap */ || text.lineCount < 2)
        return []
    var metrics = Qt.createQmlObject("import QtQuick 2.9; TextMetrics {}", text)
    metrics.font = text.font
    var scale = 1
    if (text.fontSizeMode !== 0 /* Text.FixedSize */) {
        var font = Qt.createQmlObject("import QtQuick 2.9; FontMetrics {}", text)
        font.font = text.font
        scale = Math.min(1, text.contentHeight / (text.lineCount * font.height))
        font.destroy()
    }
    for (var view = text.parent; view; view = view.parent) {
        if (view.availableContentWidth !== undefined)
            widest -= view.width - view.availableContentWidth
    }
    var broken = []
    var words = text.text.split(/\s+/)
    for (var i = 0; i < words.length; ++i) {
        var pieces = words[i].match(/[^-\u2010\u2013\u2014\/]*[-\u2010\u2013\u2014\/]+|[^-\u2010\u2013\u2014\/]+/g)
                || []
        for (var p = 0; p < pieces.length; ++p) {
            if (/[\u3000-\u9fff\uff00-\uffef]/.test(pieces[p]))
                continue
            metrics.text = pieces[p]
            var width = metrics.advanceWidth * scale
            if (width > text.width + 1 && width <= widest)
                broken.push(pieces[p])
        }
    }
    metrics.destroy()
    return broken
}

// The faults of every shown text and control under panel in a window of width x height under root:
// each must be whole (a control at least as wide as it asks for, a text not cut) and reachable.
function notWhole(panel, root, width, height) {
    var found = []
    function walk(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (!child.visible || child.opacity === 0 || child.width <= 0 || child.height <= 0
                    || Fits.overlaysItsView(child))
                continue
            var control = Fits.isControl(child)
            var text = Fits.isText(child) && child.text !== ""
            if (control && child.width + 0.5 < child.implicitWidth)
                found.push(describe(child) + " is " + Math.round(child.width) + " px of " + Math.round(child.implicitWidth))
            if (text && !textWhole(child))
                found.push(describe(child) + " shows " + Math.round(child.width) + " px of " + Math.round(child.contentWidth))
            var broken = text ? brokenWords(child, width) : []
            if (broken.length > 0)
                found.push(describe(child) + " breaks \"" + broken.join("\", \"") + "\" in " + Math.round(child.width) + " px")
            if ((control && child.enabled) || text) {
                var why = whyUnreachable(child, root, width, height)
                if (why !== "")
                    found.push(describe(child) + " " + why)
                var scrolls = sidewaysScrolls(child, root)
                if (scrolls > 1)
                    found.push(describe(child) + " is brought into sight only by " + scrolls + " nested sideways scrolls")
            }
            walk(child)
        }
    }
    walk(panel)
    return found
}
