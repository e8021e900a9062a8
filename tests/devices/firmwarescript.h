#pragma once

#include <QDebug>
#include <QProcess>
#include <QStringList>

// Containers are written by the same script that makes the built-in placeholders; KQ_PYTHON and
// KQ_MAKE_FIRMWARE come from the test's CMake fragment.
inline bool makeFirmware(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(KQ_PYTHON), QStringList { QStringLiteral(KQ_MAKE_FIRMWARE) } + args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "make_firmware.py failed:" << args << p.readAllStandardError();
        return false;
    }
    return true;
}
