import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import KavriTest 1.0
import "qrc:/qml/ShootingView"
import "../imports/KavriTest/languages.js" as Languages
import "../imports/KavriTest/ranges.js" as Ranges

// The captions of the home screen's two choices wrap where a reader expects a line to end: in
// Japanese, which has no spaces, no line is one character cut from its word. (最近のセッションを開く
// broke inside 開く, leaving く alone on the last line.)
KqTestCase {
    id: testCase
    name: "HomeLabels"
    width: 1000
    height: 700
    visible: true

    Component {
        id: homeComponent
        RangeView_UndefinedMode {
        }
    }

    FontMetrics {
        id: metrics
        font: app.style.font
    }

    function cleanup() {
        app.translations.currentIndex = Languages.languageIndex(app.translations, "en")
        Ranges.verifyNoOwnWarnings(testCase)
    }

    // Every width (in characters of the caption's font) narrower than the caption, down to five,
    // at which the choices stand one above the other.
    function test_noLoneCharacterLine_data() {
        var rows = []
        var captions = [{ name: "catalogLabel", length: 11 }, { name: "newPracticeLabel", length: 8 }]
        for (var c = 0; c < captions.length; ++c) {
            for (var chars = captions[c].length - 1; chars >= 5; --chars)
                rows.push({ tag: captions[c].name + " " + chars + " characters", caption: captions[c].name, chars: chars })
        }
        return rows
    }

    function test_noLoneCharacterLine(data) {
        Ranges.setRangeCount(testCase, 1)
        app.translations.currentIndex = Languages.languageIndex(app.translations, "ja")
        var em = metrics.advanceWidth("開")
        verify(em > 0)
        var home = createTemporaryObject(homeComponent, testCase,
                                         { range: app.ranges.get(0), width: Math.ceil(data.chars * em + 1), height: 700 })
        verify(home)
        var label = findChild(home, data.caption)
        verify(label)
        waitForRendering(label)
        verify(label.lineCount > 1, label.text + " in one line at " + label.width + " px")
        var lines = []
        function collect(line) {
            lines.push(line.implicitWidth)
        }
        label.lineLaidOut.connect(collect)
        label.forceLayout()
        label.lineLaidOut.disconnect(collect)
        compare(lines.length, label.lineCount)
        for (var i = 0; i < lines.length; ++i)
            verify(lines[i] > 1.5 * em, "line " + (i + 1) + " of " + label.text + " is " + Math.round(lines[i])
                   + " px, one character, in " + Math.round(label.width) + " px")
    }
}
