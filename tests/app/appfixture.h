#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// A private, initially empty settings store for one test program: the application's default
// QSettings point into a temporary folder, so tests can preset keys and read back what was written.
class TempSettings {
public:
    explicit TempSettings(const char* application)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("kq-test"));
        QCoreApplication::setApplicationName(QLatin1String(application));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        clear();
    }

    bool isValid() const { return m_dir.isValid(); }

    void clear() { QSettings().clear(); }
    void set(const QString& key, const QVariant& value) { QSettings().setValue(key, value); }
    QVariant value(const QString& key) const { return QSettings().value(key); }
    bool contains(const QString& key) const { return QSettings().contains(key); }
    QStringList keys() const { return QSettings().allKeys(); }

private:
    QTemporaryDir m_dir;
};
