#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// The sqlite3 command-line program reads and prepares database files independently of Qt's
// driver and of the code under test.
namespace sqlitecli {

inline bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty();
}

// Runs the statements on the file; returns the output lines ("|" between columns). A failing
// statement makes the result null.
inline QStringList run(const QString& file, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), { QStringLiteral("-bail"), file, sql });
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringList {
            QStringLiteral("<sqlite3 failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()))
        };
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

inline QString value(const QString& file, const QString& sql)
{
    const QStringList lines = run(file, sql);
    return lines.isEmpty() ? QString() : lines.first();
}

inline QByteArray bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace sqlitecli

#define REQUIRE_SQLITE3()                                                                                              \
    do {                                                                                                               \
        if (!sqlitecli::available())                                                                                   \
            QSKIP("needs the sqlite3 command-line program (Debian package sqlite3)");                                  \
    } while (0)
