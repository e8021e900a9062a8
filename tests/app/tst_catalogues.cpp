/*
 * Tests the catalogue checks defined below and then applies them to the program's own
 * translations. The data-driven tests build catalogues in memory, through catalogueOf for a single
 * message or germanCatalogue around raw message XML, and pass them to checkCatalogue, whose faults
 * come out in message order, each led by what describe gives. compiledCatalogue writes such a
 * catalogue to a temporary folder, compiles it with the lrelease named by KQ_LRELEASE and hands
 * the loaded QTranslator to compiledFaults. shippedCatalogue runs three checks on each shipped
 * catalogue: the source file, its compiled form in the program's resources under :/translations,
 * and a copy refreshed by lupdate from the program's sources.
 */
#include "app/appresources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

// Reads a translation catalogue (.ts) and lists what would show the user a wrong or untranslated
// text: unfinished or empty messages, placeholders and rich-text tags that the translation lost,
// changed or added, counted messages whose plural forms do not fit the catalogue's language, and
// messages that hold the texts of several. The catalogue is judged by content, message by message,
// and the compiled catalogue by whether it still translates every finished message.
namespace {

// Result of checking one catalogue: the language its TS element names, empty when it names none,
// and one line per fault, each led by the catalogue's name.
struct CatalogueReport {
    QString language;
    QStringList faults;
};

// Plural forms that lrelease expects for a language: Czech, Polish and Russian tell one, few and
// many apart, Japanese and Chinese do not inflect for number, the others have singular and plural.
int pluralForms(const QString& language)
{
    // Only the part before the first underscore counts, so zh_TW and zh_CN both give zh, and nb_NO
    // gives nb, which falls to the default of 2.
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
    // globalMatch yields the non-overlapping matches from left to right, and each whole match is
    // kept, so a token that occurs twice stays in the list twice.
    while (it.hasNext())
        found << it.next().captured();
    // Sorting makes the comparison blind to order: "%2 von %1" and "%1 of %2" both give [%1 %2].
    found.sort();
    return found;
}

QStringList placeholders(const QString& text)
{
    // Matches %, an optional L, then one or two digits or n. "%3%4" gives two tokens, while the %
    // ending "Hold 50%" or followed by a space gives none.
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[0-9]{1,2}|n)"));
    return tokens(text, pattern);
}

QStringList tags(const QString& text)
{
    // Takes everything from < up to the next >, attributes included, provided a letter follows the
    // < after an optional slash and spaces. An added or changed attribute therefore changes the
    // token.
    static const QRegularExpression pattern(QStringLiteral("<\\s*/?\\s*[A-Za-z][^<>]*>"));
    return tokens(text, pattern);
}

// One message element as read, with the name of the context that encloses it.
struct Message {
    QString context;
    // The first source text. Placeholders and tags are compared against it, and fault lines name
    // it.
    QString source;
    // Every source text the message holds: lrelease keeps only the last of several, and with it
    // only the last translation.
    QStringList sources;
    // Disambiguation text. compiledFaults passes it to QTranslator::translate when it is not
    // empty.
    QString comment;
    // True only for numerus="yes". It decides whether forms come from numerusform children or from
    // the translation's own text.
    bool numerus = false;
    bool hasTranslation = false;
    // Counts translation elements. hasTranslation is set by the first one.
    int translations = 0;
    // The type attribute of the last translation element, empty for a finished message.
    QString type;
    // The plain translation as one entry, or each numerusform in document order.
    QStringList forms;
};

// Whether lrelease puts the message's translation into the compiled catalogue.
bool compiled(const Message& m)
{
    // A message with no translation element, or whose last translation is vanished, obsolete or
    // unfinished, gives nothing for the compiled check to look up.
    return m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete")
        && m.type != QLatin1String("unfinished") && m.hasTranslation;
}

// Lists faults in a fixed order: merged sources, merged translations, unfinished, empty, then
// placeholders and tags for each form, then the count of plural forms. An unfinished message is
// still checked in full, so an unfinished empty translation gives two faults.
QStringList messageFaults(const Message& m, const QString& language)
{
    // lrelease leaves out what lupdate no longer finds in the sources.
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
        return {};
    QStringList faults;
    if (m.sources.size() > 1)
        faults << QStringLiteral("holds %1 source texts, of which lrelease keeps one").arg(m.sources.size());
    if (m.translations > 1)
        faults << QStringLiteral("holds %1 translations, of which lrelease keeps one").arg(m.translations);
    if (m.type == QLatin1String("unfinished"))
        faults << QStringLiteral("unfinished");
    // This fires when there is no translation element, or a numerus translation without
    // numerusform. An empty plain translation instead gives one form of "", which the loop reports
    // with the same words.
    if (!m.hasTranslation || m.forms.isEmpty())
        faults << QStringLiteral("empty translation");
    for (int i = 0; i < m.forms.size(); ++i) {
        const QString& form = m.forms.at(i);
        // Plural forms are numbered from 1, so the second numerusform is reported as plural form
        // 2.
        const QString which = m.numerus ? QStringLiteral("plural form %1").arg(i + 1) : QStringLiteral("translation");
        if (form.trimmed().isEmpty()) {
            faults << QStringLiteral("empty %1").arg(which);
            // A blank form has no tokens to compare, so this is its only fault.
            continue;
        }
        // The comparison uses the first source text only. "%1 von %3" against "%1 of %2" reports
        // [%1 %3] instead of [%1 %2].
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
    // Checked once per message, after the forms. Three German forms give "3 plural forms where de
    // needs 2".
    if (m.numerus && m.forms.size() != pluralForms(language)) {
        faults << QStringLiteral("%1 plural forms where %2 needs %3")
                      .arg(m.forms.size())
                      .arg(language)
                      .arg(pluralForms(language));
    }
    return faults;
}

// The messages of a catalogue in their order; sets language and, when the catalogue cannot be
// read, error.
QList<Message> readMessages(const QByteArray& content, QString* language, QString* error)
{
    QList<Message> messages;
    QXmlStreamReader xml(content);
    Message message;
    // The name of the current context, copied into every message that follows it until the next
    // name.
    QString context;
    // Keeps a name inside a message from being taken for a context name. Source, comment,
    // translation and numerusform elements outside a message are ignored.
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                *language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name") && !inMessage) {
                // readElementText consumes the element through its end tag, so the loop resumes
                // after it.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Clears everything from the previous message, so nothing carries over but the
                // context.
                message = Message();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                inMessage = true;
            } else if (name == QLatin1String("source") && inMessage) {
                // Every source is kept, but only the first becomes source, so faults of a merged
                // message name its first text.
                message.sources << xml.readElementText();
                if (message.sources.size() == 1)
                    message.source = message.sources.first();
            } else if (name == QLatin1String("comment") && inMessage) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                message.hasTranslation = true;
                ++message.translations;
                // When there are two translations, the type of the last one wins.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // A plain translation's text becomes a form, including text inside child elements.
                // A numerus translation is left open, so its numerusform children arrive as start
                // elements below.
                if (!message.numerus)
                    message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("numerusform") && inMessage) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A message is stored only at its end tag, so a catalogue cut off inside a message
            // loses that message.
            inMessage = false;
            messages << message;
        }
    }
    // Messages read before the error are still returned. Text that is not XML, or a root element
    // that never closes, sets the error.
    if (xml.hasError())
        *error = QStringLiteral("unreadable at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// The source is passed separately so that compiledFaults can name each source text of a merged
// message.
QString describe(const QString& catalogue, const Message& m, const QString& source)
{
    return QStringLiteral("%1: context \"%2\", source \"%3\"").arg(catalogue, m.context, source);
}

CatalogueReport checkCatalogue(const QString& catalogue, const QByteArray& content)
{
    CatalogueReport report;
    QString error;
    const QList<Message> messages = readMessages(content, &report.language, &error);
    for (const Message& message : messages) {
        for (const QString& fault : messageFaults(message, report.language))
            report.faults << QStringLiteral("%1: %2").arg(describe(catalogue, message, message.source), fault);
    }
    // A read error replaces the missing-language fault, so an unreadable catalogue without a
    // language still gives exactly one catalogue-level fault.
    if (!error.isEmpty()) {
        report.faults << QStringLiteral("%1: %2").arg(catalogue, error);
    } else if (report.language.isEmpty()) {
        // Without a language lrelease cannot tell which plural form belongs to which number.
        report.faults << QStringLiteral("%1: names no language").arg(catalogue);
    }
    return report;
}

// What the program would show untranslated although the catalogue source translates it: every
// source text of a finished message must come out of the compiled catalogue as one of the
// message's translations.
QStringList compiledFaults(const QString& catalogue, const QByteArray& content, const QTranslator& qm)
{
    QString language, error;
    QStringList faults;
    for (const Message& m : readMessages(content, &language, &error)) {
        // These messages are skipped because the compiled catalogue is not expected to translate
        // them.
        if (!compiled(m))
            continue;
        // Every source of a merged message is looked up, so a text that lrelease dropped shows up
        // as missing.
        for (const QString& source : m.sources) {
            // The UTF-8 bytes are held in a local so the pointer passed to translate stays valid
            // for the call.
            const QByteArray comment = m.comment.toUtf8();
            // n is 1 for a numerus message, so translate picks a plural form, and -1 otherwise.
            // For German, n = 1 gives the first form, %n Schuss. The result only has to match one
            // of the forms.
            const QString text = qm.translate(m.context.toUtf8().constData(), source.toUtf8().constData(),
                m.comment.isEmpty() ? nullptr : comment.constData(), m.numerus ? 1 : -1);
            // An empty result means no entry matched this context, source and comment.
            if (text.isEmpty())
                faults << QStringLiteral("%1: missing from the compiled catalogue").arg(describe(catalogue, m, source));
            else if (!m.forms.contains(text))
                faults << QStringLiteral("%1: compiled as \"%2\"").arg(describe(catalogue, m, source), text);
        }
    }
    if (!error.isEmpty())
        faults << QStringLiteral("%1: %2").arg(catalogue, error);
    return faults;
}

// A catalogue of one message, written as lupdate and Qt Linguist write them.
QByteArray catalogueOf(
    const QString& language, const QString& source, bool numerus, const QString& type, const QStringList& forms)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    // The same doctype line that germanCatalogue writes by hand.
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
    // An empty type writes no attribute, which leaves the translation finished.
    if (!type.isEmpty())
        xml.writeAttribute(QStringLiteral("type"), type);
    if (numerus) {
        for (const QString& form : forms)
            xml.writeTextElement(QStringLiteral("numerusform"), form);
    } else {
        // forms.value(0) gives an empty string when forms is empty, so the translation element
        // stays empty.
        xml.writeCharacters(forms.value(0));
    }
    // writeEndDocument closes translation, message, context and TS, all of which are still open.
    xml.writeEndDocument();
    return out;
}

// A German catalogue of the context MainWindow around the given <message> elements.
QByteArray germanCatalogue(const QByteArray& messages)
{
    // The messages are pasted in as raw bytes, so test data can hold XML that catalogueOf cannot
    // produce, such as two sources in one message.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
           "<context>\n    <name>MainWindow</name>\n"
        + messages + "</context>\n</TS>\n";
}

} // namespace

// Each slot with a _data companion runs once for every row added there.
class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void message_data();
    void message();
    void faultsNameTheirMessage();
    void unreadableCatalogue_data();
    void unreadableCatalogue();
    void messagesRunTogether_data();
    void messagesRunTogether();
    void compiledCatalogue_data();
    void compiledCatalogue();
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
    // An empty type writes no type attribute, which makes the message finished.
    const QString none;
    const QString unfinished = QStringLiteral("unfinished");

    QTest::newRow("plain") << "de"
                           << "Shooting" << false << none << QStringList { "Schießen" } << "";
    QTest::newRow("placeholders reordered") << "de" << of << false << none << QStringList { "%2 von %1" } << "";
    // The pattern still splits "%3%4" into %3 and %4, and sorting accepts them in swapped order.
    QTest::newRow("adjacent placeholders") << "de"
                                           << "%3%4" << false << none << QStringList { "%4 %3" } << "";
    QTest::newRow("localized placeholder") << "fr"
                                           << "%L1 m" << false << none << QStringList { "%L1 m" } << "";
    // A % not followed by a digit, L or n is plain text on both sides.
    QTest::newRow("percent sign is no placeholder")
        << "fr"
        << "Hold 50%" << false << none << QStringList { "Tenue 50 %" } << "";
    QTest::newRow("link kept") << "de" << link << false << none << QStringList { "Prüfen <a href=\"%1\">%2</a>" } << "";
    // Sorting accepts <b>, </b> and <br/> in any order.
    QTest::newRow("tags reordered") << "de"
                                    << "<b>A</b><br/>B" << false << none << QStringList { "B<br/><b>A</b>" } << "";
    QTest::newRow("English plural") << "en" << shots << true << none << QStringList { "%n shot", "%n shots" } << "";
    QTest::newRow("Czech plural") << "cs" << shots << true << none
                                  << QStringList { "%n výstřel", "%n výstřely", "%n výstřelů" } << "";
    QTest::newRow("Japanese plural") << "ja" << shots << true << none << QStringList { "%n 発" } << "";
    QTest::newRow("traditional Chinese plural") << "zh_TW" << shots << true << none << QStringList { "%n 發" } << "";
    // nb falls to the default of two forms, even when both forms are the same text.
    QTest::newRow("Norwegian plural") << "nb_NO" << shots << true << none << QStringList { "%n skudd", "%n skudd" }
                                      << "";
    // A vanished message returns before any check, so its empty translation adds nothing.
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
    // Only the blank second form is reported. The first keeps %n, and two forms fit German.
    QTest::newRow("empty plural form") << "de" << shots << true << none << QStringList { "%n Schuss", "" }
                                       << "empty plural form 2";
    QTest::newRow("placeholder lost") << "de" << of << false << none << QStringList { "%1 von" } << "placeholders";
    QTest::newRow("placeholder changed") << "de" << of << false << none << QStringList { "%1 von %3" }
                                         << "placeholders [%1 %3] instead of [%1 %2]";
    // The duplicate is kept, so [%1 %1 %2] differs from [%1 %2].
    QTest::newRow("placeholder doubled") << "de" << of << false << none << QStringList { "%1 von %2 (%1)" }
                                         << "placeholders";
    QTest::newRow("placeholder added") << "de"
                                       << "Shooting" << false << none << QStringList { "Schießen %1" }
                                       << "placeholders";
    QTest::newRow("localized placeholder lost") << "fr"
                                                << "%L1 m" << false << none << QStringList { "%1 m" } << "placeholders";
    // Form 1 lacks %n, so only form 1 is reported.
    QTest::newRow("count lost in a plural form")
        << "de" << shots << true << none << QStringList { "ein Schuss", "%n Schüsse" }
        << "plural form 1 has the placeholders";
    QTest::newRow("tag lost") << "de"
                              << "<b>Note</b>" << false << none << QStringList { "Hinweis" } << "tags";
    QTest::newRow("tag changed") << "de"
                                 << "<b>Note</b>" << false << none << QStringList { "<i>Hinweis</i>" } << "tags";
    // The whole opening tag is the token, so an added attribute changes it.
    QTest::newRow("tag attribute changed")
        << "de" << link << false << none << QStringList { "Prüfen <a target=\"x\" href=\"%1\">%2</a>" } << "tags";
    // A tag added where the source has none is a fault as well.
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

    // Each row becomes a catalogue of one message, so at most one fault is expected.
    const CatalogueReport report
        = checkCatalogue(QStringLiteral("kavri_x.ts"), catalogueOf(language, source, numerus, type, forms));
    // The language written into the TS element must come back unchanged, zh_TW included.
    QCOMPARE(report.language, language);
    if (fault.isEmpty()) {
        QCOMPARE(report.faults, QStringList());
        return;
    }
    // The expected part must be in the only fault. On failure, every fault is printed.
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
    // Shooting and the Storage error message add nothing. About gives "unfinished" and "empty
    // translation", and the plural message loses %n in its second form.
    QVERIFY2(report.faults.size() == 3, qPrintable(report.faults.join(QLatin1Char('\n'))));
    // Faults keep document order across contexts, and within a message the order messageFaults
    // gives.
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
    // The language is read, but the TS element never closes, so the reader ends with an error.
    QTest::newRow("cut off") << QByteArray("<TS version=\"2.1\" language=\"de\"><context><name>MainWindow</name>")
                             << "kavri_x.ts: unreadable";
    // Text outside any element is not XML. Its read error stands in for the missing language,
    // leaving one fault.
    QTest::newRow("not XML") << QByteArray("msgid \"Shooting\"\nmsgstr \"Schießen\"\n") << "kavri_x.ts: unreadable";
    // Well-formed, but with no language attribute, so the only fault is the missing language.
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

void TestCatalogues::initTestCase()
{
    // Runs before the other slots. shippedCatalogue loads compiled catalogues from the resource
    // path :/translations.
    kq::initAppResources();
}

void TestCatalogues::messagesRunTogether_data()
{
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QStringList>("faults");
    // Merged sources are reported before merged translations, so the expected parts are listed in
    // that order.
    QTest::newRow("two sources, two translations")
        << QByteArray("<message><source>Open</source><translation>Öffnen</translation>"
                      "<source>Close</source><translation>Schließen</translation></message>")
        << QStringList { "holds 2 source texts", "holds 2 translations" };
    QTest::newRow("two sources, one translation") << QByteArray(
        "<message><source>Open</source><source>Close</source><translation>Schließen</translation>"
        "</message>") << QStringList { "holds 2 source texts" };
    QTest::newRow("one source, two translations")
        << QByteArray("<message><source>Open</source><translation>Öffnen</translation>"
                      "<translation>Aufmachen</translation></message>")
        << QStringList { "holds 2 translations" };
}

// A message holding the texts of two: lrelease keeps only the last source and translation, so the
// other text shows untranslated.
void TestCatalogues::messagesRunTogether()
{
    QFETCH(QByteArray, messages);
    QFETCH(QStringList, faults);
    const CatalogueReport report = checkCatalogue(QStringLiteral("kavri_de.ts"), germanCatalogue(messages));
    QVERIFY2(report.faults.size() == faults.size(), qPrintable(report.faults.join(QLatin1Char('\n'))));
    for (int i = 0; i < faults.size(); ++i) {
        // Every fault names Open, the first source, because describe is given message.source.
        QVERIFY2(
            report.faults.at(i).startsWith(QStringLiteral("kavri_de.ts: context \"MainWindow\", source \"Open\": ")),
            qPrintable(report.faults.at(i)));
        QVERIFY2(report.faults.at(i).contains(faults.at(i)), qPrintable(report.faults.at(i)));
    }
}

void TestCatalogues::compiledCatalogue_data()
{
    QTest::addColumn<QByteArray>("messages");
    // The source text whose translation the compiled catalogue lacks, empty when none.
    QTest::addColumn<QString>("lost");
    // A placeholder message, a plural message and an unfinished one with an empty translation.
    // compiledFaults must find the first two and skip the third.
    const QByteArray sound = "<message><source>Open %1</source><translation>%1 öffnen</translation></message>"
                             "<message numerus=\"yes\"><source>%n shot(s)</source><translation>"
                             "<numerusform>%n Schuss</numerusform><numerusform>%n Schüsse</numerusform>"
                             "</translation></message>"
                             "<message><source>Later</source><translation type=\"unfinished\"></translation>"
                             "</message>";
    QTest::newRow("sound") << sound << QString();
    // The merged message ends the catalogue. The expected data says only Start is lost, so Stop
    // must still translate to Anhalten.
    QTest::newRow("two messages in one") << QByteArray(sound
        + "<message><source>Start</source><translation>Starten</translation>"
          "<source>Stop</source><translation>Anhalten</translation></message>")
                                         << "Start";
}

// The catalogue as the program reads it: lrelease compiles the source, and every finished message
// of the source must be found in the result.
void TestCatalogues::compiledCatalogue()
{
    QFETCH(QByteArray, messages);
    QFETCH(QString, lost);
    // The folder and both files are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray content = germanCatalogue(messages);
    QFile ts(dir.filePath(QStringLiteral("kavri_de.ts")));
    // The catalogue is written in full and closed before lrelease reads it.
    QVERIFY(ts.open(QIODevice::WriteOnly) && ts.write(content) == content.size());
    ts.close();
    const QString qm = dir.filePath(QStringLiteral("kavri_de.qm"));
    QProcess lrelease;
    lrelease.start(
        QStringLiteral(KQ_LRELEASE), { QStringLiteral("-silent"), ts.fileName(), QStringLiteral("-qm"), qm });
    // A run longer than 30 seconds fails the test, and so does a nonzero exit code.
    QVERIFY(lrelease.waitForFinished(30000));
    QCOMPARE(lrelease.exitCode(), 0);
    QTranslator translator;
    QVERIFY(translator.load(qm));

    // compiledFaults reads the same bytes that were compiled, so each message is looked up exactly
    // as lrelease saw it.
    const QStringList faults = compiledFaults(QStringLiteral("kavri_de.ts"), content, translator);
    if (lost.isEmpty()) {
        QCOMPARE(faults, QStringList());
        return;
    }
    QCOMPARE(faults,
        QStringList { QStringLiteral("kavri_de.ts: context \"MainWindow\", source \"%1\": missing from the compiled "
                                     "catalogue")
                          .arg(lost) });
}

void TestCatalogues::shippedCatalogue_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(KQ_TRANSLATIONS_SOURCE_DIR));
    // Sorting by name gives the rows a fixed order. Each row is named by its file.
    const QStringList files = dir.entryList({ QStringLiteral("kavri_*.ts") }, QDir::Files, QDir::Name);
    // An empty list fails here rather than passing with no rows. The message shows the folder that
    // was searched.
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
    // The bare file name, not the full path, leads every fault line.
    const CatalogueReport report = checkCatalogue(name, file.readAll());
    // Every fault on a line of its own: a test message would cut a long list short.
    for (const QString& fault : report.faults)
        qWarning().noquote() << fault;
    QVERIFY2(report.faults.isEmpty(), qPrintable(QStringLiteral("%1 has faults, listed above").arg(name)));
    // lrelease takes the plural rules from the language the catalogue names, not from its file name.
    QCOMPARE(report.language, name.mid(6).chopped(3));

    // The catalogue built into the program.
    QTranslator translator;
    // chopped(3) drops ".ts", so the compiled catalogue is looked up under the same base name with
    // ".qm".
    const QString qm = QStringLiteral(":/translations/%1.qm").arg(name.chopped(3));
    // A failed load names the resource path that was tried.
    QVERIFY2(translator.load(qm), qPrintable(qm));
    // readAll above left the file at its end, so seeking back lets the same bytes be read for the
    // compiled check.
    file.seek(0);
    const QStringList lost = compiledFaults(name, file.readAll(), translator);
    for (const QString& fault : lost)
        qWarning().noquote() << fault;
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 compiles with faults, listed above").arg(name)));

    // The texts of the program: refreshed from the sources as the catalogues are, a copy gains no
    // message (a text the catalogue lacks comes in unfinished).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(name);
    QVERIFY(file.copy(copy));
    // lupdate rewrites the copy in place, so the owner must be able to write it, whatever
    // permissions the original had.
    QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QProcess lupdate;
    // lupdate runs from the source root, so "-I ." and the folder names below resolve against it.
    lupdate.setWorkingDirectory(QStringLiteral(KQ_SOURCE_DIR));
    // -no-obsolete drops messages no longer in the sources, -locations none writes no source
    // positions, and -target-language keeps the language the catalogue already names.
    lupdate.start(QStringLiteral(KQ_LUPDATE),
        QStringList { "-silent", "-no-obsolete", "-locations", "none", "-I", ".", "-target-language", report.language }
            + QStringList { "app", "storage", "devices", "targets", "records", "hardware", "models", "range", "items",
                "qml", "-ts", copy });
    QVERIFY(lupdate.waitForFinished(60000));
    // On failure, lupdate's error output becomes the test message.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QFile refreshed(copy);
    QVERIFY(refreshed.open(QIODevice::ReadOnly));
    // Checked by the same rules as the shipped file, so a message lupdate adds fails as unfinished
    // and empty.
    const QStringList missing = checkCatalogue(name, refreshed.readAll()).faults;
    for (const QString& fault : missing)
        qWarning().noquote() << fault;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks texts of the program, listed above").arg(name)));
}

// Supplies main, which runs initTestCase first and then every other private slot, once for each
// row of its data.
QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
