#pragma once

#include "records/trace.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

// Byte formats of the blob columns: the values blob (`properties` of sessions, traces and shots)
// and the samples blob (`data` of traces). Every reader treats its input as untrusted file
// content: it sets ok false first, true only after a complete read, and never returns part of a
// blob.

QByteArray serializeValues(const QHash<QString, QVariant>& values);
QHash<QString, QVariant> deserializeValues(const QByteArray& blob, bool& ok);

// loose: the deflate stream only stores the body instead of compressing it, which takes a fraction
// of the time and reads back the same; the storage writes live traces so and packs them later.
QByteArray serializeSamples(const QVector<Trace::Sample>& samples, bool loose = false);
QVector<Trace::Sample> deserializeSamples(const QByteArray& blob, bool& ok);
QVector<Trace::Sample> deserializeSamples2(const QByteArray& blob, bool& ok);
QVector<Trace::Sample> deserializeSamples1(const QByteArray& blob, bool& ok);

// The 16 bytes that scramble the samples blobs; files written with other bytes open, but their
// traces do not load.
QByteArray _encKey();

// qUncompress for untrusted input: refuses a length prefix above maxSize (the largest body of its
// kind that a real blob has) or one that the compressed bytes could not possibly expand to, before
// anything is allocated, so a forged prefix cannot make us allocate gigabytes.
QByteArray safeUncompress(const QByteArray& compressed, qint64 maxSize);
QByteArray safeUncompress(const char* compressed, int size, qint64 maxSize);
