// The application's first window as the target view tests use it: at home, with nothing saved of
// its zoom, and none of the view flags changed.
function freshRange(testCase) {
    testCase.tryVerify(function() { return app.ranges.count > 0 }, 10000, "the application made its first range")
    testCase.tryVerify(function() { return app.targetManager && app.targetManager.initialized }, 10000,
                       "the built-in targets are ready")
    app.maximizedRange = null
    while (app.ranges.count > 1)
        app.ranges.remove(app.ranges.get(app.ranges.count - 1))
    var range = app.ranges.get(0)
    range.gotoHome()
    range.displayShotlist = true
    range.displayTarget = true
    range.displayTimeline = true
    range.displayPanel = false
    range.savedTargetZoomLevel = undefined
    range.savedTargetCenter = undefined
    range.message = ""
    return range
}

// Points in target millimetres on the air rifle face (rings 45.5 ... 0.5 mm across).
var ten = Qt.point(0, 0)
