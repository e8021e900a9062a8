/*
 * Qt Test suite for TargetDescriptor: its default values, the locale-keyed name lookup, the change
 * signals of its setters, the score calculator hand-over and the shapeChanged signal raised
 * through its element list. Each test gets a fresh TargetManager in init. Cleanup destroys the
 * manager, restores the C locale and clears the static translations pointer. The descriptor reads
 * both the default QLocale and that pointer, so a test that set either would otherwise leak into
 * the next. Descriptors live on the stack of each test function and are gone before cleanup runs.
 */
#include "targets/targetmanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

// Stands in for the application's translations object: the descriptors only need its signal.
class FakeTranslations : public QObject {
    Q_OBJECT
signals:
    // Only this signal is used; languageChange emits it by hand after switching the default
    // locale.
    void currentIndexChanged(int index);
};

class TestDescriptor : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetManager> manager;

private slots:
    // A new manager for every test keeps palette colours and the manager instance from carrying
    // over between tests.
    void init() { manager.reset(new TargetManager(QVector<TargetBuilder>(), nullptr)); }
    void cleanup()
    {
        manager.reset();
        // Restores the process-wide default locale, which localizedName, languageChange and
        // withoutTranslations all change.
        QLocale::setDefault(QLocale::c());
        // languageChange points this static at a stack FakeTranslations that is destroyed when
        // that test returns, so it must not survive into later tests.
        TargetDescriptor::setTranslations(nullptr);
    }

    void defaults()
    {
        TargetDescriptor d(manager.get());
        // A braced UUID string is 38 characters: 32 hex digits, four hyphens and two braces. The
        // upper-case comparison rules out lower-case hex digits.
        QCOMPARE(d.uuid().size(), 38);
        QVERIFY(d.uuid().startsWith('{') && d.uuid().endsWith('}'));
        QCOMPARE(d.uuid(), d.uuid().toUpper());
        QVERIFY(d.visible());
        QCOMPARE(d.defaultShotsPerSerie(), 10);
        QVERIFY(d.elements());
        QCOMPARE(d.elements()->count(), 0);
        QVERIFY(d.displayName().isEmpty());
        // The template ratios start as NaN rather than zero, so only isnan can test them.
        QVERIFY(std::isnan(d.templateInnerRatio));
        QVERIFY(std::isnan(d.templateOuterRatio));
        QCOMPARE(d.templateShape, 0);
        QVERIFY(!d.scoreCalculator());
        QCOMPARE(d.world(), QRectF(0, 0, 0, 0));
        // A default caliber carries the INVALID unit marker instead of a usable unit.
        QCOMPARE(d.defaultCaliber().units, RealValue::INVALID);
        // Each construction draws a new UUID, so two descriptors made one after the other differ.
        QVERIFY(TargetDescriptor(manager.get()).uuid() != d.uuid());
    }

    // Each row gives the default locale, the localizedNames text of key=value lines, the expected
    // localizedName and the expected displayName once the plain name is "Base". A full
    // language_territory key wins over a bare language key even when it comes later. A full key of
    // another territory does not count as its language. Keys must match in case and have no blank
    // before the equals sign. Surrounding blanks on a line and its value are dropped, and empty
    // values are skipped. Among equal keys the first non-empty one wins. With no match,
    // localizedName is empty and displayName falls back to the plain name.
    void localizedName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("localized");
        QTest::addColumn<QString>("display");
        QTest::newRow("full key beats earlier language key") << "zh_CN"
                                                             << "zh=Lang\nzh_CN=Full"
                                                             << "Full"
                                                             << "Full";
        QTest::newRow("other territory matches nothing") << "zh_TW"
                                                         << "zh_CN=Full"
                                                         << ""
                                                         << "Base";
        QTest::newRow("empty language line skipped") << "ru_RU"
                                                     << "ru=\nru=Second"
                                                     << "Second"
                                                     << "Second";
        QTest::newRow("first language line wins") << "de_DE"
                                                  << "de=Eins\nde=Zwei"
                                                  << "Eins"
                                                  << "Eins";
        QTest::newRow("trimmed") << "fr_FR"
                                 << "  fr_FR=  Cible  \n"
                                 << "Cible"
                                 << "Cible";
        QTest::newRow("blank before equals sign") << "fr_FR"
                                                  << "fr =Cible"
                                                  << ""
                                                  << "Base";
        QTest::newRow("key case matters") << "de_DE"
                                          << "DE=Gross"
                                          << ""
                                          << "Base";
        QTest::newRow("empty full line falls back to language") << "pt_BR"
                                                                << "pt_BR=\npt=Alvo"
                                                                << "Alvo"
                                                                << "Alvo";
    }

    void localizedName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, names);
        QFETCH(QString, localized);
        QFETCH(QString, display);
        QLocale::setDefault(QLocale(locale));
        TargetDescriptor d(manager.get());
        d.set_localizedNames(names);
        d.set_name(QStringLiteral("Base"));
        QCOMPARE(d.localizedName(), localized);
        QCOMPARE(d.displayName(), display);
    }

    void nameSignals()
    {
        TargetDescriptor d(manager.get());
        // The counts show that the setters emit only on a real change: set_name emits once, and
        // two identical set_localizedNames calls emit localizedNamesChanged once.
        QSignalSpy display(&d, &TargetDescriptor::displayNameChanged);
        QSignalSpy names(&d, &TargetDescriptor::localizedNamesChanged);
        d.set_name(QStringLiteral("Air pistol"));
        QCOMPARE(display.count(), 1);
        QCOMPARE(d.displayName(), QStringLiteral("Air pistol"));
        d.set_localizedNames(QStringLiteral("de=Luftpistole"));
        d.set_localizedNames(QStringLiteral("de=Luftpistole"));
        QCOMPARE(names.count(), 1);
    }

    void languageChange()
    {
        FakeTranslations translations;
        // Registered before the descriptors are made. When its currentIndexChanged fires, the
        // descriptors look their names up again.
        TargetDescriptor::setTranslations(&translations);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        TargetDescriptor both(manager.get());
        both.set_name(QStringLiteral("Air pistol"));
        both.set_localizedNames(QStringLiteral("de=Luftpistole\nru=Pnevmaticheskiy"));
        TargetDescriptor germanOnly(manager.get());
        germanOnly.set_name(QStringLiteral("Rifle"));
        germanOnly.set_localizedNames(QStringLiteral("de=Gewehr"));
        QCOMPARE(both.displayName(), QStringLiteral("Luftpistole"));
        QCOMPARE(germanOnly.displayName(), QStringLiteral("Gewehr"));

        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        // The locale, not the emitted index, decides the new names: the default locale is switched
        // first, and the signal only triggers the lookup.
        emit translations.currentIndexChanged(3);
        QCOMPARE(both.displayName(), QStringLiteral("Pnevmaticheskiy"));
        // germanOnly has no ru key, so after the switch its localized name is empty and
        // displayName falls back to the plain "Rifle".
        QCOMPARE(germanOnly.localizedName(), QString());
        QCOMPARE(germanOnly.displayName(), QStringLiteral("Rifle"));
    }

    void withoutTranslations()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        TargetDescriptor d(manager.get());
        d.set_localizedNames(QStringLiteral("de=Gewehr\nru=Vintovka"));
        d.set_name(QStringLiteral("Rifle"));
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        // No language signal: the names stay until the texts change.
        QCOMPARE(d.displayName(), QStringLiteral("Gewehr"));
    }

    void setters()
    {
        TargetDescriptor d(manager.get());
        // Two equal tag lists emit tags1Changed only once.
        QSignalSpy tags(&d, &TargetDescriptor::tags1Changed);
        d.set_tags1({ "issf" });
        d.set_tags1({ "issf" });
        QCOMPARE(tags.count(), 1);

        QSignalSpy rings(&d, &TargetDescriptor::ringsChanged);
        // A list holding NaN never equals itself, since NaN != NaN, so the repeated NaN list emits
        // again and the count reaches 2. The NaN-free list then emits for its first call, reaching
        // 3, and not for the repeat.
        d.set_rings({ 1, 2, qQNaN() });
        d.set_rings({ 1, 2, qQNaN() });
        QCOMPARE(rings.count(), 2);
        d.set_rings({ 1, 2, 3 });
        d.set_rings({ 1, 2, 3 });
        QCOMPARE(rings.count(), 3);

        QSignalSpy black(&d, &TargetDescriptor::blackDiameterChanged);
        // 5e-13 lies inside the zero band around the default 0.0, so neither the set nor the reset
        // emits. 0.001 is a real change, giving one emit for the set and one for the reset.
        d.set_blackDiameter(5e-13);
        d.reset_blackDiameter();
        QCOMPARE(black.count(), 0);
        d.set_blackDiameter(0.001);
        d.reset_blackDiameter();
        QCOMPARE(black.count(), 2);
        QCOMPARE(d.blackDiameter(), 0.0);

        // Rectangles compare without a zero band.
        QSignalSpy world(&d, &TargetDescriptor::worldChanged);
        d.set_world(QRectF(1e-15, 0, 0, 0));
        QCOMPARE(world.count(), 1);

        QSignalSpy uuid(&d, &TargetDescriptor::uuidChanged);
        const QString before = d.uuid();
        // reset_uuid draws a fresh UUID and emits uuidChanged once.
        d.reset_uuid();
        QCOMPARE(uuid.count(), 1);
        QVERIFY(d.uuid() != before);

        QSignalSpy caliber(&d, &TargetDescriptor::defaultCaliberChanged);
        // Resetting the caliber emits even from the default state. Two calibers 1e-14 mm apart
        // then count as equal, so only the first set emits, for a total of two.
        d.reset_defaultCaliber();
        QCOMPARE(caliber.count(), 1);
        d.set_defaultCaliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
        d.set_defaultCaliber(RealValue(4.5 + 1e-14, RealValue::CALIBER_MMS, 0));
        QCOMPARE(caliber.count(), 2);
    }

    void valueLists()
    {
        TargetDescriptor d(manager.get());
        // Caliber lists compare entry by entry. An equal rebuilt list emits nothing, while
        // changing the second entry from 0.177 to 0.22 inches emits once.
        QSignalSpy calibers(&d, &TargetDescriptor::calibersChanged);
        auto list = [] {
            return QVariantList { QVariant::fromValue(RealValue(4.5, RealValue::CALIBER_MMS, 0)),
                QVariant::fromValue(RealValue(0.177, RealValue::CALIBER_INCHES, 0)) };
        };
        d.set_calibers(list());
        d.set_calibers(list());
        QCOMPARE(calibers.count(), 1);
        QVariantList other = list();
        other[1] = QVariant::fromValue(RealValue(0.22, RealValue::CALIBER_INCHES, 0));
        d.set_calibers(other);
        QCOMPARE(calibers.count(), 2);

        QSignalSpy templ(&d, &TargetDescriptor::scalableTemplateChanged);
        // Template points compare within a tolerance: moving x by 1e-13 emits nothing, while
        // reset_scalableTemplate emits once.
        KavriQzSolver::TemplatePoint p;
        p.x = 3;
        d.set_scalableTemplate({ p });
        p.x = 3 + 1e-13;
        d.set_scalableTemplate({ p });
        QCOMPARE(templ.count(), 1);
        d.reset_scalableTemplate();
        QCOMPARE(templ.count(), 2);
    }

    void calculator()
    {
        TargetDescriptor d(manager.get());
        QStringList order;
        // Logs scoreCalculatorPreChanged as "pre" and scoreCalculatorChanged as "changed" or
        // "null", depending on its argument, to record the order of the two signals.
        connect(&d, &TargetDescriptor::scoreCalculatorPreChanged, this, [&order] { order << "pre"; });
        connect(&d, &TargetDescriptor::scoreCalculatorChanged, this,
            [&order](ScoreCalculator* c) { order << (c ? "changed" : "null"); });
        auto* first = new SimpleScoreCalculator(&d);
        // Going from no calculator to the first one emits only "changed", with no "pre". Setting
        // the same pointer again emits nothing. A real replacement then gives "pre" followed by
        // "changed".
        d.set_scoreCalculator(first);
        d.set_scoreCalculator(first);
        QCOMPARE(order, QStringList({ "changed" }));
        auto* second = new ComplexScoreCalculator(&d);
        d.set_scoreCalculator(second);
        QCOMPARE(order, QStringList({ "changed", "pre", "changed" }));
        order.clear();
        // The old calculator no longer reaches the descriptor.
        delete first;
        QVERIFY(order.isEmpty());
        // Deleting the current calculator clears the descriptor's pointer and emits
        // scoreCalculatorChanged with null, without a "pre".
        delete second;
        QCOMPARE(order, QStringList({ "null" }));
    }

    void shapeChanged()
    {
        TargetDescriptor d(manager.get());
        // Each appended element emits shapeChanged once, and the element is reparented to the list
        // object that elements() returns.
        QSignalSpy shape(&d, &TargetDescriptor::shapeChanged);
        auto* a = new TargetElement();
        auto* b = new TargetElement();
        d.appendElement(a);
        d.appendElement(b);
        QCOMPARE(shape.count(), 2);
        QCOMPARE(a->parent(), d.elements());
        // Edits to an element's properties, such as pen colour or width, each emit one
        // shapeChanged on the descriptor. Moving and removing elements emit one each as well.
        a->set_penColor(manager->getColor(TargetElementColor::Black));
        QCOMPARE(shape.count(), 3);
        a->set_width(4);
        QCOMPARE(shape.count(), 4);
        // A palette colour changing its value is not a shape change.
        manager->getColor(TargetElementColor::Black)->setColor(Qt::darkGray);
        QCOMPARE(shape.count(), 4);
        d.elements()->move(0, 1);
        QCOMPARE(shape.count(), 5);
        d.elements()->remove(a);
        QCOMPARE(shape.count(), 6);
        QCOMPARE(d.elements()->count(), 1);
    }
};

QTEST_MAIN(TestDescriptor)
#include "tst_descriptor.moc"
