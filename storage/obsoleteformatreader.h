#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>

typedef struct _GsfInfile GsfInfile;
typedef struct _GsfInput GsfInput;

// Reads a session file of the older program (".kavri", a compound document) into one JSON
// document: shooter, event, target, calibre, distance and every aiming with its attributes,
// sampled trace and shots. Only the "Contents" stream is read; the file is never written.
class ObsoleteFormatReader : public QObject {
    Q_OBJECT

public:
    ObsoleteFormatReader(const QString& path, QObject* parent = nullptr);
    ~ObsoleteFormatReader() override;

    bool read();
    const QJsonDocument& document() const { return resultDocument; }
    void clean();

    // Milliseconds since the Unix epoch of an OLE Automation date, taken in the local time zone;
    // 0 for NaN, the null date and dates outside the years 100 to 9999.
    static qint64 timerFromOleDate(double x);

private:
    struct Cursor;
    bool readDocument(Cursor& in);
    bool readAimingCollection(Cursor& in);
    bool readAiming(Cursor& in, QJsonObject& aiming);
    bool readAimingAttributes(Cursor& in, QJsonObject& attributes);
    bool readAimingTrace(Cursor& in, QJsonObject& trace);
    bool readShot(Cursor& in, QJsonObject& shot);
    bool readAttributes(Cursor& in, QJsonObject& object);
    bool readVariant(Cursor& in, QJsonValue& value);
    bool readAxisStream(Cursor& in, qint32 total, double scale, QJsonArray& values);

    QString documentPath;
    GsfInfile* compoundStorage = nullptr;
    GsfInput* contentsStream = nullptr;
    QJsonObject rootObject;
    QJsonDocument resultDocument;
    qint32 shotsPerSerie = 10;
    bool awaitingFirstMatch = true;
    qint32 shotsInSerie = 0;
    qint32 serieIndex = 0;
    // Gap blocks of axis streams produce values without stream bytes behind them; this bounds
    // what one document may make the reader allocate.
    qint64 valueBudget = 0;
};
