/*
 * Lists the built-in translation catalogues, sorted by their native titles, as three lists that
 * share one index, and restores the remembered language at construction. Setting currentIndex
 * first emits currentIndexJustChanged. Its handler, connected in the constructor, swaps the
 * installed translator, stores the locale and sets the default QLocale, all before
 * currentIndexChanged reaches other listeners.
 */
#include "app/apptranslations.h"

#include "app/appresources.h"
#include "app/settings.h"
#include "targets/property.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {

struct Entry {
    QString locale;
    QString title;
    QString path;
};

// Case-insensitive by UTF-16 code unit, without language-specific collation, so the order is the
// same whatever the user's language.
bool titleLess(const Entry& a, const Entry& b)
{
    return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
}

} // namespace

AppTranslations::AppTranslations(QObject* parent, const QString& directory)
    : QObject(parent)
    , m_directory(directory)
    , m_systemNativeCountryName(QLocale::system().nativeCountryName())
{
    // The catalogues are compiled-in resources, so they are registered before the directory is
    // walked.
    kq::initAppResources();
    QVector<Entry> entries;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString locale = localeOfPath(path);
        if (!locale.isEmpty())
            entries.append({ locale, titleOfLocale(locale), path });
    }
    // The sort is stable, so catalogues with equal titles keep the order the iterator found them
    // in.
    std::stable_sort(entries.begin(), entries.end(), titleLess);

    QStringList locales, titles, paths;
    for (const Entry& entry : qAsConst(entries)) {
        locales << entry.locale;
        titles << entry.title;
        paths << entry.path;
    }
    kq::update(this, m_locales, locales, &AppTranslations::localesChanged);
    kq::update(this, m_titles, titles, &AppTranslations::titlesChanged);
    kq::update(this, m_paths, paths, &AppTranslations::pathsChanged);

    connect(this, &AppTranslations::currentIndexJustChanged, this, &AppTranslations::onCurrentIndexJustChanged);

    const QString remembered = Settings::stringValue(QStringLiteral("locale"), QLocale::system().name());
    int index = m_locales.indexOf(remembered);
    if (index < 0)
        index = m_locales.indexOf(remembered.section(QLatin1Char('_'), 0, 0));
    if (index >= 0)
        set_currentIndex(index);
}

QString AppTranslations::localeOfPath(const QString& path)
{
    static const QString Suffix = QStringLiteral(".qm");
    if (!path.endsWith(Suffix, Qt::CaseSensitive))
        return QString();
    const QString name = QFileInfo(path).fileName();
    const int underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return QString();
    // For "kavri_zh_CN.qm", the first underscore is at 5, so 14 - 5 - 1 - 3 = 5 characters from
    // position 6 give "zh_CN".
    return name.mid(underscore + 1, name.size() - underscore - 1 - Suffix.size());
}

QString AppTranslations::titleOfLocale(const QString& locale)
{
    const QLocale l(locale);
    return l.nativeLanguageName() + QStringLiteral(" (") + l.nativeCountryName() + QLatin1Char(')');
}

void AppTranslations::set_currentIndex(int currentIndex)
{
    if (currentIndex == m_currentIndex)
        return;
    const int previous = m_currentIndex;
    m_currentIndex = currentIndex;
    emit currentIndexJustChanged(m_currentIndex, previous);
    emit currentIndexChanged(m_currentIndex);
}

void AppTranslations::reset_currentIndex()
{
    set_currentIndex(-1);
}

void AppTranslations::onCurrentIndexJustChanged(int index)
{
    // A -1, as after a reset, or an out-of-range index changes nothing: the last catalogue stays
    // installed and the stored locale stays.
    if (index < 0 || index >= m_paths.size())
        return;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    const QString path = m_paths.at(index);
    if (!path.isEmpty()) {
        if (!m_translator)
            m_translator = new QTranslator(this);
        // The directory resolves a relative path. When loading fails, the translator stays
        // uninstalled, yet the locale below is still stored and made the default.
        if (m_translator->load(path, m_directory))
            QCoreApplication::installTranslator(m_translator);
    }
    const QString locale = m_locales.at(index);
    Settings::setValue(QStringLiteral("locale"), locale);
    QLocale::setDefault(QLocale(locale));
}
