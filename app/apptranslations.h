#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTranslator;

// The translation catalogues built into the program ("kavri_<locale>.qm"), offered as language
// titles in each language's own words. Choosing one installs its catalogue, remembers the choice
// under "locale" and makes its locale the default, all before currentIndexChanged is emitted.
class AppTranslations : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        int currentIndex READ currentIndex WRITE set_currentIndex RESET reset_currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QStringList locales READ locales NOTIFY localesChanged)
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    Q_PROPERTY(QStringList paths READ paths NOTIFY pathsChanged)
    Q_PROPERTY(QString systemNativeCountryName READ systemNativeCountryName NOTIFY systemNativeCountryNameChanged)

public:
    AppTranslations(QObject* parent, const QString& directory);

    int currentIndex() const { return m_currentIndex; }
    QStringList locales() const { return m_locales; }
    QStringList titles() const { return m_titles; }
    QStringList paths() const { return m_paths; }
    QString systemNativeCountryName() const { return m_systemNativeCountryName; }

    // The locale code of a catalogue path ("…/kavri_zh_CN.qm" gives "zh_CN"); empty when the path
    // is not a catalogue. Only the file name counts, whatever the folders are called.
    static QString localeOfPath(const QString& path);
    // Native language name and, in parentheses, native country name of the locale.
    static QString titleOfLocale(const QString& locale);

signals:
    void currentIndexJustChanged(int currentIndex, int previousValue);
    void currentIndexChanged(int currentIndex);
    void localesChanged(QStringList locales);
    void titlesChanged(QStringList titles);
    void pathsChanged(QStringList paths);
    void systemNativeCountryNameChanged(QString systemNativeCountryName);

public slots:
    void set_currentIndex(int currentIndex);
    void reset_currentIndex();

private:
    void onCurrentIndexJustChanged(int index);

    QString m_directory;
    int m_currentIndex = -1;
    QStringList m_locales;
    QStringList m_titles;
    QStringList m_paths;
    QString m_systemNativeCountryName;
    QPointer<QTranslator> m_translator;
};
