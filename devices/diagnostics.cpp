#include "devices/diagnostics.h"

#include "models/eventhook.h"
#include "targets/property.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcDia, "dia", QtWarningMsg)

namespace {
Diagnostics* s_instance = nullptr;

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

Diagnostics::Diagnostics(QObject* parent)
    : QObject(parent)
{
    s_instance = this;
}

Diagnostics::~Diagnostics()
{
    if (s_instance == this)
        s_instance = nullptr;
    // The file object is our child: an unsaved recording goes with it (QTemporaryFile removes it).
}

Diagnostics* Diagnostics::instance()
{
    return s_instance;
}

void Diagnostics::set_active(bool v)
{
    if (kq::assign(m_active, v))
        emit activeChanged(m_active);
}

void Diagnostics::set_isEmpty(bool v)
{
    if (kq::assign(m_isEmpty, v))
        emit isEmptyChanged(m_isEmpty);
}

void Diagnostics::set_error(bool v)
{
    if (kq::assign(m_error, v))
        emit errorChanged(m_error);
}

void Diagnostics::set_file(QTemporaryFile* file)
{
    kq::assignObject(
        this, m_file, file, &Diagnostics::filePreChanged, &Diagnostics::fileChanged, &Diagnostics::fileDestroyed);
}

void Diagnostics::fileDestroyed()
{
    m_file = nullptr;
    emit fileChanged(nullptr);
}

void Diagnostics::start()
{
    if (m_active)
        return;
    if (m_file)
        m_file->deleteLater();
    // Qt gives an empty temporary path when the configured folder is unusable; the template would
    // then name a file in the root folder.
    const QString folder = QDir::tempPath();
    auto* file = new QTemporaryFile(folder + QStringLiteral("/Kavri Quorix-XXXXXX"), this);
    set_file(file);
    if (folder.isEmpty() || !file->open()) {
        delete file;
        set_error(true);
        return;
    }
    m_writeFailed = false;
    // Records reach the file as soon as they are written, so a crash keeps everything recorded.
    writeBytes("KAVRIDIAG", 9);
    writeU16(FormatVersion);
    if (m_writeFailed || !file->flush()) {
        delete file;
        set_error(true);
        return;
    }
    set_isEmpty(true);
    set_active(true);
}

void Diagnostics::stop()
{
    if (!m_active)
        return;
    if (m_file)
        m_file->close();
    set_active(false);
}

bool Diagnostics::stopAndSave(QUrl url)
{
    if (!m_file)
        return false;
    // The recording stops only once it is saved: after a failed save it goes on as it was, and
    // the user can still stop it and choose another place. Every record is flushed as it is
    // written, so the copy below reads the whole recording while the file stays open.
    const QString suffix = QLatin1Char('.') + fileExtension();
    if (!url.fileName().endsWith(suffix))
        url = QUrl::fromLocalFile(url.toLocalFile() + suffix);
    const QString target = url.toLocalFile();

    // Copy through a save file instead of renaming: the save dialog has already asked the user
    // whether to replace an existing file, the temporary folder may sit on another file system,
    // and the target only changes once every byte is written.
    QFile source(m_file->fileName());
    QSaveFile out(target);
    bool ok = !target.isEmpty() && source.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (ok && !source.atEnd()) {
        const QByteArray block = source.read(64 * 1024);
        ok = !block.isEmpty() && out.write(block) == block.size();
    }
    ok = ok && source.error() == QFileDevice::NoError && out.commit();
    if (!ok) {
        out.cancelWriting();
        const QString reason = out.errorString().isEmpty() ? source.errorString() : out.errorString();
        kq::reportEvent(kq::EventLevel::Error,
            tr("The network diagnostics recording could not be saved to %1: %2").arg(target, reason));
        return false;
    }
    stop();
    QTemporaryFile* saved = m_file;
    set_file(nullptr);
    saved->deleteLater();
    return true;
}

void Diagnostics::writeBytes(const char* data, qint64 size)
{
    if (m_writeFailed || !m_file || size <= 0)
        return;
    if (m_file->write(data, size) != size)
        m_writeFailed = true;
}

void Diagnostics::writeU16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    writeBytes(b, 2);
}

void Diagnostics::writeLengthAndBytes(const char* data, int size)
{
    const int n = qBound(0, size, MaxRecordPayload);
    writeU16(quint16(n));
    writeBytes(data, n);
}

void Diagnostics::_header(short kind, qint64 time)
{
    char b[10];
    qToLittleEndian(qint16(kind), b);
    qToLittleEndian(qint64(time), b + 2);
    writeBytes(b, 10);
    set_isEmpty(false);
}

// A failed write ends the recording (a torn record makes the rest of the file unreadable) and tells
// the user once; what was written before stays and can still be saved.
void Diagnostics::finishRecord()
{
    if (!m_writeFailed && m_file->flush())
        return;
    const QString reason = m_file->errorString();
    stop();
    kq::reportEvent(kq::EventLevel::Error, tr("Writing the network diagnostics recording failed: %1").arg(reason));
}

void Diagnostics::socketConnect(const QHostAddress& address, ushort port)
{
    if (!recording())
        return;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    _header(KindConnect, now());
    char b[6];
    qToLittleEndian(isV4 ? v4 : quint32(0), b);
    qToLittleEndian(quint16(port), b + 4);
    writeBytes(b, 6);
    finishRecord();
}

void Diagnostics::socketConnected()
{
    if (!recording())
        return;
    _header(KindConnected, now());
    finishRecord();
}

void Diagnostics::socketDisconnect()
{
    if (!recording())
        return;
    _header(KindDisconnect, now());
    finishRecord();
}

void Diagnostics::socketDisconnected()
{
    if (!recording())
        return;
    _header(KindDisconnected, now());
    finishRecord();
}

void Diagnostics::socketError(const QString& text)
{
    if (!recording())
        return;
    _header(KindError, now());
    const QByteArray utf8 = text.toUtf8();
    writeLengthAndBytes(utf8.constData(), utf8.size());
    finishRecord();
}

void Diagnostics::socketRead(qint64 time, const QByteArray& data)
{
    if (!recording())
        return;
    _header(KindRead, time);
    writeLengthAndBytes(data.constData(), data.size());
    finishRecord();
}

void Diagnostics::socketWrite(qint64 time, const ByteVector& data, int written)
{
    if (!recording())
        return;
    QByteArray bytes = data.toByteArray();
    if (bytes.size() > 8 && isSecretRequest(quint8(bytes.at(1))))
        bytes.replace(8, bytes.size() - 8, QByteArray(bytes.size() - 8, MaskByte));
    _header(KindWrite, time);
    writeLengthAndBytes(bytes.constData(), bytes.size());
    char b[4];
    qToLittleEndian(qint32(written), b);
    writeBytes(b, 4);
    finishRecord();
}
