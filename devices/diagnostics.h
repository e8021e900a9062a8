#pragma once

#include "devices/bytevector.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcDia)

// Records the traffic of the network sensor links into a ".kavri-diag" file for later analysis.
// A recording goes to a temporary file and reaches its final place only through stopAndSave().
//
// File: "KAVRIDIAG", u16 version 1, then records of i16 kind, i64 milliseconds since the epoch and a
// kind-specific payload (all little-endian). Wi-Fi secrets never reach the file: the payloads of the
// password and profile requests (0x58, 0x56) are masked here, and the network link masks the
// payloads of their responses before it hands read bytes over.
class Diagnostics : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(bool error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString fileExtension READ fileExtension CONSTANT)
    Q_PROPERTY(QTemporaryFile* file READ file WRITE set_file NOTIFY fileChanged)

public:
    enum RecordKind : qint16 {
        KindConnect = 1,
        KindConnected = 2,
        KindDisconnect = 3,
        KindDisconnected = 4,
        KindError = 5,
        KindRead = 6,
        KindWrite = 7,
    };

    static constexpr quint16 FormatVersion = 1;
    // Length fields of records are u16: longer payloads are cut so that field and bytes agree.
    static constexpr int MaxRecordPayload = 65535;
    // Byte that replaces every masked secret byte (keeps record lengths, hides content).
    static constexpr char MaskByte = '*';

    explicit Diagnostics(QObject* parent = nullptr);
    ~Diagnostics() override;

    static Diagnostics* instance();

    // Request codes whose payloads (request and response) carry Wi-Fi passwords.
    static bool isSecretRequest(quint8 request) { return request == 0x56 || request == 0x58; }

    bool active() const { return m_active; }
    bool isEmpty() const { return m_isEmpty; }
    bool error() const { return m_error; }
    QString fileExtension() const { return QStringLiteral("kavri-diag"); }
    QTemporaryFile* file() const { return m_file.data(); }

    void socketConnect(const QHostAddress& address, ushort port);
    void socketConnected();
    void socketDisconnect();
    void socketDisconnected();
    void socketError(const QString& text);
    // data: every byte read at once; time: taken just before reading (ms since the epoch).
    void socketRead(qint64 time, const QByteArray& data);
    // data: one whole request (8-byte header and payload); written: the socket's write result.
    void socketWrite(qint64 time, const ByteVector& data, int written);

signals:
    void activeChanged(bool active);
    void isEmptyChanged(bool isEmpty);
    void errorChanged(bool error);
    void filePreChanged(QTemporaryFile* file);
    void fileChanged(QTemporaryFile* file);

public slots:
    void set_file(QTemporaryFile* file);
    void fileDestroyed();
    void start();
    void stop();
    bool stopAndSave(QUrl url);

private:
    bool recording() const { return m_active && m_file; }
    void _header(short kind, qint64 time);
    void finishRecord();
    void writeBytes(const char* data, qint64 size);
    void writeU16(quint16 v);
    void writeLengthAndBytes(const char* data, int size);
    void set_active(bool v);
    void set_isEmpty(bool v);
    void set_error(bool v);

    bool m_active = false;
    bool m_isEmpty = true;
    bool m_error = false;
    bool m_writeFailed = false;
    QPointer<QTemporaryFile> m_file;
};
