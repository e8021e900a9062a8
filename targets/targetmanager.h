#pragma once

#include "models/qmlobjectlistmodel.h"
#include "models/qmlobjectlistproxymodel.h"
#include "targets/targetcatalogue.h"
#include "targets/targetdescriptor.h"

#include <QCollator>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QPolygonF>
#include <QStringList>
#include <QVector>

#include <limits>

// The filtered, sorted list of targets that pickers show: visible targets (unless invisible ones
// are asked for) carrying one of the wanted tags in each tag dimension, ordered by display name.
class TargetsProxyModel : public QQmlObjectListProxyModel<TargetDescriptor> {
    Q_OBJECT
    Q_PROPERTY(bool showInvisible READ showInvisible WRITE set_showInvisible RESET reset_showInvisible NOTIFY
            showInvisibleChanged)
    Q_PROPERTY(QStringList tags1 READ tags1 WRITE set_tags1 RESET reset_tags1 NOTIFY tags1Changed)
    Q_PROPERTY(QStringList tags2 READ tags2 WRITE set_tags2 RESET reset_tags2 NOTIFY tags2Changed)

public:
    explicit TargetsProxyModel(QObject* parent = nullptr);

    bool showInvisible() const { return m_showInvisible; }
    QStringList tags1() const { return m_tags1; }
    QStringList tags2() const { return m_tags2; }

signals:
    void showInvisibleChanged(bool showInvisible);
    void tags1Changed(QStringList tags1);
    void tags2Changed(QStringList tags2);

public slots:
    void set_showInvisible(bool v) { kq::update(this, m_showInvisible, v, &TargetsProxyModel::showInvisibleChanged); }
    void reset_showInvisible() { set_showInvisible(false); }
    void set_tags1(QStringList v) { kq::update(this, m_tags1, v, &TargetsProxyModel::tags1Changed); }
    void reset_tags1() { set_tags1(QStringList()); }
    void set_tags2(QStringList v) { kq::update(this, m_tags2, v, &TargetsProxyModel::tags2Changed); }
    void reset_tags2() { set_tags2(QStringList()); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Collator of the current default locale. Qt's localeAwareCompare keeps the collator of the
    // first comparison for the whole thread, so a language chosen later would never re-sort.
    const QCollator& collator() const;

    mutable QCollator m_collator;
    mutable QString m_collatorLocale;
    bool m_showInvisible = false;
    QStringList m_tags1;
    QStringList m_tags2;
};

// The one registry of target definitions and the owner of the target colour palette.
class TargetManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* allTargets READ allTargetsBase CONSTANT)
    Q_PROPERTY(TargetsProxyModel* targets READ targets WRITE set_targets NOTIFY targetsChanged)
    Q_PROPERTY(QStringList colorNames READ colorNames NOTIFY colorNamesChanged)
    Q_PROPERTY(QStringList tags1 READ tags1 NOTIFY tags1Changed)
    Q_PROPERTY(QStringList tags2 READ tags2 NOTIFY tags2Changed)
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)

public:
    // The number of a ring, placed in the band between ring lines `ring` and `ring` + 1.
    struct Label {
        Label() = default;
        Label(unsigned char ring, double angle, double rotation, const QString& fontFamily);
        unsigned char ring = 0;
        QString fontFamily;
        double angle = 0; // radians: 0 on the +x side of the centre, pi/2 on the -y side
        double rotation = std::numeric_limits<double>::quiet_NaN(); // degrees of the text, NaN for none
        QString text;
    };

    // The registry of the application: builds the built-in catalogue on the first event-loop turn.
    explicit TargetManager(QObject* parent = nullptr)
        : TargetManager(builtinTargetBuilders(), parent)
    {
    }
    // A registry that builds the given catalogue instead (tests hand a short list).
    TargetManager(const QVector<TargetBuilder>& builders, QObject* parent);
    ~TargetManager() override;

    // The registry, or null before its construction and once its destruction has begun.
    static TargetManager* instance();

    QQmlObjectListModelBase* allTargetsBase() const { return m_allTargets.data(); }
    QQmlObjectListModel<TargetDescriptor>* allTargets() const { return m_allTargets.data(); }
    TargetsProxyModel* targets() const { return m_targets.data(); }
    QStringList colorNames() const { return m_colorNames; }
    QStringList tags1() const { return m_tags1; }
    QStringList tags2() const { return m_tags2; }
    bool initialized() const { return m_initialized; }

    TargetElementColor* getColor(TargetElementColor::Type type);

    void generate_targets();
    void _updateTags();

    TargetDescriptor* createRoundTarget(const QRectF& world, const QPolygonF& blackPolygon,
        const QPolygonF& clipPolygon, double blackDiameter, double innerTenDiameter, bool innerTenFilled,
        double ringPenWidth, double innerTenPenWidth, double labelFontHeight, QVector<double> rings,
        QVector<TargetManager::Label> labels, bool complex);
    TargetDescriptor* createFitaTarget(const QRectF& world, double innerTenDiameter, double ringPenWidth,
        double innerTenPenWidth, double unused, QVector<double> rings, QVector<TargetManager::Label> labels);

signals:
    void targetsPreChanged(TargetsProxyModel* targets);
    void targetsChanged(TargetsProxyModel* targets);
    void colorNamesChanged(QStringList colorNames);
    void tags1Changed(QStringList tags1);
    void tags2Changed(QStringList tags2);
    void initializedChanged(bool initialized);

public slots:
    void set_targets(TargetsProxyModel* targets);

private slots:
    void targetsDestroyed();

public slots:
    // Refuses null, an empty uuid, a uuid already registered and a target already listed.
    void appendTarget(TargetDescriptor* item);
    TargetElementColor* getColor(int colorType);
    TargetElementColor* getColor(QColor color);
    TargetDescriptor* findByUuid(QString uuid) const;

private:
    void start();

    QPointer<QQmlObjectListModel<TargetDescriptor>> m_allTargets;
    QPointer<TargetsProxyModel> m_targets;
    QStringList m_colorNames;
    QStringList m_tags1;
    QStringList m_tags2;
    bool m_initialized = false;
    QHash<int, TargetElementColor*> m_typeColors;
    QHash<QRgb, TargetElementColor*> m_customColors;
    QVector<TargetBuilder> m_builders;
};
