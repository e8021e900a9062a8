import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Kavri 1.0
import KavriTest 1.0
import KavriTest.Catalog 1.0
import KavriTest.Devices 1.0
import KavriTest.TargetView 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/ranges.js" as Ranges
import "../hardwarestep/steps.js" as Steps
import "fits.js" as Fits

// Texts that small windows (eight windows on 1280 x 800 or on 1920 x 1080) shorten, in the languages
// of long words and of other scripts: what is left must still be read for what it is.
KqTestCase {
    id: testCase
    name: "CutTexts"
    width: 1200
    height: 800
    visible: true

    QtObject {
        id: appWindow
        property Item contentItem: testCase
    }

    TargetViewFixture {
        id: fixture
    }
    CatalogFixture {
        id: catalog
    }
    DeviceFixture {
        id: sensors
    }

    Item {
        id: cell
        clip: true
    }

    Component {
        id: windowComponent
        RangeView {
            anchors.fill: parent
        }
    }

    // A range as the title bar reads it, with a sensor about to switch itself off.
    Component {
        id: rangeStandIn
        QtObject {
            property int mode: RangeData.PracticeMode
            property int practiceStep: RangeData.CalibrationStep
            property int catalogStep: RangeData.SelectSessionStep
            property var session: ({
                shooter: { name: "Alexandra Maximiliane Gutenberg-Hohenstein" },
                targetDescriptor: { displayName: "10m Air Rifle Target", defaultDistance: "10m" },
                distance: { display: "10m", isEqual: function(other) { return other === "10m" } },
                caliber: { display: "4.5mm" },
                timer: -1,
                dateTime: new Date(2019, 2, 5, 14, 7)
            })
            property var hardware: ({ targetVisible: false, devicePowerOffTimerSec: 60, device: null })
        }
    }
    Component {
        id: titleComponent
        RangeView_Title {
        }
    }
    Component {
        id: metricsComponent
        TextMetrics {
        }
    }

    property var range: null

    // Each case in each of these languages and window sizes.
    function inLanguagesAndSizes(rows) {
        var languages = ["es", "ru", "ja", "zh_TW"]
        var sizes = [[313, 380], [473, 520]]
        var all = []
        for (var l = 0; l < languages.length; ++l) {
            for (var s = 0; s < sizes.length; ++s) {
                for (var i = 0; i < rows.length; ++i) {
                    var row = { language: languages[l], width: sizes[s][0], height: sizes[s][1] }
                    for (var key in rows[i])
                        row[key] = rows[i][key]
                    row.tag = (rows[i].tag ? rows[i].tag + " " : "") + languages[l] + " " + sizes[s][0] + "x" + sizes[s][1]
                    all.push(row)
                }
            }
        }
        return all
    }

    function init() {
        Ranges.setRangeCount(testCase, 2)
        range = app.ranges.get(0)
        app.filteredTargets.tags1 = []
        app.filteredTargets.tags2 = []
    }

    function cleanup() {
        Fits.setLanguage(app.translations, "en")
        range.gotoHome()
        sensors.clear()
        catalog.clear(app.storage)
        Ranges.setRangeCount(testCase, 1)
        verifyNoWarnings()
    }

    function openWindow(data) {
        cell.width = data.width
        cell.height = data.height
        var window = createTemporaryObject(windowComponent, cell, { range: range })
        verify(window)
        var screen = findChild(window, "screenLoader").item
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function advance(font, text) {
        var metrics = createTemporaryObject(metricsComponent, testCase, { font: font, text: text })
        return metrics.advanceWidth
    }

    // The widest word of a name in the font. Lines may break between any two characters of Chinese
    // and Japanese: each of these characters counts as a word.
    function widestWord(font, name) {
        var words = name.match(/[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]|[^\s\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]+/g) || []
        var widest = { word: "", width: 0 }
        for (var i = 0; i < words.length; ++i) {
            var w = advance(font, words[i])
            if (w > widest.width)
                widest = { word: words[i], width: w }
        }
        return widest
    }

    // The listed target whose name holds the widest word in the heading font.
    function targetWithWidestWord() {
        var best = null
        var widest = 0
        for (var i = 0; i < app.filteredTargets.count; ++i) {
            var target = app.filteredTargets.get(i)
            var w = widestWord(app.style.largeFont, target.displayName).width
            if (w > widest) {
                widest = w
                best = target
            }
        }
        return best
    }

    function longestNamedTarget() {
        var best = null
        for (var i = 0; i < app.filteredTargets.count; ++i) {
            var target = app.filteredTargets.get(i)
            if (!best || target.displayName.length > best.displayName.length)
                best = target
        }
        return best
    }

    // The texts under item, depth first.
    function textsUnder(item, found) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (Fits.isText(child) && child.visible)
                found.push(child)
            textsUnder(child, found)
        }
        return found
    }

    // A sensor on the network in the Wi-Fi list: its row ends inside the window, elided when long,
    // beside the battery picture, also after the window narrowed.
    function test_wifiRow_data() {
        return inLanguagesAndSizes([{}])
    }

    function test_wifiRow(data) {
        verify(sensors.startSimulator(), "the sensor simulator binds UDP 5002 on 127.0.0.2")
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        fixture.setStep(range, RangeData.PracticeMode, RangeData.ConfigureHardwareStep)
        // found in a wide window that then narrows, as when windows are added
        var screen = openWindow({ width: 1264, height: data.height })
        var wifi = findChild(screen, "connectionWiFi")
        verify(wifi.visible)
        wifi.checked = true
        var list = findChild(screen, "listDevices")
        tryVerify(function() { return list.count > 0 && list.itemAtIndex(0) !== null }, 10000, "a sensor is found")
        waitForRendering(screen)
        cell.width = data.width
        waitForRendering(screen)
        var row = list.itemAtIndex(0)
        var text = findChild(row, "rowText")
        verify(text.text !== "")
        var box = text.mapToItem(cell, 0, 0, text.width, text.height)
        verify(box.x + box.width <= data.width + 0.5,
               "\"" + text.text + "\" spans " + Math.round(box.x) + ".." + Math.round(box.x + box.width) + " in "
               + data.width)
        verify(text.contentWidth <= text.width + 0.5, "\"" + text.text + "\" needs " + Math.ceil(text.contentWidth)
               + " px and has " + Math.floor(text.width))
        var battery = null
        var items = row.contentItem.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].device !== undefined)
                battery = items[i]
        }
        verify(battery && battery.visible, "the battery picture is shown")
        var batteryBox = battery.mapToItem(cell, 0, 0, battery.width, battery.height)
        verify(batteryBox.x + batteryBox.width <= box.x + 0.5, "the text starts at " + box.x + " under the battery picture, which ends at "
               + (batteryBox.x + batteryBox.width))
    }

    // The power-off warning in the title of a narrow window: the whole sentence, or the countdown
    // with its unit, never a number with bits of words around it.
    function test_powerOffWarning_data() {
        return inLanguagesAndSizes([{ tag: "60 s", seconds: 60 }, { tag: "7 s", seconds: 7 }])
    }

    function test_powerOffWarning(data) {
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        var standIn = createTemporaryObject(rangeStandIn, testCase)
        standIn.hardware = { targetVisible: false, devicePowerOffTimerSec: data.seconds, device: null }
        var title = createTemporaryObject(titleComponent, cell, { range: standIn, width: data.width })
        waitForRendering(title)
        var label = findChild(title, "sensorSleep")
        verify(label.visible)
        var sentence = qsTranslate("RangeView_Title", "Sensor will shutdown due to inactivity in %1 sec").arg(data.seconds)
        var countdown = qsTranslate("TraceSelection", "%1 sec").arg(data.seconds)
        verify(label.text === sentence || label.text === countdown,
               "\"" + label.text + "\" is neither \"" + sentence + "\" nor \"" + countdown + "\"")
        verify(label.contentWidth <= label.width + 0.5, "\"" + label.text + "\" needs " + Math.ceil(label.contentWidth)
               + " px and has " + Math.floor(label.width))
        var box = label.mapToItem(title, 0, 0, label.width, label.height)
        verify(box.x >= -0.5 && box.x + box.width <= data.width + 0.5, "the warning spans " + box.x + ".."
               + (box.x + box.width))
        var titleLabel = findChild(title, "titleLabel")
        verify(titleLabel.width > 0 && !Fits.elidedToNothing(titleLabel, title), "the title has " + titleLabel.width + " px")
        verify(Fits.windowButtonFaults(title, data.width, title.height).length === 0,
               Fits.windowButtonFaults(title, data.width, title.height).join("\n"))
    }

    // The chosen target's heading beside the chooser breaks its name between words only.
    function test_targetHeading_data() {
        return inLanguagesAndSizes([{}])
    }

    function test_targetHeading(data) {
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        var target = targetWithWidestWord()
        verify(target)
        range.session.targetDescriptor = target
        range.session.distance = target.defaultDistance
        range.session.caliber = target.defaultCaliber
        fixture.setStep(range, RangeData.PracticeMode, RangeData.SelectTargetStep)
        var screen = openWindow(data)
        var heading = findChild(screen, "targetTitle")
        verify(heading.visible)
        compare(heading.text, target.displayName)
        var widest = widestWord(heading.font, heading.text)
        verify(widest.width <= heading.width + 0.5, "\"" + widest.word + "\" needs " + Math.ceil(widest.width)
               + " px in a heading of " + Math.floor(heading.width))
        verify(heading.contentWidth <= heading.width + 0.5, heading.text)
        // a pane that scrolls shows its bar beside the heading's lines, not over their last letters
        var paneView = findChild(screen, "sidePaneView")
        var bar = paneView.verticalScrollBar
        if (bar.size < 1) {
            var barLeft = bar.mapToItem(paneView, 0, 0).x
            var textRight = heading.mapToItem(paneView, heading.contentWidth, 0).x
            verify(textRight <= barLeft + 0.5, "the heading's lines end at " + textRight + ", under the scroll bar from "
                   + barLeft)
        }
    }

    // Rows of the session list: however long the target's name, the shot count and the start of
    // the comment are shown, for they tell the sessions apart.
    function test_sessionRows_data() {
        return inLanguagesAndSizes([{}])
    }

    function test_sessionRows(data) {
        verify(Fits.setLanguage(app.translations, data.language), data.language)
        var target = longestNamedTarget()
        var shooter = catalog.addShooter(app.storage, "Ann")
        var comments = ["morning", "windy"]
        for (var i = 0; i < comments.length; ++i) {
            verify(catalog.addSessionOn(app.storage, shooter, target, 10 * i, 3 + i,
                                        comments[i] + " afternoon on the outdoor range"))
        }
        fixture.setStep(range, RangeData.CatalogMode, RangeData.SelectSessionStep)
        range.catalogSelectedShooter = shooter
        var screen = openWindow(data)
        var list = findChild(screen, "listSessions")
        tryCompare(list, "count", comments.length)
        for (i = 0; i < comments.length; ++i) {
            tryVerify(function() { return list.itemAtIndex(i) !== null })
            var texts = textsUnder(list.itemAtIndex(i), [])
            var shots = qsTranslate("RangeView_CatalogMode_SelectSessionStep", "%n shot(s)", "", 3 + i)
            var shown = null
            for (var t = 0; t < texts.length; ++t) {
                if (texts[t].text.indexOf(comments[i]) >= 0)
                    shown = texts[t]
            }
            verify(shown, "row " + i + " holds its comment")
            var at = shown.text.indexOf(comments[i]) + comments[i].length
            verify(shown.text.indexOf(shots) >= 0 && shown.text.indexOf(shots) < at, shown.text)
            // the text up to the comment's first word, with the ellipsis that would follow it, as
            // the row lays it out
            var laidOut = Qt.createQmlObject("import QtQuick 2.9; Text { visible: false }", shown)
            laidOut.width = shown.width
            laidOut.font = shown.font
            laidOut.wrapMode = shown.wrapMode
            laidOut.elide = Text.ElideNone
            laidOut.text = shown.text.substring(0, at) + "\u2026"
            var fits = laidOut.lineCount <= shown.maximumLineCount
            var lines = laidOut.lineCount
            laidOut.destroy()
            verify(fits, "\"" + shown.text + "\" shows " + shown.maximumLineCount + " lines, its shot count and comment need "
                   + lines + " in " + Math.floor(shown.width) + " px")
        }
    }
}
