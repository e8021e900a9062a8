#pragma once

#include <QObject>

// Counts the shooting windows that need the display awake: the first request keeps the machine
// awake, the release of the last one lets it sleep again.
class PowerManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(int _count READ _count WRITE set__count RESET reset__count NOTIFY _countChanged)
    Q_PROPERTY(bool screenSaverEnabled READ screenSaverEnabled NOTIFY screenSaverEnabledChanged)

public:
    explicit PowerManager(QObject* parent = nullptr);
    ~PowerManager() override;

    int _count() const { return m_count; }
    bool screenSaverEnabled() const { return m_screenSaverEnabled; }

signals:
    void _countChanged(int count);
    void screenSaverEnabledChanged(bool screenSaverEnabled);

public slots:
    void disableScreenSaver();
    void enableScreenSaver();
    void set__count(int count);
    void reset__count();

private:
    void onCountChanged();
    bool _disableScreenSaver();
    bool _enableScreenSaver();

    int m_count = 0;
    bool m_screenSaverEnabled = true;
};
