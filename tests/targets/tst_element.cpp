/*
 * Qt Test suite for TargetElement and the TargetElementColor palette held by TargetManager. It
 * checks default values, the enum and double setters with their comparison tolerances, the
 * rectangle and polygon setters, the number format of the outline text and the parsing of that
 * text back into points. It also covers colour pointers, including what happens when a colour is
 * destroyed, and the manager's static instance. Elements are made without a parent, yet their
 * default pen and brush are the manager's Transparent colour, so every test creates a manager in
 * init and drops it in cleanup.
 */
#include "targets/targetmanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

class TestElement : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetManager> manager;

private slots:
    void init() { manager.reset(new TargetManager(QVector<TargetBuilder>(), nullptr)); }
    void cleanup() { manager.reset(); }

    void defaults()
    {
        TargetElement e;
        QCOMPARE(e.type(), TargetElement::Rectangle);
        QCOMPARE(e.typeName(), QStringLiteral("Rectangle"));
        QCOMPARE(e.category(), TargetElement::None);
        QCOMPARE(e.categoryName(), QStringLiteral("None"));
        QVERIFY(e.visible());
        QVERIFY(e.inward());
        QVERIFY(!e.optional());
        QCOMPARE(e.rect(), QRectF(0, 0, 0, 0));
        QCOMPARE(e.penWidth(), 0.0);
        QCOMPARE(e.result(), 0.0);
        // Angle and font height default to NaN, not zero. The painting tests treat a NaN angle as
        // upright text and a NaN height as text that is not drawn.
        QVERIFY(std::isnan(e.angle()));
        QVERIFY(std::isnan(e.fontHeight()));
        QCOMPARE(e.fontFamily(), QStringLiteral("Arial"));
        QCOMPARE(e.fontLetterSpacing(), 100.0);
        QCOMPARE(e.fontStretch(), 100);
        QVERIFY(e.text().isEmpty());
        QVERIFY(e.polylineText().isEmpty());
        // An empty outline text counts as valid.
        QVERIFY(e.polylineTextValid());
        TargetElementColor* transparent = manager->getColor(TargetElementColor::Transparent);
        QCOMPARE(e.penColor(), transparent);
        QCOMPARE(e.brushColor(), transparent);
    }

    void enumSetters()
    {
        TargetElement e;
        QSignalSpy type(&e, &TargetElement::typeChanged);
        QSignalSpy category(&e, &TargetElement::categoryChanged);
        e.set_type(TargetElement::Polyline);
        QCOMPARE(type.count(), 1);
        QCOMPARE(e.typeName(), QStringLiteral("Polyline"));
        // The out-of-range values 7 and 9 are rejected: no signal fires and the type stays
        // Polyline. Setting the property through QObject with the int 4 is accepted and maps to
        // ScoreMark.
        e.set_type(TargetElement::Type(7));
        e.set_category(TargetElement::Category(9));
        QCOMPARE(type.count(), 1);
        QCOMPARE(category.count(), 0);
        QCOMPARE(e.type(), TargetElement::Polyline);
        QVERIFY(e.setProperty("category", 4));
        QCOMPARE(e.categoryName(), QStringLiteral("ScoreMark"));
    }

    void doubleSetters_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("emits");
        // A change within 1e-13 of zero, or a relative change of 1e-13 around 1.0, is ignored. A
        // change from 1.0 to 1.001 emits. NaN over NaN emits, because NaN never equals itself. x
        // and angle follow the same rule.
        QTest::newRow("inside the zero band") << 0.0 << 1e-13 << 0;
        QTest::newRow("relative 1e-13") << 1.0 << 1.0 + 1e-13 << 0;
        QTest::newRow("real change") << 1.0 << 1.001 << 1;
        QTest::newRow("NaN over NaN") << qQNaN() << qQNaN() << 1;
    }

    void doubleSetters()
    {
        QFETCH(double, start);
        QFETCH(double, value);
        QFETCH(int, emits);
        TargetElement e;
        // The start values are set before the spies attach, so only the second set of calls is
        // counted.
        e.set_x(start);
        e.set_angle(start);
        QSignalSpy x(&e, &TargetElement::xChanged);
        QSignalSpy angle(&e, &TargetElement::angleChanged);
        e.set_x(value);
        e.set_angle(value);
        QCOMPARE(x.count(), emits);
        QCOMPARE(angle.count(), emits);
    }

    void resets()
    {
        TargetElement e;
        QSignalSpy angle(&e, &TargetElement::angleChanged);
        // reset_angle emits on every call even when the angle is already NaN, which matches the
        // NaN-over-NaN row of doubleSetters.
        e.reset_angle();
        e.reset_angle();
        QCOMPARE(angle.count(), 2);
        QSignalSpy spacing(&e, &TargetElement::fontLetterSpacingChanged);
        // Resetting letter spacing while it is at its default of 100 emits nothing. Setting 80 and
        // then resetting emits twice and restores 100.
        e.reset_fontLetterSpacing();
        QCOMPARE(spacing.count(), 0);
        e.set_fontLetterSpacing(80);
        e.reset_fontLetterSpacing();
        QCOMPARE(spacing.count(), 2);
        QCOMPARE(e.fontLetterSpacing(), 100.0);
        QSignalSpy stretch(&e, &TargetElement::fontStretchChanged);
        e.set_fontStretch(50);
        e.reset_fontStretch();
        QCOMPARE(stretch.count(), 2);
        QSignalSpy text(&e, &TargetElement::textChanged);
        // Setting an empty string over the default empty text is no change, so nothing is emitted.
        e.set_text(QLatin1String(""));
        QCOMPARE(text.count(), 0);
    }

    void rect()
    {
        TargetElement e;
        e.set_type(TargetElement::Polyline);
        e.set_polygon(QPolygonF(QVector<QPointF>({ { 1, 1 }, { 2, 2 } })));
        QStringList order;
        // One lambda per signal records that signal's name, so the list shows the order in which
        // set_rect emits.
        for (auto signal : { &TargetElement::xChanged, &TargetElement::yChanged, &TargetElement::widthChanged,
                 &TargetElement::heightChanged }) {
            connect(&e, signal, this, [&order, signal](double) {
                order << (signal == &TargetElement::xChanged     ? "x"
                        : signal == &TargetElement::yChanged     ? "y"
                        : signal == &TargetElement::widthChanged ? "width"
                                                                 : "height");
            });
        }
        // A fresh rectangle emits x, y, width and height in that order. An equal QRectF emits
        // nothing, and changing only the height emits only heightChanged.
        e.set_rect(1, 2, 3, 4);
        QCOMPARE(order, QStringList({ "x", "y", "width", "height" }));
        e.set_rect(QRectF(1, 2, 3, 4));
        QCOMPARE(order.size(), 4);
        e.set_rect(1, 2, 3, 5);
        QCOMPARE(order.last(), QStringLiteral("height"));
        QCOMPARE(order.size(), 5);
        // Changing the rectangle of a polyline leaves its outline text as it was.
        QCOMPARE(e.polylineText(), QStringLiteral("1,1 2,2"));
    }

    void numberFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // number() keeps at most three decimals and drops trailing zeros: 3.14159 becomes "3.142",
        // 2.0004 becomes "2", and -0.0004 keeps its sign as "-0".
        QTest::newRow("12") << 12.0 << "12";
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("1.5") << 1.5 << "1.5";
        QTest::newRow("-2.25") << -2.25 << "-2.25";
        QTest::newRow("3.14159") << 3.14159 << "3.142";
        QTest::newRow("2.0004") << 2.0004 << "2";
        QTest::newRow("-0.0004") << -0.0004 << "-0";
    }

    void numberFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TargetElement::number(value), text);
    }

    void polygonToText()
    {
        TargetElement e;
        QStringList order;
        connect(&e, &TargetElement::polylineTextChanged, this, [&order] { order << "text"; });
        connect(&e, &TargetElement::polylineChanged, this, [&order] { order << "polyline"; });
        e.set_polygon(QPolygonF(QVector<QPointF>({ { 0, 0 }, { 1.5, -2.25 }, { 10, 3.14159 } })));
        // Points are written as x,y pairs joined by single blanks, each coordinate through
        // number(). polylineTextChanged fires before polylineChanged.
        QCOMPARE(e.polylineText(), QStringLiteral("0,0 1.5,-2.25 10,3.142"));
        QCOMPARE(order, QStringList({ "text", "polyline" }));
        e.set_polygon(QPolygonF(QVector<QPointF>({ { 0, 0 }, { 1.5, -2.25 }, { 10, 3.14159 } })));
        QCOMPARE(order.size(), 2);

        e.set_polygon(QPolygonF(QVector<QPointF>({ { 1.5, 2 } })));
        order.clear();
        // Going from 1.5 to 1.500001 leaves the text as "1.5,2", so only polylineChanged fires,
        // while the stored point keeps its full precision.
        e.set_polygon(QPolygonF(QVector<QPointF>({ { 1.500001, 2 } })));
        QCOMPARE(order, QStringList({ "polyline" }));
        QCOMPARE(e.polygon().first().x(), 1.500001);

        // Outlines compare absolutely: a 1e-7 mm edit of a large coordinate is a change.
        e.set_polygon(QPolygonF(QVector<QPointF>({ { 1e6, 0 } })));
        order.clear();
        e.set_polygon(QPolygonF(QVector<QPointF>({ { 1e6 + 1e-7, 0 } })));
        QCOMPARE(order, QStringList({ "polyline" }));
    }

    void textToPolygon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QVector<QPointF>>("points");
        // Pairs are split on blanks, and repeated or trailing blanks are ignored. Each pair needs
        // exactly two comma-separated numbers. A tab does not separate pairs, and a decimal comma
        // as in "1,5,2" yields three parts. Empty text is readable and gives no points.
        QTest::newRow("extra blanks") << "1,2  3,4 " << true << QVector<QPointF>({ { 1, 2 }, { 3, 4 } });
        QTest::newRow("empty") << "" << true << QVector<QPointF>();
        QTest::newRow("three parts") << "1,2,3" << false << QVector<QPointF>();
        QTest::newRow("one part") << "1" << false << QVector<QPointF>();
        QTest::newRow("empty second part") << "1," << false << QVector<QPointF>();
        QTest::newRow("not numbers") << "a,b" << false << QVector<QPointF>();
        QTest::newRow("tab separated") << "1,2\t3,4" << false << QVector<QPointF>();
        QTest::newRow("locale comma") << "1,5,2" << false << QVector<QPointF>();
    }

    void textToPolygon()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(QVector<QPointF>, points);
        TargetElement e;
        const QPolygonF before(QVector<QPointF>({ { 7, 7 }, { 8, 8 } }));
        // This outline, set before the spies attach, is what an unreadable text must leave in
        // place.
        e.set_polygon(before);
        QSignalSpy valid(&e, &TargetElement::polylineTextValidChanged);
        QSignalSpy changed(&e, &TargetElement::polylineTextChanged);
        // The text is stored as given, and polylineTextChanged fires once either way. A readable
        // text replaces the polygon. An unreadable one keeps the polygon and clears
        // polylineTextValid, which fires once because it starts true.
        e.set_polylineText(text);
        QCOMPARE(e.polylineText(), text);
        QCOMPARE(e.polylineTextValid(), readable);
        QCOMPARE(valid.count(), readable ? 0 : 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(e.polygon(), readable ? QPolygonF(points) : before);

        if (!readable) {
            // The stored outline again changes nothing; a readable text restores the flag first.
            e.set_polygon(before);
            QVERIFY(!e.polylineTextValid());
            QStringList order;
            connect(&e, &TargetElement::polylineTextValidChanged, this, [&order] { order << "valid"; });
            connect(&e, &TargetElement::polylineChanged, this, [&order] { order << "polyline"; });
            connect(&e, &TargetElement::polylineTextChanged, this, [&order] { order << "text"; });
            e.set_polylineText(QStringLiteral("0,0"));
            QCOMPARE(order, QStringList({ "valid", "polyline", "text" }));
        }
    }

    void colours()
    {
        TargetElement e;
        TargetElementColor* transparent = manager->getColor(TargetElementColor::Transparent);
        TargetElementColor* black = manager->getColor(TargetElementColor::Black);
        QSignalSpy pre(&e, &TargetElement::penColorPreChanged);
        QSignalSpy changed(&e, &TargetElement::penColorChanged);
        // Setting the colour already held emits nothing. A real change emits penColorPreChanged
        // with the old colour and penColorChanged with the new one. Null is accepted, and a
        // repeated null emits nothing.
        e.set_penColor(transparent);
        QCOMPARE(changed.count(), 0);
        e.set_penColor(black);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(pre.at(0).at(0).value<TargetElementColor*>(), transparent);
        QCOMPARE(changed.at(0).at(0).value<TargetElementColor*>(), black);
        e.set_penColor(nullptr);
        QCOMPARE(pre.count(), 2);
        QCOMPARE(changed.count(), 2);
        e.set_penColor(nullptr);
        QCOMPARE(changed.count(), 2);
    }

    void destroyedColour()
    {
        TargetElement e;
        QStringList order;
        connect(&e, &TargetElement::penColorChanged, this,
            [&order](TargetElementColor* c) { order << (c ? "pen" : "pen null"); });
        connect(&e, &TargetElement::brushColorChanged, this,
            [&order](TargetElementColor* c) { order << (c ? "brush" : "brush null"); });
        connect(&e, &TargetElement::penColorPreChanged, this, [&order] { order << "pre"; });
        connect(&e, &TargetElement::brushColorPreChanged, this, [&order] { order << "pre"; });
        // The element holds this colour for both pen and brush. Deleting it resets both pointers
        // to null and emits only the changed signals, with null, and neither pre signal.
        delete manager->getColor(TargetElementColor::Transparent);
        QCOMPARE(order, QStringList({ "pen null", "brush null" }));
        QVERIFY(!e.penColor());
        QVERIFY(!e.brushColor());
    }

    void palette()
    {
        TargetElementColor* black = manager->getColor(TargetElementColor::Black);
        // getColor by type returns the same object on every call, parented to the manager. Types
        // 3, 7 and -1 give null, and type 0 is the fully transparent Transparent entry.
        QCOMPARE(manager->getColor(TargetElementColor::Black), black);
        QCOMPARE(black->color(), QColor(0, 0, 0, 255));
        QCOMPARE(black->parent(), manager.get());
        QVERIFY(!manager->getColor(3));
        QVERIFY(!manager->getColor(7));
        QVERIFY(!manager->getColor(-1));
        QCOMPARE(manager->getColor(0), manager->getColor(TargetElementColor::Transparent));
        QCOMPARE(manager->getColor(0)->color(), QColor(0, 0, 0, 0));
        // getColor with a QColor gives a Custom entry, the same one for an equal colour. A custom
        // black is a different object from the Black palette entry.
        TargetElementColor* custom = manager->getColor(QColor(10, 20, 30));
        QCOMPARE(manager->getColor(QColor(10, 20, 30)), custom);
        QCOMPARE(custom->type(), TargetElementColor::Custom);
        TargetElementColor* customBlack = manager->getColor(QColor(Qt::black));
        QVERIFY(customBlack != black);

        QSignalSpy blackChanged(black, &TargetElementColor::colorChanged);
        // The Black entry takes a new colour and emits once for two equal calls. The loop shows
        // that a Custom entry and Transparent ignore setColor and keep their colour.
        black->setColor(QColor(20, 20, 20));
        black->setColor(QColor(20, 20, 20));
        QCOMPARE(blackChanged.count(), 1);
        for (TargetElementColor* fixed : { custom, manager->getColor(0) }) {
            const QColor before = fixed->color();
            QSignalSpy spy(fixed, &TargetElementColor::colorChanged);
            fixed->setColor(QColor(Qt::red));
            QCOMPARE(spy.count(), 0);
            QCOMPARE(fixed->color(), before);
        }
    }

    void instanceLifetime()
    {
        QCOMPARE(TargetManager::instance(), manager.get());
        bool nullDuringDestruction = false;
        // An element destroyed with the registry must not find a half-destroyed palette.
        connect(manager.get(), &QObject::destroyed, this,
            [&nullDuringDestruction] { nullDuringDestruction = TargetManager::instance() == nullptr; });
        // instance() must already be null when destroyed is emitted, which QObject does before
        // deleting its children, the palette colours among them.
        manager.reset();
        QVERIFY(nullDuringDestruction);
        QVERIFY(!TargetManager::instance());
    }
};

QTEST_MAIN(TestElement)
#include "tst_element.moc"
