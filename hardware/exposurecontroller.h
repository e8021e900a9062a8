#pragma once

#include <QImage>
#include <QObject>

// Chooses the wired sensor's camera gain and shutter for its preview images: the gain from the
// contrast of each image, the shutter from its mean brightness, moving the shutter towards a new
// target in steps of about a tenth per image so that the picture does not pump.
class ExposureController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoMode READ autoMode WRITE set_autoMode RESET reset_autoMode NOTIFY autoModeChanged)
    Q_PROPERTY(int shutterLowThreshold READ shutterLowThreshold WRITE set_shutterLowThreshold RESET
            reset_shutterLowThreshold NOTIFY shutterLowThresholdChanged)
    Q_PROPERTY(int shutterHighThreshold READ shutterHighThreshold WRITE set_shutterHighThreshold RESET
            reset_shutterHighThreshold NOTIFY shutterHighThresholdChanged)
    Q_PROPERTY(int gainLowThreshold READ gainLowThreshold WRITE set_gainLowThreshold RESET reset_gainLowThreshold NOTIFY
            gainLowThresholdChanged)
    Q_PROPERTY(int gainHighThreshold READ gainHighThreshold WRITE set_gainHighThreshold RESET reset_gainHighThreshold
            NOTIFY gainHighThresholdChanged)
    Q_PROPERTY(uchar desiredGain READ desiredGain NOTIFY desiredGainChanged)
    Q_PROPERTY(ushort desiredShutter READ desiredShutter NOTIFY desiredShutterChanged)
    Q_PROPERTY(bool waitingChange READ waitingChange NOTIFY waitingChangeChanged)

public:
    explicit ExposureController(QObject* parent = nullptr);

    bool autoMode() const { return m_autoMode; }
    int shutterLowThreshold() const { return m_shutterLowThreshold; }
    int shutterHighThreshold() const { return m_shutterHighThreshold; }
    int gainLowThreshold() const { return m_gainLowThreshold; }
    int gainHighThreshold() const { return m_gainHighThreshold; }
    uchar desiredGain() const { return m_desiredGain; }
    ushort desiredShutter() const { return m_desiredShutter; }
    bool waitingChange() const { return m_waitingChange; }

    // The stream restarted or the session changed state: propose again from the next image.
    void reset();
    // One preview image with the gain and shutter the sensor reports for it.
    void process(uchar gain, ushort shutter, const QImage& image);

public slots:
    void set_autoMode(bool v);
    void reset_autoMode() { set_autoMode(true); }
    void set_shutterLowThreshold(int v);
    void reset_shutterLowThreshold() { set_shutterLowThreshold(112); }
    void set_shutterHighThreshold(int v);
    void reset_shutterHighThreshold() { set_shutterHighThreshold(144); }
    void set_gainLowThreshold(int v);
    void reset_gainLowThreshold() { set_gainLowThreshold(112); }
    void set_gainHighThreshold(int v);
    void reset_gainHighThreshold() { set_gainHighThreshold(144); }

signals:
    void autoModeChanged(bool autoMode);
    void shutterLowThresholdChanged(int shutterLowThreshold);
    void shutterHighThresholdChanged(int shutterHighThreshold);
    void gainLowThresholdChanged(int gainLowThreshold);
    void gainHighThresholdChanged(int gainHighThreshold);
    void desiredGainChanged(uchar desiredGain);
    void desiredShutterChanged(ushort desiredShutter);
    void waitingChangeChanged(bool waitingChange);

private:
    bool m_autoMode = true;
    int m_shutterLowThreshold = 112;
    int m_shutterHighThreshold = 144;
    int m_gainLowThreshold = 112;
    int m_gainHighThreshold = 144;
    uchar m_desiredGain = 64;
    ushort m_desiredShutter = 100;
    bool m_waitingChange = false;

    int m_targetShutter = 0;
    int m_shutterStep = 0;
    int m_countdown = 0; // images until the next proposal
};
