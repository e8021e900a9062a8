/*
 * Turns a Document of aimings, shots and attributes into the byte records of a "Contents" stream,
 * and wraps named streams in a compound document file. contents() writes the document header and
 * the aiming collection, then calls aimingRecord for each aiming. Each aiming record nests an
 * attribute record, a trace record with its two axis streams, and the shot records, all through
 * one Writer that appends to its byte array. writeDocument hands a single stream to
 * writeCompoundDocument, which creates the file through libgsf and reports whether every write and
 * the final close succeeded.
 */
#pragma once

// Builds session files of the older program for tests: the little-endian records of the
// "Contents" stream, and a real compound document around them written with libgsf.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUuid>
#include <QVector>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>

#include <cstring>

namespace legacy {

// Class identifiers written by guid() ahead of each record of the matching kind.
inline const QUuid aimingCollectionClass { QStringLiteral("{5FA3379A-E943-11D3-BDF4-0080489E461B}") };
inline const QUuid aimingClass { QStringLiteral("{5FA33798-E943-11D3-BDF4-0080489E461B}") };
inline const QUuid shotClass { QStringLiteral("{5FA33796-E943-11D3-BDF4-0080489E461B}") };
inline const QUuid traceClass { QStringLiteral("{5FA33794-E943-11D3-BDF4-0080489E461B}") };
inline const QUuid attrClass { QStringLiteral("{5FA33792-E943-11D3-BDF4-0080489E461B}") };

class Writer {
public:
    // Collects every value written, in order; callers take it once all records are appended.
    QByteArray bytes;

    template <typename T> Writer& le(T v)
    {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T)); // the test machines are little-endian, like the files
        bytes.append(reinterpret_cast<const char*>(b), int(sizeof(T)));
        return *this;
    }
    Writer& i8(qint8 v) { return le(v); }
    Writer& u8(quint8 v) { return le(v); }
    Writer& i16(qint16 v) { return le(v); }
    Writer& u16(quint16 v) { return le(v); }
    Writer& i32(qint32 v) { return le(v); }
    Writer& u32(quint32 v) { return le(v); }
    Writer& f32(float v) { return le(v); }
    Writer& f64(double v) { return le(v); }
    // UTF-16LE text with its terminating zero; byteLength overrides the stored length.
    Writer& str(const QString& s, qint64 byteLength = -1)
    {
        // With byteLength -1 the length counts the terminating zero, so "Anna" gives (4 + 1) * 2 =
        // 10. A forced length lets a test store a length that disagrees with the text, while the
        // characters and the zero are still written.
        u32(quint32(byteLength >= 0 ? byteLength : (s.size() + 1) * 2));
        for (QChar c : s)
            u16(c.unicode());
        u16(0);
        return *this;
    }
    Writer& guid(const QUuid& id)
    {
        // The first three fields go through le() as integers, while data4's eight bytes are
        // appended exactly as they are held.
        u32(id.data1).u16(id.data2).u16(id.data3);
        bytes.append(reinterpret_cast<const char*>(id.data4), 8);
        return *this;
    }
    Writer& raw(const QByteArray& b)
    {
        bytes.append(b);
        return *this;
    }
};

struct Shot {
    bool missed = false;
    bool hidden = false;
    qint32 index = 0; // sample index in the aiming's numbering
    double oleTime = 43831.5; // 2020-01-01 12:00 local
};

struct Aiming {
    bool match = true;
    double start = 43831.5;
    double enter = 43831.50001;
    qint32 sampleRate = 100;
    qint32 F = 50;
    qint32 firstIndex = 0;
    QVector<qint32> x; // hundredths of a millimetre
    QVector<qint32> y;
    QVector<Shot> shots;
};

struct Document {
    // Below 2, contents() leaves out the trailing document attribute list.
    qint32 format = 2;
    QString name = QStringLiteral("Anna");
    QString event = QStringLiteral("AR10");
    QVector<Aiming> aimings;
    QMap<QString, QString> attributes; // document attributes, as string variants
};

// An axis stream of absolute values in one block (kind 3, 32-bit count).
inline void axis(Writer& w, const QVector<qint32>& values)
{
    w.u8(0x33).u32(quint32(values.size()));
    for (qint32 v : values)
        w.i32(v);
}

inline void attributeList(Writer& w, const QMap<QString, QString>& attributes)
{
    w.i32(attributes.size());
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        w.str(it.key()).u16(8).str(it.value());
}

inline void aimingRecord(Writer& w, const Aiming& a)
{
    w.guid(aimingClass).i32(2);
    w.guid(attrClass).i32(2).str(QString()).f64(a.start).f64(a.enter).i32(a.sampleRate).i32(a.F).u8(a.match ? 1 : 0);
    attributeList(w, {});
    w.guid(traceClass).i32(3).i32(a.firstIndex).i32(a.x.size());
    // An empty trace writes only its first index and a count of zero. The marker byte and both
    // axes follow only when x has values, and axis() writes y's own count, so x and y sizes are
    // not checked against each other.
    if (!a.x.isEmpty()) {
        w.u8(0);
        axis(w, a.x);
        axis(w, a.y);
    }
    // Shots are counted and written after the trace, each with an empty attribute list.
    w.i32(a.shots.size());
    for (const Shot& s : a.shots) {
        w.guid(shotClass).i32(3).u8(s.missed ? 1 : 0).u8(s.hidden ? 1 : 0).i32(s.index).f64(s.oleTime);
        attributeList(w, {});
    }
}

inline QByteArray contents(const Document& d)
{
    Writer w;
    w.i32(d.format).str(d.name);
    w.guid(aimingCollectionClass).i32(2).i32(d.aimings.size()).str(d.event);
    for (const Aiming& a : d.aimings)
        aimingRecord(w, a);
    if (d.format >= 2)
        attributeList(w, d.attributes);
    return w.bytes;
}

// Writes a compound document holding the given streams (name → bytes).
inline bool writeCompoundDocument(const QString& path, const QMap<QString, QByteArray>& streams)
{
    GError* error = nullptr;
    GsfOutput* file = gsf_output_stdio_new(path.toUtf8().constData(), &error);
    if (!file) {
        g_clear_error(&error);
        return false;
    }
    GsfOutfile* ole = gsf_outfile_msole_new(file);
    g_object_unref(file);
    if (!ole)
        return false;
    bool ok = true;
    for (auto it = streams.begin(); it != streams.end(); ++it) {
        GsfOutput* child = gsf_outfile_new_child(ole, it.key().toUtf8().constData(), FALSE);
        // Once a child fails, ok stays false, but the loop still creates and closes the remaining
        // children so that each one is released.
        ok = ok && child
            && gsf_output_write(child, size_t(it.value().size()),
                                reinterpret_cast<const guint8*>(it.value().constData()));
        if (child) {
            gsf_output_close(child);
            g_object_unref(child);
        }
    }
    // The close is evaluated before ok, so it runs even after a failed child, and its failure also
    // makes the result false.
    ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
    g_object_unref(ole);
    return ok;
}

inline bool writeDocument(const QString& path, const QByteArray& contentsBytes,
                          const QString& streamName = QStringLiteral("Contents"))
{
    // One stream, named "Contents" unless a test passes another name.
    return writeCompoundDocument(path, { { streamName, contentsBytes } });
}

} // namespace legacy
