.pragma library

// Token sets that follow from the height of "M" in the application font: gridUnit is that height
// rounded up to even, the others are its eighth, sixteenth, quarter and half with their floors.
var sets = [
    { tag: "M 13", gridUnit: 14, lineWidth: 1, tinySpacing: 1, smallSpacing: 3, spacing: 7 },
    { tag: "M 16", gridUnit: 16, lineWidth: 2, tinySpacing: 1, smallSpacing: 4, spacing: 8 },
    { tag: "M 31", gridUnit: 32, lineWidth: 4, tinySpacing: 2, smallSpacing: 8, spacing: 16 },
    { tag: "M 3", gridUnit: 4, lineWidth: 1, tinySpacing: 1, smallSpacing: 2, spacing: 2 }
]

function byTag(tag) {
    for (var i = 0; i < sets.length; ++i) {
        if (sets[i].tag === tag)
            return sets[i]
    }
    return null
}

function apply(style, set) {
    style.setTokens(set.gridUnit, set.lineWidth, set.tinySpacing, set.smallSpacing, set.spacing)
}

// Each row of a size table once per token set, the token set's fields merged into the row.
function crossed(rows) {
    var out = []
    for (var i = 0; i < sets.length; ++i) {
        for (var j = 0; j < rows.length; ++j) {
            var row = { tag: rows[j].tag + " " + sets[i].tag, tokens: sets[i] }
            for (var key in rows[j]) {
                if (key !== "tag")
                    row[key] = rows[j][key]
            }
            out.push(row)
        }
    }
    return out
}
