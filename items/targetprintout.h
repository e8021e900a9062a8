#pragma once

#include "records/values.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;
class TargetDescriptor;

// Prints one target on one page at the size that makes it look, hung at realDistance, as large as
// the real target at simulatedDistance; also shows that page in a print preview.
class TargetPrintout : public QObject {
    Q_OBJECT
    Q_PROPERTY(TargetDescriptor* targetDescriptor READ targetDescriptor WRITE set_targetDescriptor NOTIFY
            targetDescriptorChanged)
    Q_PROPERTY(QString title READ title WRITE set_title RESET reset_title NOTIFY titleChanged)
    Q_PROPERTY(RealValue simulatedDistance READ simulatedDistance WRITE set_simulatedDistance RESET
            reset_simulatedDistance NOTIFY simulatedDistanceChanged)
    Q_PROPERTY(double realDistance READ realDistance WRITE set_realDistance RESET reset_realDistance NOTIFY
            realDistanceChanged)
    Q_PROPERTY(bool printTitle READ printTitle WRITE set_printTitle RESET reset_printTitle NOTIFY printTitleChanged)
    Q_PROPERTY(
        bool printBorder READ printBorder WRITE set_printBorder RESET reset_printBorder NOTIFY printBorderChanged)
    Q_PROPERTY(bool printBlack READ printBlack WRITE set_printBlack RESET reset_printBlack NOTIFY printBlackChanged)
    Q_PROPERTY(bool printScoreRings READ printScoreRings WRITE set_printScoreRings RESET reset_printScoreRings NOTIFY
            printScoreRingsChanged)
    Q_PROPERTY(bool printScoreMarks READ printScoreMarks WRITE set_printScoreMarks RESET reset_printScoreMarks NOTIFY
            printScoreMarksChanged)
    Q_PROPERTY(bool printKavriLogo READ printKavriLogo WRITE set_printKavriLogo RESET reset_printKavriLogo NOTIFY
            printKavriLogoChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY targetDescriptorChanged)

public:
    explicit TargetPrintout(QObject* parent = nullptr);

    TargetDescriptor* targetDescriptor() const;
    QString title() const { return m_title; }
    RealValue simulatedDistance() const { return m_simulatedDistance; }
    double realDistance() const { return m_realDistance; } // metres
    bool printTitle() const { return m_printTitle; }
    bool printBorder() const { return m_printBorder; }
    bool printBlack() const { return m_printBlack; }
    bool printScoreRings() const { return m_printScoreRings; }
    bool printScoreMarks() const { return m_printScoreMarks; }
    bool printKavriLogo() const { return m_printKavriLogo; }
    bool valid() const { return !m_targetDescriptor.isNull(); }

    // The factor from true size to printed size, realDistance / simulated metres; NaN when the
    // distances give no finite positive factor.
    double sizeFactor() const;

    // Paints the page (clip, border, face, title, logo) into a painter whose origin is the top-left
    // corner of a page of pagePx device pixels; pxPerMm are device pixels per millimetre. Returns
    // false, painting nothing, without a descriptor or with distances that give no size.
    bool paintPage(QPainter& painter, QSizeF pagePx, double pxPerMmX, double pxPerMmY) const;

public slots:
    void set_targetDescriptor(TargetDescriptor* targetDescriptor);
    void targetDescriptorDestroyed();
    void set_title(const QString& title);
    void reset_title() { set_title(QString()); }
    void set_simulatedDistance(const RealValue& simulatedDistance);
    void reset_simulatedDistance() { set_simulatedDistance(RealValue()); }
    void set_realDistance(double realDistance);
    void reset_realDistance() { set_realDistance(10.0); }
    void set_printTitle(bool v);
    void reset_printTitle() { set_printTitle(true); }
    void set_printBorder(bool v);
    void reset_printBorder() { set_printBorder(true); }
    void set_printBlack(bool v);
    void reset_printBlack() { set_printBlack(true); }
    void set_printScoreRings(bool v);
    void reset_printScoreRings() { set_printScoreRings(true); }
    void set_printScoreMarks(bool v);
    void reset_printScoreMarks() { set_printScoreMarks(true); }
    void set_printKavriLogo(bool v);
    void reset_printKavriLogo() { set_printKavriLogo(true); }

    void print();
    void preview();
    void printDocument(QPrinter* printer);

signals:
    void targetDescriptorPreChanged(TargetDescriptor* targetDescriptor);
    void targetDescriptorChanged(TargetDescriptor* targetDescriptor);
    void titleChanged(QString title);
    void simulatedDistanceChanged(RealValue simulatedDistance);
    void realDistanceChanged(double realDistance);
    void printTitleChanged(bool printTitle);
    void printBorderChanged(bool printBorder);
    void printBlackChanged(bool printBlack);
    void printScoreRingsChanged(bool printScoreRings);
    void printScoreMarksChanged(bool printScoreMarks);
    void printKavriLogoChanged(bool printKavriLogo);

private:
    // False, with a warning in the event log, when the distances give no printable size.
    bool _checkPrintable() const;

    QPointer<TargetDescriptor> m_targetDescriptor;
    QString m_title;
    RealValue m_simulatedDistance;
    double m_realDistance = 10.0;
    bool m_printTitle = true;
    bool m_printBorder = true;
    bool m_printBlack = true;
    bool m_printScoreRings = true;
    bool m_printScoreMarks = true;
    bool m_printKavriLogo = true;
};
