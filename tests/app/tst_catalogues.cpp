#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

// Reads a translation catalogue (.ts) and lists what would show the user a wrong or untranslated
// text: unfinished or empty messages, placeholders and rich-text tags that the translation lost,
// changed or added, and counted messages whose plural forms do not fit the catalogue's language.
// The catalogue is judged by content only, message by message.
namespace {

struct CatalogueReport {
    QString language;
    QStringList faults;
};

// Plural forms that lrelease expects for a language: Czech, Polish and Russian tell one, few and
// many apart, Japanese and Chinese do not inflect for number, the others have singular and plural.
int pluralForms(const QString& language)
{
    const QString lang = language.section(QLatin1Char('_'), 0, 0);
    if (lang == QLatin1String("cs") || lang == QLatin1String("pl") || lang == QLatin1String("ru"))
        return 3;
    if (lang == QLatin1String("ja") || lang == QLatin1String("zh"))
        return 1;
    return 2;
}

// The placeholders and tags of a text, sorted, so that a translation may reorder them but not drop,
// change or add one.
QStringList tokens(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[0-9]{1,2}|n)"));
    return tokens(text, pattern);
}

QStringList tags(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*/?\\s*[A-Za-z][^<>]*>"));
    return tokens(text, pattern);
}

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    bool hasTranslation = false;
    QString type;
    QStringList forms;
};

QStringList messageFaults(const Message& m, const QString& language)
{
    // lrelease leaves out what lupdate no longer finds in the sources.
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
        return {};
    QStringList faults;
    if (m.type == QLatin1String("unfinished"))
        faults << QStringLiteral("unfinished");
    if (!m.hasTranslation || m.forms.isEmpty())
        faults << QStringLiteral("empty translation");
    for (int i = 0; i < m.forms.size(); ++i) {
        const QString& form = m.forms.at(i);
        const QString which = m.numerus ? QStringLiteral("plural form %1").arg(i + 1) : QStringLiteral("translation");
        if (form.trimmed().isEmpty()) {
            faults << QStringLiteral("empty %1").arg(which);
            continue;
        }
        if (placeholders(form) != placeholders(m.source)) {
            faults << QStringLiteral("%1 has the placeholders [%2] instead of [%3]")
                          .arg(which, placeholders(form).join(QLatin1Char(' ')),
                              placeholders(m.source).join(QLatin1Char(' ')));
        }
        if (tags(form) != tags(m.source)) {
            faults << QStringLiteral("%1 has the tags [%2] instead of [%3]")
                          .arg(which, tags(form).join(QLatin1Char(' ')), tags(m.source).join(QLatin1Char(' ')));
        }
    }
    if (m.numerus && m.forms.size() != pluralForms(language)) {
        faults << QStringLiteral("%1 plural forms where %2 needs %3")
                      .arg(m.forms.size())
                      .arg(language)
                      .arg(pluralForms(language));
    }
    return faults;
}

CatalogueReport checkCatalogue(const QString& catalogue, const QByteArray& content)
{
    CatalogueReport report;
    QXmlStreamReader xml(content);
    Message message;
    QString context;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                report.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                inMessage = true;
            } else if (name == QLatin1String("source") && inMessage) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                message.hasTranslation = true;
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("numerusform") && inMessage) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            for (const QString& fault : messageFaults(message, report.language)) {
                report.faults << QStringLiteral("%1: context \"%2\", source \"%3\": %4")
                                     .arg(catalogue, message.context, message.source, fault);
            }
        }
    }
    if (xml.hasError()) {
        report.faults << QStringLiteral("%1: unreadable at line %2: %3")
                             .arg(catalogue)
                             .arg(xml.lineNumber())
                             .arg(xml.errorString());
    } else if (report.language.isEmpty()) {
        // Without a language lrelease cannot tell which plural form belongs to which number.
        report.faults << QStringLiteral("%1: names no language").arg(catalogue);
    }
    return report;
}

// A catalogue of one message, written as lupdate and Qt Linguist write them.
QByteArray catalogueOf(
    const QString& language, const QString& source, bool numerus, const QString& type, const QStringList& forms)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QStringLiteral("MainWindow"));
    xml.writeStartElement(QStringLiteral("message"));
    if (numerus)
        xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    xml.writeTextElement(QStringLiteral("source"), source);
    xml.writeStartElement(QStringLiteral("translation"));
    if (!type.isEmpty())
        xml.writeAttribute(QStringLiteral("type"), type);
    if (numerus) {
        for (const QString& form : forms)
            xml.writeTextElement(QStringLiteral("numerusform"), form);
    } else {
        xml.writeCharacters(forms.value(0));
    }
    xml.writeEndDocument();
    return out;
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void faultsNameTheirMessage();
    void unreadableCatalogue_data();
    void unreadableCatalogue();
    void shippedCatalogue_data();
    void shippedCatalogue();
};

void TestCatalogues::message_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("numerus");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("forms");
    // A part of the one fault expected, empty when the message is sound.
    QTest::addColumn<QString>("fault");

    const QString of = QStringLiteral("%1 of %2");
    const QString link = QStringLiteral("Check <a href=\"%1\">%2</a>");
    const QString shots = QStringLiteral("%n shot(s)");
    const QString none;
    const QString unfinished = QStringLiteral("unfinished");

    QTest::newRow("plain") << "de"
                           << "Shooting" << false << none << QStringList { "Schießen" } << "";
    QTest::newRow("placeholders reordered") << "de" << of << false << none << QStringList { "%2 von %1" } << "";
    QTest::newRow("adjacent placeholders") << "de"
                                           << "%3%4" << false << none << QStringList { "%4 %3" } << "";
    QTest::newRow("localized placeholder") << "fr"
                                           << "%L1 m" << false << none << QStringList { "%L1 m" } << "";
    QTest::newRow("percent sign is no placeholder")
        << "fr"
        << "Hold 50%" << false << none << QStringList { "Tenue 50 %" } << "";
    QTest::newRow("link kept") << "de" << link << false << none << QStringList { "Prüfen <a href=\"%1\">%2</a>" } << "";
    QTest::newRow("tags reordered") << "de"
                                    << "<b>A</b><br/>B" << false << none << QStringList { "B<br/><b>A</b>" } << "";
    QTest::newRow("English plural") << "en" << shots << true << none << QStringList { "%n shot", "%n shots" } << "";
    QTest::newRow("Czech plural") << "cs" << shots << true << none
                                  << QStringList { "%n výstřel", "%n výstřely", "%n výstřelů" } << "";
    QTest::newRow("Japanese plural") << "ja" << shots << true << none << QStringList { "%n 発" } << "";
    QTest::newRow("traditional Chinese plural") << "zh_TW" << shots << true << none << QStringList { "%n 發" } << "";
    QTest::newRow("Norwegian plural") << "nb_NO" << shots << true << none << QStringList { "%n skudd", "%n skudd" }
                                      << "";
    QTest::newRow("vanished and empty") << "de"
                                        << "Gone" << false << QString("vanished") << QStringList { "" } << "";

    QTest::newRow("unfinished") << "de"
                                << "Shooting" << false << unfinished << QStringList { "Schießen" } << "unfinished";
    QTest::newRow("unfinished plural") << "de" << shots << true << unfinished
                                       << QStringList { "%n Schuss", "%n Schüsse" } << "unfinished";
    QTest::newRow("empty") << "de"
                           << "Shooting" << false << none << QStringList { "" } << "empty translation";
    QTest::newRow("blank") << "de"
                           << "Shooting" << false << none << QStringList { " \n " } << "empty translation";
    QTest::newRow("empty plural form") << "de" << shots << true << none << QStringList { "%n Schuss", "" }
                                       << "empty plural form 2";
    QTest::newRow("placeholder lost") << "de" << of << false << none << QStringList { "%1 von" } << "placeholders";
    QTest::newRow("placeholder changed") << "de" << of << false << none << QStringList { "%1 von %3" }
                                         << "placeholders [%1 %3] instead of [%1 %2]";
    QTest::newRow("placeholder doubled") << "de" << of << false << none << QStringList { "%1 von %2 (%1)" }
                                         << "placeholders";
    QTest::newRow("placeholder added") << "de"
                                       << "Shooting" << false << none << QStringList { "Schießen %1" }
                                       << "placeholders";
    QTest::newRow("localized placeholder lost") << "fr"
                                                << "%L1 m" << false << none << QStringList { "%1 m" } << "placeholders";
    QTest::newRow("count lost in a plural form")
        << "de" << shots << true << none << QStringList { "ein Schuss", "%n Schüsse" }
        << "plural form 1 has the placeholders";
    QTest::newRow("tag lost") << "de"
                              << "<b>Note</b>" << false << none << QStringList { "Hinweis" } << "tags";
    QTest::newRow("tag changed") << "de"
                                 << "<b>Note</b>" << false << none << QStringList { "<i>Hinweis</i>" } << "tags";
    QTest::newRow("tag attribute changed")
        << "de" << link << false << none << QStringList { "Prüfen <a target=\"x\" href=\"%1\">%2</a>" } << "tags";
    QTest::newRow("line break added") << "de"
                                      << "Shot sensitivity" << false << none
                                      << QStringList { "Schuss-<br/>empfindlichkeit" } << "tags";
    QTest::newRow("Russian with two forms")
        << "ru" << shots << true << none << QStringList { "%n выстрел", "%n выстрела" }
        << "2 plural forms where ru needs 3";
    QTest::newRow("Polish with two forms") << "pl" << shots << true << none << QStringList { "%n strzał", "%n strzały" }
                                           << "2 plural forms where pl needs 3";
    QTest::newRow("Japanese with two forms")
        << "ja" << shots << true << none << QStringList { "%n 発", "%n 発" } << "2 plural forms where ja needs 1";
    QTest::newRow("simplified Chinese with two forms")
        << "zh_CN" << shots << true << none << QStringList { "%n 发", "%n 发" } << "2 plural forms where zh_CN needs 1";
    QTest::newRow("German with three forms")
        << "de" << shots << true << none << QStringList { "%n Schuss", "%n Schüsse", "%n Schüsse" }
        << "3 plural forms where de needs 2";
}

void TestCatalogues::message()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(bool, numerus);
    QFETCH(QString, type);
    QFETCH(QStringList, forms);
    QFETCH(QString, fault);

    const CatalogueReport report
        = checkCatalogue(QStringLiteral("kavri_x.ts"), catalogueOf(language, source, numerus, type, forms));
    QCOMPARE(report.language, language);
    if (fault.isEmpty()) {
        QCOMPARE(report.faults, QStringList());
        return;
    }
    QVERIFY2(report.faults.size() == 1 && report.faults.first().contains(fault),
        qPrintable(report.faults.join(QLatin1Char('\n'))));
}

// In a catalogue of several contexts, each fault names the catalogue, the context and the source
// text of its message, and sound messages around it add nothing.
void TestCatalogues::faultsNameTheirMessage()
{
    const QByteArray content = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Shooting</source>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error reading from %1.</source>
        <translation>Fehler beim Lesen von %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>%n Datei konnte nicht importiert werden.</numerusform>
            <numerusform>Dateien konnten nicht importiert werden.</numerusform>
        </translation>
    </message>
</context>
</TS>
)";
    const CatalogueReport report = checkCatalogue(QStringLiteral("kavri_de.ts"), content);
    QVERIFY2(report.faults.size() == 3, qPrintable(report.faults.join(QLatin1Char('\n'))));
    QVERIFY(report.faults.at(0).startsWith(QStringLiteral("kavri_de.ts: context \"MainWindow\", source \"About\": ")));
    QVERIFY(report.faults.at(0).endsWith(QStringLiteral("unfinished")));
    QVERIFY(report.faults.at(1).endsWith(QStringLiteral("empty translation")));
    QVERIFY(report.faults.at(2).startsWith(
        QStringLiteral("kavri_de.ts: context \"Storage\", source \"Unable to import %n file(s).\": plural form 2")));
}

void TestCatalogues::unreadableCatalogue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    QTest::newRow("cut off") << QByteArray("<TS version=\"2.1\" language=\"de\"><context><name>MainWindow</name>")
                             << "kavri_x.ts: unreadable";
    QTest::newRow("not XML") << QByteArray("msgid \"Shooting\"\nmsgstr \"Schießen\"\n") << "kavri_x.ts: unreadable";
    QTest::newRow("no language") << QByteArray("<TS version=\"2.1\"></TS>") << "kavri_x.ts: names no language";
}

void TestCatalogues::unreadableCatalogue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    const CatalogueReport report = checkCatalogue(QStringLiteral("kavri_x.ts"), content);
    QCOMPARE(report.faults.size(), 1);
    QVERIFY2(report.faults.first().startsWith(fault), qPrintable(report.faults.first()));
}

void TestCatalogues::shippedCatalogue_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(KQ_TRANSLATIONS_SOURCE_DIR));
    const QStringList files = dir.entryList({ QStringLiteral("kavri_*.ts") }, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

void TestCatalogues::shippedCatalogue()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString name = QFileInfo(path).fileName();
    const CatalogueReport report = checkCatalogue(name, file.readAll());
    // Every fault on a line of its own: a test message would cut a long list short.
    for (const QString& fault : report.faults)
        qWarning().noquote() << fault;
    QVERIFY2(report.faults.isEmpty(), qPrintable(QStringLiteral("%1 has faults, listed above").arg(name)));
    // lrelease takes the plural rules from the language the catalogue names, not from its file name.
    QCOMPARE(report.language, name.mid(6).chopped(3));
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
