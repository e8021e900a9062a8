#pragma once

#include <QObject>
#include <QString>

// One available update of the program or a sensor. Nothing creates one in this build; the type
// exists so that the update list has its item type.
class Update : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(int product READ product NOTIFY productChanged)
    Q_PROPERTY(int hardwareVersion READ hardwareVersion NOTIFY hardwareVersionChanged)
    Q_PROPERTY(int UpdateVersion READ UpdateVersion NOTIFY UpdateVersionChanged)
    Q_PROPERTY(ushort cpu READ cpu NOTIFY cpuChanged)

public:
    explicit Update(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    QString path() const { return m_path; }
    int product() const { return m_product; }
    int hardwareVersion() const { return m_hardwareVersion; }
    int UpdateVersion() const { return m_UpdateVersion; }
    ushort cpu() const { return m_cpu; }

signals:
    void pathChanged(QString path);
    void productChanged(int product);
    void hardwareVersionChanged(int hardwareVersion);
    void UpdateVersionChanged(int UpdateVersion);
    void cpuChanged(ushort cpu);

private:
    QString m_path;
    int m_product = 0;
    int m_hardwareVersion = 0;
    int m_UpdateVersion = 0;
    ushort m_cpu = 0;
};
