/*
 * Implements TargetDescriptor's runtime behaviour. It covers a process-wide translations hook,
 * uuid creation, and an element model whose count, data and order changes all surface as
 * shapeChanged. It also keeps a guarded link to the score calculator and picks the localized name
 * for the current locale from the localizedNames text. breachScore hands scoring to the attached
 * calculator, and registerTargetQmlTypes makes the types known to QML.
 */
#include "targets/targetdescriptor.h"

#include <QLocale>
#include <QQmlEngine>
#include <QUuid>

namespace {
QPointer<QObject>& translationsSlot()
{
    // A function-local static, so it exists before first use. As a QPointer it reads null once the
    // translations object is destroyed, and descriptors built after that skip the language
    // connection.
    static QPointer<QObject> translations;
    return translations;
}
} // namespace

void TargetDescriptor::setTranslations(QObject* translations)
{
    translationsSlot() = translations;
}

QObject* TargetDescriptor::translations()
{
    return translationsSlot().data();
}

QString TargetDescriptor::newUuid()
{
    // Qt's braced text form in upper case, the same form as the literal identifiers the catalogue
    // passes in.
    return QUuid::createUuid().toString().toUpper();
}

TargetDescriptor::TargetDescriptor(QObject* parent)
    : QObject(parent)
    , m_uuid(newUuid())
{
    m_elements
        = new QQmlObjectListModel<TargetElement>(this, QByteArrayLiteral("type"), QByteArray(), QList<QByteArray>());
    // Inserts, removals, element data edits and row moves all re-emit shapeChanged, so one signal
    // covers every change to the face.
    connect(m_elements.data(), &QQmlObjectListModelBase::countChanged, this, &TargetDescriptor::shapeChanged);
    connect(m_elements.data(), &QAbstractItemModel::dataChanged, this, &TargetDescriptor::shapeChanged);
    connect(m_elements.data(), &QAbstractItemModel::rowsMoved, this, &TargetDescriptor::shapeChanged);
    if (QObject* translations = translationsSlot().data()) {
        // The translations object is a plain QObject known only by its signal's name, so the
        // string-based connect is used. A missing signal makes the connection fail at run time
        // rather than at compile time.
        connect(translations, SIGNAL(currentIndexChanged(int)), this, SLOT(_languageChanged()));
    }
    connect(this, &TargetDescriptor::nameChanged, this, &TargetDescriptor::updateTranslatableProperties);
    connect(this, &TargetDescriptor::localizedNamesChanged, this, &TargetDescriptor::updateTranslatableProperties);
}

void TargetDescriptor::_languageChanged()
{
    updateTranslatableProperties();
}

void TargetDescriptor::appendElement(TargetElement* element)
{
    if (m_elements)
        m_elements->append(element);
}

void TargetDescriptor::set_scoreCalculator(ScoreCalculator* v)
{
    // The outgoing calculator is disconnected from this descriptor before the pre signal, so its
    // later destruction no longer reaches scoreCalculatorDestroyed.
    if (m_scoreCalculator.data() == v)
        return;
    if (ScoreCalculator* old = m_scoreCalculator.data()) {
        disconnect(old, nullptr, this, nullptr);
        emit scoreCalculatorPreChanged(old);
    }
    m_scoreCalculator = v;
    if (v)
        connect(v, SIGNAL(destroyed()), this, SLOT(scoreCalculatorDestroyed()));
    emit scoreCalculatorChanged(v);
}

void TargetDescriptor::scoreCalculatorDestroyed()
{
    m_scoreCalculator.clear();
    emit scoreCalculatorChanged(nullptr);
}

void TargetDescriptor::updateTranslatableProperties()
{
    const QString locale = QLocale().name();
    // For locale de_CH the full key is "de_CH=" and the language key is "de=". With lines "de=A"
    // and "de_CH=B" the result is B; with only "de=A" it is A; with neither, the localized name is
    // empty and the plain name is displayed.
    const QString fullKey = locale + QLatin1Char('=');
    const int underscore = locale.indexOf(QLatin1Char('_'));
    const QString languageKey = (underscore >= 0 ? locale.left(underscore) : locale) + QLatin1Char('=');

    QString fullMatch;
    QString languageMatch;
    const QStringList lines = m_localizedNames.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(fullKey)) {
            fullMatch = line.mid(fullKey.size()).trimmed();
            // A full-locale line with an empty value does not end the search, so a later
            // full-locale line can still win. The first language-only line wins, and later ones
            // are ignored.
            if (!fullMatch.isEmpty())
                break;
        } else if (languageMatch.isEmpty() && line.startsWith(languageKey)) {
            languageMatch = line.mid(languageKey.size()).trimmed();
        }
    }
    const QString localized = !fullMatch.isEmpty() ? fullMatch : languageMatch;
    if (kq::assign(m_localizedName, localized))
        emit localizedNameChanged(m_localizedName);
    const QString display = m_localizedName.isEmpty() ? m_name : m_localizedName;
    if (kq::assign(m_displayName, display))
        emit displayNameChanged(m_displayName);
}

double TargetDescriptor::breachScore(const QPointF& point, double caliber) const
{
    // Without a calculator the result is NaN, the same "cannot score" value the calculators
    // themselves use.
    if (ScoreCalculator* calculator = m_scoreCalculator.data())
        return calculator->calc(point, caliber);
    return std::numeric_limits<double>::quiet_NaN();
}

void registerTargetQmlTypes()
{
    // The string names must match the type spellings used in property and signal signatures, so
    // queued signals and QML can carry these values.
    qRegisterMetaType<RealValue>("RealValue");
    qRegisterMetaType<QVector<KavriQzSolver::TemplatePoint>>("QVector<KavriQzSolver::TemplatePoint>");
    qmlRegisterUncreatableType<TargetElementColor>("Kavri", 1, 0, "TargetElementColor", QString());
    qmlRegisterUncreatableType<TargetElement>("Kavri", 1, 0, "TargetElement", QString());
    qmlRegisterUncreatableType<TargetDescriptor>("Kavri", 1, 0, "TargetDescriptor", QString());
}
