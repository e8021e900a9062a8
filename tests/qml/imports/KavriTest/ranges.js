// Puts the application's window list into a known state: `count` ranges at home, none maximized.
function setRangeCount(testCase, count) {
    testCase.tryVerify(function() { return app.ranges.count > 0 }, 10000, "the application made its first range")
    app.maximizedRange = null
    while (app.ranges.count < count)
        app.newRange()
    while (app.ranges.count > count)
        app.ranges.remove(app.ranges.get(app.ranges.count - 1))
    for (var i = 0; i < app.ranges.count; ++i)
        app.ranges.get(i).gotoHome()
    testCase.compare(app.ranges.count, count)
}

// Fails on the warnings of the shooting view's own files. The screens of the later steps are
// loaded by some tests but have tests of their own; their warnings are taken and left to those.
function verifyNoOwnWarnings(testCase) {
    var own = ["/ShootingView.qml", "ShootingView_All.qml", "ShootingView_Maximized.qml", "SelectionList.qml",
               "/RangeView.qml", "RangeView_Title.qml", "RangeView_Footer.qml", "BatteryIndicator.qml",
               "RangeView_UndefinedMode.qml", "RangeView_PracticeMode_SelectShooterStep.qml",
               "RangeView_CatalogMode_SelectSessionStep.qml", "AddShooterPopup.qml"]
    var mine = qmlWarnings.take().filter(function(warning) {
        return own.some(function(name) { return warning.indexOf(name) >= 0 })
    })
    if (mine.length > 0)
        testCase.fail("QML warnings:\n" + mine.join("\n"))
}
