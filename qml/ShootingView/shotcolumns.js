.pragma library

// The text of a shot list column (a key of ShotList.columns other than the index and the direction)
// for a shot's value or for a series' or the session's mean of it.
function valueText(key, value, decimals, archery) {
    switch (key) {
    case "result":
        return value.toFixed(decimals ? 1 : 0)
    case "aimingTime":
        // milliseconds, shown in seconds
        return (value / 1000).toFixed(1)
    case "speed":
    case "speed250ms":
        return value.toFixed(archery ? 0 : 1)
    case "distanceBreachFromAAP":
        return value.toFixed(1)
    default:
        return value + "%"
    }
}

// Only hold percentages turn red, and only at a full hold.
function fullHold(key, value) {
    return key.indexOf("holdInside") === 0 && value === 100
}

// Where anchors.centerIn puts an item of size `inner` centred in one of size `outer`: the centre of
// an odd whole size is taken half a pixel further, so that whole sizes land on whole pixels.
function centred(outer, inner) {
    return half(outer) - half(inner)
}

function half(size) {
    return Math.floor(size) % 2 ? (size + 1) / 2 : size / 2
}
