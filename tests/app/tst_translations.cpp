/*
 * Checks how AppTranslations finds .qm catalogues in a folder, chooses one from the saved "locale"
 * key or else from the system locale, installs it and saves the choice. Each test builds an
 * AppTranslations over the bundled ":/translations" resource or over a temporary folder. It then
 * observes the result through locales(), paths(), titles(), currentIndex(), the saved key, the
 * default QLocale and the text that importText() gets from the installed translator. The catalogue
 * stays installed only while its AppTranslations object lives, so translated text from one test
 * does not carry into the next. init() empties the settings store before each test function and
 * data row.
 */
#include "appfixture.h"

#include "app/appresources.h"
#include "app/apptranslations.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// This is the order the bundled catalogues are expected in from locales(). It follows the sorted
// titles, not the codes, which is why en comes first and cs comes after sv.
const QStringList ShippedOrder { "en", "de", "es", "fr", "it", "nb_NO", "pl", "sv", "cs", "ru", "ja", "zh_CN",
    "zh_TW" };

// Asks the installed translator for the plural string in the "Storage" context. With no catalogue
// installed, Qt only puts n in place of %n, giving "Unable to import 2 file(s).".
QString importText(int n)
{
    return QCoreApplication::translate("Storage", "Unable to import %n file(s).", nullptr, n);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void shippedCatalogues();
    void rememberedLocale_data();
    void rememberedLocale();
    void systemLocale_data();
    void systemLocale();
    void plurals_data();
    void plurals();
    void switching();
    void sameIndexDoesNothing();
    void indexOutsideTheLists();
    void resetToNone();
    void localeFromFileNameOnly_data();
    void localeFromFileNameOnly();
    void scanFindsSubfoldersAndDuplicates();
    void brokenCatalogueStillSaved();
    void titleOrder();

private:
    TempSettings m_settings { "tst_translations" };
};

void TestTranslations::initTestCase()
{
    // Runs once before any test; every test below relies on ":/translations" being readable after
    // this call.
    kq::initAppResources();
}

void TestTranslations::init()
{
    m_settings.clear();
}

void TestTranslations::shippedCatalogues()
{
    // A code that has no catalogue, so the constructor leaves currentIndex at -1.
    m_settings.set(QStringLiteral("locale"), QStringLiteral("xx"));
    AppTranslations translations(nullptr, QStringLiteral(":/translations"));
    QCOMPARE(translations.locales(), ShippedOrder);
    QCOMPARE(translations.titles().first(), QStringLiteral("American English (United States)"));
    QCOMPARE(translations.titles().size(), 13);
    for (int i = 0; i < 13; ++i) {
        // Paths follow the kavri_<code>.qm pattern. Loading each one into a probe translator
        // proves the bundled file is a valid catalogue and not just present.
        QCOMPARE(translations.paths().at(i), QStringLiteral(":/translations/kavri_%1.qm").arg(ShippedOrder.at(i)));
        QTranslator probe;
        QVERIFY2(probe.load(translations.paths().at(i)), qPrintable(translations.paths().at(i)));
    }
    QCOMPARE(translations.currentIndex(), -1);
    QCOMPARE(translations.systemNativeCountryName(), QLocale::system().nativeCountryName());
}

void TestTranslations::rememberedLocale_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    // zh_TW must match its own catalogue exactly, even though zh_CN shares the language part.
    QTest::newRow("zh_TW is never zh_CN") << "zh_TW"
                                          << "zh_TW";
    QTest::newRow("nb_NO directly") << "nb_NO"
                                    << "nb_NO";
    QTest::newRow("de") << "de"
                        << "de";
    // With no exact catalogue, the language part before the underscore is tried, so de_AT falls
    // back to de.
    QTest::newRow("language part") << "de_AT"
                                   << "de";
    // With no match, currentIndex stays at -1 and the saved code is left as it was stored.
    QTest::newRow("no catalogue") << "pt_BR"
                                  << "";
    // A bare zh matches neither Chinese catalogue, because a short code is not widened to a longer
    // one.
    QTest::newRow("zh alone") << "zh"
                              << "";
}

void TestTranslations::rememberedLocale()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    m_settings.set(QStringLiteral("locale"), stored);
    AppTranslations translations(nullptr, QStringLiteral(":/translations"));
    QCOMPARE(translations.currentIndex(), translations.locales().indexOf(chosen));
    // On a match, the saved key is rewritten to the catalogue's code, so de_AT becomes de;
    // otherwise it keeps what was stored.
    QCOMPARE(m_settings.value(QStringLiteral("locale")).toString(), chosen.isEmpty() ? stored : chosen);
    if (!chosen.isEmpty())
        QCOMPARE(QLocale(), QLocale(chosen));
}

// The system locale comes from the environment (LC_ALL), so this test runs again under several
// locales; each run checks its own row.
void TestTranslations::systemLocale_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    QTest::newRow("de_DE") << "de_DE"
                           << "de" << QStringLiteral("2 Dateien konnten nicht importiert werden.");
    QTest::newRow("ja_JP") << "ja_JP"
                           << "ja" << QStringLiteral("2 個のファイルをインポートできません。");
    // en_CA has no catalogue of its own and falls back to en. The English catalogue then turns
    // "file(s)" into "files".
    QTest::newRow("en_CA") << "en_CA"
                           << "en" << QStringLiteral("Unable to import 2 files.");
    // The C locale matches no catalogue, so the test expects no index, an empty saved code and the
    // untranslated source text.
    QTest::newRow("C") << "C"
                       << "" << QStringLiteral("Unable to import 2 file(s).");
}

void TestTranslations::systemLocale()
{
    QFETCH(QString, system);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    // Only the row for the locale this process runs under is checked; the other rows are skipped.
    if (QLocale::system().name() != system)
        QSKIP("another system locale's row");
    AppTranslations translations(nullptr, QStringLiteral(":/translations"));
    QCOMPARE(translations.currentIndex(), translations.locales().indexOf(chosen));
    // Nothing was stored beforehand, so the choice derived from the system locale is written back
    // to the key.
    QCOMPARE(m_settings.value(QStringLiteral("locale")).toString(), chosen);
    QCOMPARE(importText(2), text);
    if (chosen.isEmpty())
        return;
    // The next start finds the saved code directly.
    AppTranslations next(nullptr, QStringLiteral(":/translations"));
    QCOMPARE(next.locales().at(next.currentIndex()), chosen);
}

// Each catalogue picks its plural form by its language's rule: English and German tell one from
// the rest, Russian one, few and many by the last digits, Japanese has one form.
void TestTranslations::plurals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("en one") << "en" << 1 << QStringLiteral("Unable to import 1 file.");
    QTest::newRow("en three") << "en" << 3 << QStringLiteral("Unable to import 3 files.");
    // English takes the plural form for zero as well, not the singular.
    QTest::newRow("en zero") << "en" << 0 << QStringLiteral("Unable to import 0 files.");
    QTest::newRow("de one") << "de" << 1 << QStringLiteral("1 Datei konnte nicht importiert werden.");
    QTest::newRow("de two") << "de" << 2 << QStringLiteral("2 Dateien konnten nicht importiert werden.");
    QTest::newRow("ru one") << "ru" << 1 << QStringLiteral("Не удалось импортировать 1 файл.");
    QTest::newRow("ru twenty-one") << "ru" << 21 << QStringLiteral("Не удалось импортировать 21 файл.");
    QTest::newRow("ru three") << "ru" << 3 << QStringLiteral("Не удалось импортировать 3 файла.");
    QTest::newRow("ru five") << "ru" << 5 << QStringLiteral("Не удалось импортировать 5 файлов.");
    QTest::newRow("ru eleven") << "ru" << 11 << QStringLiteral("Не удалось импортировать 11 файлов.");
    QTest::newRow("ja one") << "ja" << 1 << QStringLiteral("1 個のファイルをインポートできません。");
    QTest::newRow("ja seven") << "ja" << 7 << QStringLiteral("7 個のファイルをインポートできません。");
}

void TestTranslations::plurals()
{
    QFETCH(QString, locale);
    QFETCH(int, n);
    QFETCH(QString, text);
    m_settings.set(QStringLiteral("locale"), locale);
    {
        // The constructor installs the catalogue, so the translated text is checked inside the
        // scope where the object lives.
        AppTranslations translations(nullptr, QStringLiteral(":/translations"));
        QCOMPARE(importText(n), text);
    }
    // The catalogue goes with its owner.
    QCOMPARE(importText(n), QStringLiteral("Unable to import %1 file(s).").arg(n));
}

void TestTranslations::switching()
{
    m_settings.set(QStringLiteral("locale"), QStringLiteral("de"));
    AppTranslations translations(nullptr, QStringLiteral(":/translations"));
    const int de = translations.locales().indexOf(QStringLiteral("de"));
    const int en = translations.locales().indexOf(QStringLiteral("en"));
    QCOMPARE(translations.currentIndex(), de);
    QCOMPARE(importText(2), QStringLiteral("2 Dateien konnten nicht importiert werden."));

    QStringList order;
    // Records both signals in the order they arrive. The test expects currentIndexJustChanged,
    // carrying the new and the old index, before currentIndexChanged.
    connect(&translations, &AppTranslations::currentIndexJustChanged, this,
        [&](int index, int previous) { order << QStringLiteral("just %1 %2").arg(index).arg(previous); });
    // The connection is kept so this listener can be removed; its checks expect English and would
    // fail on the switch back.
    const QMetaObject::Connection check
        = connect(&translations, &AppTranslations::currentIndexChanged, this, [&](int index) {
              order << QStringLiteral("changed %1").arg(index);
              // Every listener already sees the new language.
              QCOMPARE(importText(2), QStringLiteral("Unable to import 2 files."));
              QCOMPARE(m_settings.value(QStringLiteral("locale")).toString(), QStringLiteral("en"));
              QCOMPARE(QLocale().name(), QLocale(QStringLiteral("en")).name());
          });
    // Switching to en must fire each signal exactly once, in the order checked just below.
    translations.set_currentIndex(en);
    QCOMPARE(
        order, (QStringList { QStringLiteral("just %1 %2").arg(en).arg(de), QStringLiteral("changed %1").arg(en) }));

    disconnect(check);
    translations.set_currentIndex(de);
    // Switching back installs the German catalogue again and makes German the default locale.
    QCOMPARE(importText(2), QStringLiteral("2 Dateien konnten nicht importiert werden."));
    QCOMPARE(QLocale().name(), QLocale(QStringLiteral("de")).name());
}

void TestTranslations::sameIndexDoesNothing()
{
    m_settings.set(QStringLiteral("locale"), QStringLiteral("en"));
    AppTranslations translations(nullptr, QStringLiteral(":/translations"));
    // Cleared after construction, so any write by the no-op set would show up as a key.
    m_settings.clear();
    QSignalSpy just(&translations, &AppTranslations::currentIndexJustChanged);
    QSignalSpy changed(&translations, &AppTranslations::currentIndexChanged);
    translations.set_currentIndex(translations.currentIndex());
    QCOMPARE(just.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_settings.keys(), QStringList());
}

void TestTranslations::indexOutsideTheLists()
{
    m_settings.set(QStringLiteral("locale"), QStringLiteral("en"));
    AppTranslations translations(nullptr, QStringLiteral(":/translations"));
    QSignalSpy just(&translations, &AppTranslations::currentIndexJustChanged);
    QSignalSpy changed(&translations, &AppTranslations::currentIndexChanged);
    // An index past the end of the lists is accepted as the value and both signals fire. The
    // English catalogue and the saved code stay as they were.
    translations.set_currentIndex(99);
    QCOMPARE(translations.currentIndex(), 99);
    QCOMPARE(just.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(importText(3), QStringLiteral("Unable to import 3 files."));
    QCOMPARE(m_settings.value(QStringLiteral("locale")).toString(), QStringLiteral("en"));
}

void TestTranslations::resetToNone()
{
    m_settings.set(QStringLiteral("locale"), QStringLiteral("en"));
    AppTranslations translations(nullptr, QStringLiteral(":/translations"));
    QSignalSpy changed(&translations, &AppTranslations::currentIndexChanged);
    // The first reset moves the index to -1 and emits; the second finds -1 already and emits
    // nothing.
    translations.reset_currentIndex();
    translations.reset_currentIndex();
    QCOMPARE(translations.currentIndex(), -1);
    QCOMPARE(changed.count(), 1);
    // No language chosen: the installed catalogue and the saved choice stay.
    QCOMPARE(importText(3), QStringLiteral("Unable to import 3 files."));
    QCOMPARE(m_settings.value(QStringLiteral("locale")).toString(), QStringLiteral("en"));
}

void TestTranslations::localeFromFileNameOnly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("locale");
    // Only the file name counts. The code is the part after its first underscore, up to a ".qm"
    // suffix.
    QTest::newRow("resource") << ":/translations/kavri_zh_CN.qm"
                              << "zh_CN";
    QTest::newRow("language only") << ":/translations/kavri_de.qm"
                                   << "de";
    QTest::newRow("folder with underscore") << "/opt/kavri_quorix/lang/kavri_zh_CN.qm"
                                            << "zh_CN";
    // Underscores in folder names are ignored, and splitting at the file name's first underscore
    // lets nb_NO keep its own underscore.
    QTest::newRow("folders with underscores") << "/a_b/c_d/kavri_nb_NO.qm"
                                              << "nb_NO";
    // A file name with no underscore gives no code, even though its folder has one.
    QTest::newRow("name without underscore in folder with one") << "/a_b/kavri.qm"
                                                                << "";
    QTest::newRow("not a catalogue") << "/tmp/kavri_de.ts"
                                     << "";
    // The suffix must be exactly ".qm"; ".QM" and ".ts" give no code.
    QTest::newRow("suffix case") << "/tmp/kavri_de.QM"
                                 << "";
}

void TestTranslations::localeFromFileNameOnly()
{
    QFETCH(QString, path);
    QFETCH(QString, locale);
    // localeOfPath is static, so the path is parsed without building a scan.
    QCOMPARE(AppTranslations::localeOfPath(path), locale);
}

void TestTranslations::scanFindsSubfoldersAndDuplicates()
{
    // The folder name itself contains underscores, so the scan must take codes from file names
    // only.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kq_lang_XXXXXX"));
    QVERIFY(dir.isValid());
    // A subfolder, so the scan must also look inside folders.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("more_languages")));
    const auto copy = [&](const QString& code, const QString& target) {
        QVERIFY(QFile::copy(QStringLiteral(":/translations/kavri_%1.qm").arg(code), dir.filePath(target)));
    };
    copy(QStringLiteral("zh_CN"), QStringLiteral("kavri_zh_CN.qm"));
    copy(QStringLiteral("de"), QStringLiteral("more_languages/kavri_de.qm"));
    // The prefix before the underscore is not checked. other_de.qm counts as a second de beside
    // kavri_de.qm, and both duplicates are kept.
    copy(QStringLiteral("en"), QStringLiteral("more_languages/other_de.qm"));
    // Has no underscore, so it is skipped; the .txt file below is skipped for its suffix.
    copy(QStringLiteral("en"), QStringLiteral("kavri.qm"));
    QFile text(dir.filePath(QStringLiteral("kavri_fr.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();

    // A code with no catalogue here, so nothing is chosen and the scan is seen only through the
    // lists.
    m_settings.set(QStringLiteral("locale"), QStringLiteral("xx"));
    AppTranslations translations(nullptr, dir.path());
    QStringList locales = translations.locales();
    // Sorted because this test checks only which codes were found, not their order.
    locales.sort();
    QCOMPARE(locales, (QStringList { "de", "de", "zh_CN" }));
    QVERIFY(translations.paths().contains(dir.filePath(QStringLiteral("kavri_zh_CN.qm"))));
}

void TestTranslations::brokenCatalogueStillSaved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile broken(dir.filePath(QStringLiteral("kavri_fr.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Bytes that do not form a catalogue, so loading this file fails.
    broken.write("not a catalogue");
    broken.close();

    m_settings.set(QStringLiteral("locale"), QStringLiteral("fr_CA"));
    AppTranslations translations(nullptr, dir.path());
    // The broken file is still listed and chosen: fr_CA falls back to fr, which is at index 0 as
    // the only entry.
    QCOMPARE(translations.currentIndex(), 0);
    QCOMPARE(m_settings.value(QStringLiteral("locale")).toString(), QStringLiteral("fr"));
    QCOMPARE(QLocale().language(), QLocale::French);
    // The failed load leaves no translator in place, so the source text comes back. The code is
    // still saved and the default locale is still French.
    QCOMPARE(importText(2), QStringLiteral("Unable to import 2 file(s)."));
}

void TestTranslations::titleOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Three catalogues whose titles mix a case difference with a title that starts outside ASCII.
    for (const char* code : { "cs", "de", "en" }) {
        QVERIFY(QFile::copy(QStringLiteral(":/translations/kavri_%1.qm").arg(code),
            dir.filePath(QStringLiteral("kavri_%1.qm").arg(code))));
    }
    m_settings.set(QStringLiteral("locale"), QStringLiteral("xx"));
    AppTranslations translations(nullptr, dir.path());
    // "čeština" begins with a letter outside ASCII: it sorts after every ASCII title, and case
    // does not count ("Deutsch" between "American" and it).
    QCOMPARE(translations.locales(), (QStringList { "en", "de", "cs" }));
    QVERIFY(translations.titles().at(2).startsWith(QChar(0x010D)));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
