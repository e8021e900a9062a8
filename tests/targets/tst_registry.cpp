/*
 * Drives TargetManager through Qt Test. A manager is built from a list of builder functions, each
 * of which registers targets through make, and startWith spins the event loop until the manager
 * reports it is initialized. The tests then check lookup by uuid, which appends the registry
 * refuses, and the sorted unions of both tag lists. They also check replacing and losing the
 * default proxy view, filtering and locale-aware sorting in a view, and the element lists the
 * round and FITA face builders produce. Each test gets a fresh manager, and cleanup restores the C
 * locale so one test's locale cannot reach another's sorting.
 */
#include "targets/targetmanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// Parents the descriptor to the manager and registers it before setting any property, so the
// registry must follow later uuid, tag, name and visibility changes of a target it already holds.
// Passing visible = false gives a target the default view hides.
TargetDescriptor* make(TargetManager* m, const QString& uuid, const QString& name, const QStringList& tags1,
    const QStringList& tags2, bool visible = true)
{
    auto* d = new TargetDescriptor(m);
    m->appendTarget(d);
    // Named after registration, as the catalogue does.
    d->set_uuid(uuid);
    d->set_name(name);
    d->set_tags1(tags1);
    d->set_tags2(tags2);
    d->set_visible(visible);
    return d;
}

// Five builders with distinct uuids. hidden and police carry tags that differ from the others'
// only by letter case ("Rifle", "Police"), which lets tag unions and filters show that comparisons
// are case-sensitive.
void pistol(TargetManager* m)
{
    make(m, "{A-1}", "Pistol 10m", { "issf" }, { "pistol" });
}
void rifle(TargetManager* m)
{
    make(m, "{A-2}", "Air rifle", { "issf" }, { "rifle" });
}
void hidden(TargetManager* m)
{
    make(m, "{A-3}", "Board", { "ibu" }, { "Rifle" }, false);
}
void police(TargetManager* m)
{
    make(m, "{A-4}", "Figure", { "Police" }, { "pistol" });
}
void untagged(TargetManager* m)
{
    make(m, "{A-5}", "Blank", {}, {});
}

// Reads names in the proxy's row order, so the list shows both its filtering and its sorting;
// get(i) is cast to TargetDescriptor* to reach name().
QStringList names(const TargetsProxyModel* proxy)
{
    QStringList result;
    for (int i = 0; i < proxy->count(); ++i)
        result << static_cast<TargetDescriptor*>(proxy->get(i))->name();
    return result;
}

// Ten diameters with ring 1 first and ring 10 last, each 16 smaller than the one before. The round
// builder tests derive line widths and label positions from them.
QVector<double> airPistolRings()
{
    return { 155.5, 139.5, 123.5, 107.5, 91.5, 75.5, 59.5, 43.5, 27.5, 11.5 };
}
} // namespace

class TestRegistry : public QObject {
    Q_OBJECT

    std::unique_ptr<TargetManager> manager;

    // Initialization runs later from the event loop, so QTRY_VERIFY spins it until initialized()
    // turns true; without this wait the registry would still be empty.
    void startWith(const QVector<TargetBuilder>& builders)
    {
        manager.reset(new TargetManager(builders, nullptr));
        QTRY_VERIFY(manager->initialized());
    }

private slots:
    void cleanup()
    {
        manager.reset();
        // localeSort sets a German default locale; restoring C keeps it from carrying into the
        // next test.
        QLocale::setDefault(QLocale::c());
    }

    void deferredStart()
    {
        // Built directly instead of through startWith, so the state right after construction can
        // be checked before any builder has run.
        manager.reset(new TargetManager({ pistol, rifle, hidden, police, untagged }, nullptr));
        QSignalSpy initialized(manager.get(), &TargetManager::initializedChanged);
        QCOMPARE(manager->allTargets()->count(), 0);
        QVERIFY(!manager->initialized());
        QVERIFY(manager->tags1().isEmpty());
        QVERIFY(!manager->findByUuid("{A-1}"));
        QTRY_VERIFY(manager->initialized());
        // One more pass of the event loop would reveal a second, late initializedChanged.
        QCoreApplication::processEvents();
        QCOMPARE(initialized.count(), 1);
        QCOMPARE(manager->allTargets()->count(), 5);
        QStringList order;
        for (int i = 0; i < 5; ++i)
            order << manager->allTargets()->at(i)->uuid();
        // Registry order follows builder order, not name order.
        QCOMPARE(order, QStringList({ "{A-1}", "{A-2}", "{A-3}", "{A-4}", "{A-5}" }));
        // Invisible targets count; upper-case initials sort first; duplicates once.
        QCOMPARE(manager->tags1(), QStringList({ "Police", "ibu", "issf" }));
        QCOMPARE(manager->tags2(), QStringList({ "Rifle", "pistol", "rifle" }));
    }

    void findByUuid()
    {
        startWith({ pistol, rifle });
        QCOMPARE(manager->findByUuid("{A-2}")->name(), QStringLiteral("Air rifle"));
        // Lookup is exact: a different letter case, missing braces and an empty string all miss.
        QVERIFY(!manager->findByUuid("{a-2}"));
        QVERIFY(!manager->findByUuid("A-2"));
        QVERIFY(!manager->findByUuid(QString()));
    }

    void appendRefusals()
    {
        startWith({ pistol });
        // No refused append may touch the list model, so countChanged must stay silent throughout.
        QSignalSpy count(manager->allTargets(), &QQmlObjectListModelBase::countChanged);
        manager->appendTarget(nullptr);
        auto* empty = new TargetDescriptor(manager.get());
        // A uuid cleared to an empty string and one that is already registered are both refused.
        empty->set_uuid(QString());
        manager->appendTarget(empty);
        auto* same = new TargetDescriptor(manager.get());
        same->set_uuid("{A-1}");
        manager->appendTarget(same);
        QCOMPARE(count.count(), 0);
        QCOMPARE(manager->allTargets()->count(), 1);

        // A fresh descriptor is accepted under the uuid its constructor gives it. Appending the
        // same object again after changing its uuid to the unused {B-1} is still refused, so the
        // registry checks the object itself, not only its uuid.
        auto* twice = new TargetDescriptor(manager.get());
        manager->appendTarget(twice);
        QCOMPARE(manager->allTargets()->count(), 2);
        twice->set_uuid("{B-1}");
        manager->appendTarget(twice);
        QCOMPARE(manager->allTargets()->count(), 2);
    }

    // Registration happens under the constructor's random uuid; a target that then takes a uuid
    // already registered must not stand beside the first one.
    void duplicateFinalUuid()
    {
        startWith({ pistol, rifle });
        // Kept to show that the registry holds on to the earlier target rather than the later one.
        TargetDescriptor* first = manager->findByUuid("{A-1}");
        auto* copy = new TargetDescriptor(manager.get());
        // Accepted at first because its own uuid is still distinct.
        manager->appendTarget(copy);
        QCOMPARE(manager->allTargets()->count(), 3);
        // Taking a uuid that is already registered removes the copy at once, with no further
        // append.
        copy->set_uuid("{A-1}");
        QCOMPARE(manager->allTargets()->count(), 2);
        QCOMPARE(manager->findByUuid("{A-1}"), first);
        // The default view drops it as well.
        QVERIFY(manager->targets()->indexOf(copy) < 0);
    }

    void tagUnions()
    {
        startWith({ pistol, rifle, police });
        QSignalSpy tags1(manager.get(), &TargetManager::tags1Changed);
        QSignalSpy tags2(manager.get(), &TargetManager::tags2Changed);
        TargetDescriptor* rifleTarget = manager->findByUuid("{A-2}");
        // Adding "3p" grows the tags2 union. Exactly one signal carries the new sorted list, where
        // the digit sorts before every letter.
        rifleTarget->set_tags2({ "rifle", "3p" });
        QCOMPARE(tags2.count(), 1);
        QCOMPARE(tags2.at(0).at(0).toStringList(), QStringList({ "3p", "pistol", "rifle" }));
        // The same set in another order and a rename leave both unions as they were, so neither
        // signal fires again.
        rifleTarget->set_tags2({ "3p", "rifle" });
        rifleTarget->set_name("Renamed");
        QCOMPARE(tags2.count(), 1);
        QCOMPARE(tags1.count(), 0);
        // A target registered later with a new tags1 value also updates that union.
        make(manager.get(), "{C-1}", "New", { "nra" }, {});
        QCOMPARE(tags1.count(), 1);
        QCOMPARE(manager->tags1(), QStringList({ "Police", "issf", "nra" }));
    }

    void replaceTargets()
    {
        startWith({});
        // The manager starts with a view of its own.
        TargetsProxyModel* initial = manager->targets();
        QSignalSpy pre(manager.get(), &TargetManager::targetsPreChanged);
        QSignalSpy changed(manager.get(), &TargetManager::targetsChanged);
        // Setting the current view again emits nothing.
        manager->set_targets(initial);
        QCOMPARE(changed.count(), 0);
        auto* other = new TargetsProxyModel(manager.get());
        // Replacing the view first announces the old one through targetsPreChanged, then emits
        // targetsChanged.
        manager->set_targets(other);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(pre.at(0).at(0).value<TargetsProxyModel*>(), initial);
        QCOMPARE(changed.count(), 1);
        // Destroying the current view clears targets() and emits targetsChanged, but not
        // targetsPreChanged.
        delete other;
        QVERIFY(!manager->targets());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(pre.count(), 1);
        // Without a view the registry still takes new targets.
        auto* d = new TargetDescriptor(manager.get());
        manager->appendTarget(d);
        QCOMPARE(manager->allTargets()->count(), 1);
    }

    void defaultView()
    {
        startWith({ pistol, rifle, hidden, police, untagged });
        // The manager's own view hides invisible targets and sorts by name, so Board is missing
        // and Air rifle comes first.
        TargetsProxyModel* view = manager->targets();
        QCOMPARE(names(view), QStringList({ "Air rifle", "Blank", "Figure", "Pistol 10m" }));
        view->set_showInvisible(true);
        QCOMPARE(names(view), QStringList({ "Air rifle", "Blank", "Board", "Figure", "Pistol 10m" }));
        // reset_showInvisible brings back the default, and Board is hidden again.
        view->reset_showInvisible();
        QCOMPARE(view->count(), 4);
    }

    // Within one tag list any match is enough; when both lists are set, a target must match each
    // of them. Empty lists don't restrict, which is the only case where the untagged Blank shows.
    // Matching is case-sensitive, and a matching tag never brings back an invisible target.
    void tagFilter_data()
    {
        QTest::addColumn<QStringList>("tags1");
        QTest::addColumn<QStringList>("tags2");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no restriction") << QStringList() << QStringList()
                                        << QStringList({ "Air rifle", "Blank", "Figure", "Pistol 10m" });
        QTest::newRow("issf") << QStringList({ "issf" }) << QStringList() << QStringList({ "Air rifle", "Pistol 10m" });
        QTest::newRow("issf or Police") << QStringList({ "issf", "Police" }) << QStringList()
                                        << QStringList({ "Air rifle", "Figure", "Pistol 10m" });
        QTest::newRow("issf and pistol") << QStringList({ "issf" }) << QStringList({ "pistol" })
                                         << QStringList({ "Pistol 10m" });
        QTest::newRow("pistol") << QStringList() << QStringList({ "pistol" })
                                << QStringList({ "Figure", "Pistol 10m" });
        QTest::newRow("letter case") << QStringList({ "police" }) << QStringList() << QStringList();
        QTest::newRow("hidden stays hidden") << QStringList({ "ibu" }) << QStringList() << QStringList();
    }

    void tagFilter()
    {
        QFETCH(QStringList, tags1);
        QFETCH(QStringList, tags2);
        QFETCH(QStringList, shown);
        startWith({ pistol, rifle, hidden, police, untagged });
        // A second view set up the way the application core sets up its own.
        TargetsProxyModel view;
        // The view is created after startWith on the stack, so it is destroyed at the end of the
        // test while manager, owner of its source model, still exists.
        view.setSourceModel(manager->allTargets());
        view.setFilterRole(Qt::UserRole);
        view.setSortRole(Qt::UserRole);
        view.sort(0, Qt::AscendingOrder);
        view.set_tags1(tags1);
        view.set_tags2(tags2);
        QCOMPARE(names(&view), shown);
    }

    void liveRefilter()
    {
        startWith({ pistol, rifle, hidden, police, untagged });
        TargetsProxyModel* view = manager->targets();
        // Setting the same tags2 twice emits once. Resetting the already empty tags1 leaves the
        // two pistol targets.
        QSignalSpy tags2(view, &TargetsProxyModel::tags2Changed);
        view->set_tags2({ "pistol" });
        view->set_tags2({ "pistol" });
        view->reset_tags1();
        QCOMPARE(tags2.count(), 1);
        QCOMPARE(view->count(), 2);
        // A tag change on a target re-filters the view without any call on the view: Air rifle
        // joins.
        manager->findByUuid("{A-2}")->set_tags2({ "pistol" });
        QCOMPARE(view->count(), 3);
        // Hiding a target drops it from the view at once.
        manager->findByUuid("{A-1}")->set_visible(false);
        QCOMPARE(names(view), QStringList({ "Air rifle", "Figure" }));
        // A rename re-sorts the view: Aardvark comes before Air rifle because 'a' precedes 'i'.
        manager->findByUuid("{A-4}")->set_name("Aardvark");
        QCOMPARE(names(view), QStringList({ "Aardvark", "Air rifle" }));
    }

    void localeSort()
    {
        // Set before the manager and its view are built; cleanup restores C.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        startWith({});
        for (const char* name : { "zeta", "Banana", "apple", "\xc3\x84rger" })
            make(manager.get(), QStringLiteral("{%1}").arg(name), QString::fromUtf8(name), {}, {});
        // Collation ignores case where a plain comparison would put every capital first, and
        // sorts umlauts with their base letter instead of after z.
        QCOMPARE(
            names(manager->targets()), QStringList({ "apple", QString::fromUtf8("\xc3\x84rger"), "Banana", "zeta" }));

        // Two targets with equal names after the four above, so they sit at registry rows 4 and 5.
        make(manager.get(), "{S-1}", "Same", {}, {});
        make(manager.get(), "{S-2}", "Same", {}, {});
        // Subclassed only to call the protected lessThan directly on registry rows.
        struct Exposed : TargetsProxyModel {
            using TargetsProxyModel::lessThan;
        } view;
        view.setSourceModel(manager->allTargets());
        const QModelIndex first = manager->allTargets()->index(4, 0);
        const QModelIndex second = manager->allTargets()->index(5, 0);
        // Equal names compare equal both ways, as a strict ordering requires. Row 1 holds Banana,
        // which sorts before Same.
        QVERIFY(!view.lessThan(first, second));
        QVERIFY(!view.lessThan(second, first));
        QVERIFY(view.lessThan(manager->allTargets()->index(1, 0), first));
    }

    void roundBuilder()
    {
        startWith({});
        // Four labels for each of rings 1 to 8, at angles 0, pi/2, pi and 3pi/2, give 32 text
        // elements.
        QVector<TargetManager::Label> labels;
        for (int ring = 1; ring <= 8; ++ring)
            for (double angle : { 0.0, M_PI / 2, M_PI, 3 * M_PI / 2 })
                labels.append(TargetManager::Label(ring, angle, qQNaN(), "Arial"));
        // The round builder appends the new target to the registry and parents it to the manager.
        TargetDescriptor* d = manager->createRoundTarget(
            QRectF(-85, -85, 170, 170), {}, {}, 59.5, 5, false, 0.2, 0.2, 3, airPistolRings(), labels, false);
        QCOMPARE(manager->allTargets()->indexOf(d), 0);
        QCOMPARE(d->parent(), manager.get());
        auto* elements = d->elements();
        // One black disc, ten ring lines, one inner-ten circle and the 32 labels.
        QCOMPARE(elements->count(), 1 + 10 + 1 + 32);
        TargetElement* black = elements->at(0);
        QCOMPARE(black->category(), TargetElement::Black);
        // The black disc is centred on the origin with the given 59.5 diameter.
        QCOMPARE(black->rect(), QRectF(-29.75, -29.75, 59.5, 59.5));
        QCOMPARE(black->brushColor(), manager->getColor(TargetElementColor::Black));
        TargetElementColor* blackPen = manager->getColor(TargetElementColor::Black);
        TargetElementColor* whitePen = manager->getColor(TargetElementColor::White);
        for (int k = 1; k <= 10; ++k) {
            TargetElement* line = elements->at(k);
            QCOMPARE(line->result(), double(k));
            QVERIFY(!line->resultEnabled());
            QVERIFY(line->optional());
            QCOMPARE(line->visible(), k != 7);
            QCOMPARE(line->penColor(), k <= 6 ? blackPen : whitePen);
        }
        // 155.5 less the 0.2 pen width gives 155.3, so the stroke's outer edge falls on the ring
        // diameter; the inner ten likewise goes from 5 to 4.8.
        QVERIFY(std::abs(elements->at(1)->width() - 155.3) < 1e-9);
        TargetElement* innerTen = elements->at(11);
        QVERIFY(std::abs(innerTen->width() - 4.8) < 1e-9);
        QCOMPARE(innerTen->penColor(), whitePen);
        QCOMPARE(innerTen->penWidth(), 0.2);
        TargetElement* ringOne = elements->at(12);
        QCOMPARE(ringOne->type(), TargetElement::Text);
        QCOMPARE(ringOne->text(), QStringLiteral("1"));
        QVERIFY(std::abs(ringOne->x() - 73.65) < 1e-9);
        QVERIFY(std::abs(ringOne->y()) < 1e-9);
        QCOMPARE(ringOne->penColor(), blackPen);
        // Ring 1 at pi/2 stands above the centre (negative y).
        QVERIFY(std::abs(elements->at(13)->y() + 73.65) < 1e-9);
        // Labels keep the order they were given, four per ring, so index 12 + 28 is ring 8 at
        // angle 0; it lies on the black and gets the white pen.
        QCOMPARE(elements->at(12 + 28)->text(), QStringLiteral("8"));
        QCOMPARE(elements->at(12 + 28)->penColor(), whitePen);
        // Without complex, the builder attaches a simple calculator centred on the origin that
        // scores decimals inward.
        auto* calculator = qobject_cast<SimpleScoreCalculator*>(d->scoreCalculator());
        QVERIFY(calculator);
        QCOMPARE(calculator->center(), QPointF(0, 0));
        QVERIFY(calculator->decimals() && calculator->inward());
    }

    void roundBuilderVariants_data()
    {
        QTest::addColumn<double>("blackDiameter");
        QTest::addColumn<double>("innerTen");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<double>("fontHeight");
        QTest::addColumn<bool>("missingRings");
        QTest::addColumn<bool>("complex");
        QTest::addColumn<int>("elements");
        // Each count adds one black disc if its diameter is above zero, one line per ring entry
        // that isn't NaN, one inner ten unless its diameter is NaN, and the ring 8 label unless
        // the font height is NaN. For "no black" that is 10 + 1 + 1 = 12.
        QTest::newRow("no black") << 0.0 << 5.0 << false << 3.0 << false << false << 10 + 1 + 1;
        QTest::newRow("rings 5 to 10") << 59.5 << 5.0 << false << 3.0 << true << false << 1 + 6 + 1 + 1;
        QTest::newRow("no inner ten") << 59.5 << qQNaN() << false << 3.0 << false << false << 1 + 10 + 1;
        QTest::newRow("filled inner ten") << 59.5 << 5.0 << true << 3.0 << false << false << 1 + 10 + 1 + 1;
        QTest::newRow("no numbers") << 59.5 << 5.0 << false << qQNaN() << false << false << 1 + 10 + 1;
        QTest::newRow("complex") << 59.5 << 5.0 << false << 3.0 << false << true << 1 + 10 + 1 + 1;
    }

    void roundBuilderVariants()
    {
        QFETCH(double, blackDiameter);
        QFETCH(double, innerTen);
        QFETCH(bool, filled);
        QFETCH(double, fontHeight);
        QFETCH(bool, missingRings);
        QFETCH(bool, complex);
        QFETCH(int, elements);
        startWith({});
        QVector<double> rings = airPistolRings();
        // NaN for rings 1 to 4 leaves six ring lines, the first of them ring 5.
        if (missingRings)
            rings[0] = rings[1] = rings[2] = rings[3] = qQNaN();
        // Labels for rings 0 and 10 have no band on the face and are left out instead of read
        // past the ring list.
        const QVector<TargetManager::Label> labels { { 8, 0, qQNaN(), "Arial" }, { 0, 0, qQNaN(), "Arial" },
            { 10, 0, qQNaN(), "Arial" } };
        TargetDescriptor* d = manager->createRoundTarget(QRectF(-85, -85, 170, 170), {}, {}, blackDiameter, innerTen,
            filled, 0.2, 0.2, fontHeight, rings, labels, complex);
        QCOMPARE(d->elements()->count(), elements);
        QCOMPARE(bool(qobject_cast<ComplexScoreCalculator*>(d->scoreCalculator())), complex);
        // When present, the black disc is element 0 and moves every ring line one place down.
        const int firstRing = blackDiameter > 0 ? 1 : 0;
        QCOMPARE(d->elements()->at(firstRing)->result(), missingRings ? 5.0 : 1.0);
        if (blackDiameter == 0)
            QCOMPARE(d->elements()->at(9)->penColor(), manager->getColor(TargetElementColor::Black));
        if (filled) {
            TargetElement* ten = d->elements()->at(11);
            // A filled inner ten is a white disc with a transparent pen, so its width stays the
            // full 5 rather than 5 minus the pen.
            QCOMPARE(ten->brushColor(), manager->getColor(TargetElementColor::White));
            QCOMPARE(ten->penColor(), manager->getColor(TargetElementColor::Transparent));
            QCOMPARE(ten->width(), 5.0);
        }
        // Without an inner-ten element, ring 10's line (element 10 here) stays visible.
        if (std::isnan(innerTen))
            QVERIFY(d->elements()->at(10)->visible());
    }

    void fitaBuilder()
    {
        startWith({});
        // Ten diameters from 400 down to 40 in steps of 40.
        QVector<double> rings;
        for (int diameter = 400; diameter >= 40; diameter -= 40)
            rings.append(diameter);
        // The whole face is appended in one step, so countChanged fires once.
        QSignalSpy appended(manager->allTargets(), &QQmlObjectListModelBase::countChanged);
        TargetDescriptor* d = manager->createFitaTarget(QRectF(-200, -200, 400, 400), 20, 0.6, 0.15, 20, rings, {});
        QCOMPARE(appended.count(), 1);
        QVERIFY(d->archery());
        // blackDiameter takes the third ring entry, 320.
        QCOMPARE(d->blackDiameter(), 320.0);
        QCOMPARE(d->templateShape, 1);
        QCOMPARE(d->templateInnerRatio, 0.875);
        auto* e = d->elements();
        // Four coloured discs, ten ring lines and one inner ten.
        QCOMPARE(e->count(), 4 + 10 + 1);
        // The discs step down every second ring: 320, 240, 160, 80.
        QCOMPARE(e->at(0)->width(), 320.0);
        QCOMPARE(e->at(3)->width(), 80.0);
        // Colours are objects handed out by getColor, and elements are compared with them by
        // pointer.
        QCOMPARE(e->at(1)->brushColor(), manager->getColor(QColor("#8bc9fc")));
        // Ring lines use a 1.2 pen, so ring 1's line is 400 − 1.2 = 398.8 wide.
        QCOMPARE(e->at(4)->penWidth(), 1.2);
        QVERIFY(std::abs(e->at(4)->width() - 398.8) < 1e-9);
        // The lines of rings 3 and 5 fall on the disc edges 320 and 240 and are hidden; ring 4's
        // line is drawn white.
        QVERIFY(!e->at(4 + 2)->visible());
        QVERIFY(!e->at(4 + 4)->visible());
        QCOMPARE(e->at(4 + 3)->penColor(), manager->getColor(TargetElementColor::White));
        // The inner ten loses its 0.15 pen (20 − 0.15 = 19.85) and, unlike the ring lines, is not
        // optional.
        QVERIFY(std::abs(e->at(14)->width() - 19.85) < 1e-9);
        QVERIFY(!e->at(14)->optional());
        // Archery faces score whole rings.
        QVERIFY(!d->scoreCalculator()->decimals());

        // A short ring list builds what it can and never reads past its end.
        TargetDescriptor* shortFace
            = manager->createFitaTarget(QRectF(-200, -200, 400, 400), qQNaN(), 0.6, 0.15, 20, { 400, 360 }, {});
        // Two ring entries and a NaN inner ten yield just two elements, and a face without ten
        // ring entries scores NaN.
        QCOMPARE(shortFace->elements()->count(), 2);
        QVERIFY(std::isnan(shortFace->breachScore(QPointF(0, 0), 5)));
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
