.pragma library

// Fills the placeholders %1 to %99 of a text in one pass, %1 with the first value and so on.
// Chained arg() calls would take a "%2" in an earlier value, such as a name the user typed, for a
// placeholder of the text and put a later value there.
function fill(text, values) {
    return text.replace(/%([1-9][0-9]?)/g, function(placeholder, number) {
        var i = Number(number) - 1
        return i < values.length ? String(values[i]) : placeholder
    })
}
