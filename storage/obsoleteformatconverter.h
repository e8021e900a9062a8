#pragma once

#include <QJsonDocument>
#include <QObject>

class Session;
class Storage;

// Turns the document of a legacy session file into one session of a storage: shooter, calibre,
// distance, sample rate, target, F, comments and, for every match aiming, one trace with its
// samples and visible shots. The whole document is validated before anything is stored, so a
// rejected file leaves neither a session nor a new shooter behind.
class ObsoleteFormatConverter : public QObject {
    Q_OBJECT

public:
    ObsoleteFormatConverter(const QJsonDocument& document, QObject* parent = nullptr);

    // The new session (no parent, not yet listed in the storage), or null when the document is
    // rejected. The caller takes ownership.
    Session* convert(Storage* storage);

private:
    QJsonDocument m_document;
};
