/*
 * Keeps the registry of target descriptors and the filtered, sorted view of them that pickers use.
 * On the first event-loop turn after construction, each builder callback adds descriptors through
 * appendTarget, which keeps one row per uuid in the source list. TargetsProxyModel reads each
 * descriptor from Qt::UserRole, filters it by visibility and two tag lists, and sorts by display
 * name with a collator for the current locale. After start, the sorted union of all tags is
 * rebuilt whenever the list's row count or data changes. Colours are cached per type or per RGBA
 * value and parented to the manager, and instance() returns the manager most recently constructed
 * until that manager is destroyed.
 */
#include "targets/targetmanager.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Set by each constructor and cleared only by the destructor of the manager it still points to.
TargetManager* s_instance = nullptr;

TargetDescriptor* descriptorAt(const QAbstractItemModel* model, const QModelIndex& index)
{
    if (!model || !index.isValid())
        return nullptr;
    // qobject_cast yields null when the role holds no TargetDescriptor, and callers then reject or
    // sort the row as missing.
    return qobject_cast<TargetDescriptor*>(model->data(index, Qt::UserRole).value<QObject*>());
}

// True when the two lists share at least one tag. An empty `wanted` list gives false, so callers
// test for emptiness first.
bool anyContained(const QStringList& wanted, const QStringList& carried)
{
    return std::any_of(wanted.cbegin(), wanted.cend(), [&](const QString& tag) { return carried.contains(tag); });
}
} // namespace

TargetsProxyModel::TargetsProxyModel(QObject* parent)
    : QQmlObjectListProxyModel<TargetDescriptor>(parent)
{
    // Each filter property re-runs filterAcceptsRow over every source row when it changes.
    connect(this, &TargetsProxyModel::showInvisibleChanged, this, &TargetsProxyModel::invalidateFilter);
    connect(this, &TargetsProxyModel::tags1Changed, this, &TargetsProxyModel::invalidateFilter);
    connect(this, &TargetsProxyModel::tags2Changed, this, &TargetsProxyModel::invalidateFilter);
}

bool TargetsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const TargetDescriptor* d = descriptorAt(source, source->index(sourceRow, 0, sourceParent));
    if (!d)
        return false;
    if (!d->visible() && !m_showInvisible)
        return false;
    // Both tag checks pass when filter and descriptor share a tag, and an empty filter list skips
    // its check. For example, filter {"air"} against tags {"air", "10m"} passes. The argument
    // order of the two checks differs, but the result is the same either way.
    if (!m_tags1.isEmpty() && !anyContained(m_tags1, d->tags1()))
        return false;
    if (!m_tags2.isEmpty() && !anyContained(d->tags2(), m_tags2))
        return false;
    return true;
}

bool TargetsProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TargetDescriptor* l = descriptorAt(left.model(), left);
    const TargetDescriptor* r = descriptorAt(right.model(), right);
    // A vanished descriptor sorts after every live one, so the order stays strict and consistent.
    if (!l || !r)
        return l && !r;
    return collator().compare(l->displayName(), r->displayName()) < 0;
}

const QCollator& TargetsProxyModel::collator() const
{
    // A default-constructed QLocale is the current default locale. The collator is rebuilt only
    // when its name changes, and it is cached in mutable members so the const lessThan can use it.
    const QLocale locale;
    if (m_collatorLocale != locale.name()) {
        m_collatorLocale = locale.name();
        m_collator = QCollator(locale);
    }
    return m_collator;
}

TargetManager::Label::Label(unsigned char ring_, double angle_, double rotation_, const QString& fontFamily_)
    : ring(ring_)
    , fontFamily(fontFamily_)
    , angle(angle_)
    , rotation(rotation_)
    , text(QStringLiteral("%1").arg(ring_))
{
}

TargetManager::TargetManager(const QVector<TargetBuilder>& builders, QObject* parent)
    : QObject(parent)
    , m_builders(builders)
{
    m_allTargets = new QQmlObjectListModel<TargetDescriptor>(
        this, QByteArrayLiteral("name"), QByteArrayLiteral("uuid"), QList<QByteArray>());
    m_targets = new TargetsProxyModel(this);
    m_colorNames = QColor::colorNames();
    // A second manager replaces the first as the one instance() returns.
    s_instance = this;
    m_targets->setSourceModel(m_allTargets.data());
    // The filter and sort roles are set to Qt::UserRole because descriptorAt reads the descriptor
    // from that role. Calling sort once turns sorting on, and QSortFilterProxyModel keeps it up to
    // date as rows change.
    m_targets->setFilterRole(Qt::UserRole);
    m_targets->setSortRole(Qt::UserRole);
    m_targets->sort(0, Qt::AscendingOrder);
    connect(m_targets.data(), &QObject::destroyed, this, &TargetManager::targetsDestroyed);
    // Builders run only after the constructor has returned, so they receive a fully built manager,
    // and connections the caller makes right after construction are already in place.
    QTimer::singleShot(0, this, &TargetManager::start);
}

TargetManager::~TargetManager()
{
    // Destroying an older manager must not clear the registration of a newer one.
    if (s_instance == this)
        s_instance = nullptr;
}

TargetManager* TargetManager::instance()
{
    return s_instance;
}

void TargetManager::start()
{
    generate_targets();
    _updateTags();
    // Tags are computed once before these connections are made, so building the catalogue does not
    // rebuild them for every appended target.
    connect(m_allTargets.data(), &QQmlObjectListModelBase::countChanged, this, &TargetManager::_updateTags);
    connect(m_allTargets.data(), &QAbstractItemModel::dataChanged, this, &TargetManager::_updateTags);
    if (!m_initialized) {
        m_initialized = true;
        emit initializedChanged(true);
    }
}

void TargetManager::generate_targets()
{
    // Each builder is called with this manager, in list order, and empty builders are skipped.
    for (TargetBuilder builder : qAsConst(m_builders)) {
        if (builder)
            builder(this);
    }
}

void TargetManager::_updateTags()
{
    QStringList all1;
    QStringList all2;
    const int rows = m_allTargets ? m_allTargets->rowCount() : 0;
    for (int i = 0; i < rows; ++i) {
        if (const TargetDescriptor* d = m_allTargets->at(i)) {
            all1 += d->tags1();
            all2 += d->tags2();
        }
    }
    // Duplicates are dropped and the list is sorted by QString's code-point order, not by locale.
    // For example, tags {"b","a"} and {"a"} give ["a","b"]. A signal is emitted only when
    // kq::assign reports a change.
    all1.removeDuplicates();
    std::sort(all1.begin(), all1.end());
    if (kq::assign(m_tags1, all1))
        emit tags1Changed(m_tags1);
    all2.removeDuplicates();
    std::sort(all2.begin(), all2.end());
    if (kq::assign(m_tags2, all2))
        emit tags2Changed(m_tags2);
}

void TargetManager::set_targets(TargetsProxyModel* targets)
{
    kq::assignObject(this, m_targets, targets, &TargetManager::targetsPreChanged, &TargetManager::targetsChanged,
        &TargetManager::targetsDestroyed);
}

void TargetManager::targetsDestroyed()
{
    m_targets.clear();
    emit targetsChanged(nullptr);
}

void TargetManager::appendTarget(TargetDescriptor* item)
{
    if (!item || !m_allTargets)
        return;
    // A target with an empty uuid is refused, and so is one whose uuid already belongs to a listed
    // target.
    if (item->uuid().isEmpty() || findByUuid(item->uuid()))
        return;
    // The same object under another uuid must not get a second row either.
    if (m_allTargets->indexOf(item) >= 0)
        return;
    if (m_targets && m_targets->indexOf(item) != -1)
        return;
    m_allTargets->append(item);
    // Builders register first and name the target afterwards, so uniqueness is checked again on
    // the final uuid: a target that takes a uuid already registered leaves the list, and sessions
    // keep finding the first one.
    QPointer<TargetDescriptor> guarded(item);
    connect(item, &TargetDescriptor::uuidChanged, this, [this, guarded](const QString& uuid) {
        if (!guarded || !m_allTargets)
            return;
        TargetDescriptor* first = findByUuid(uuid);
        // findByUuid returns the earliest row with that uuid. For example, if A at row 0 holds "x"
        // and B is renamed from "tmp" to "x", B is removed. Disconnecting first stops further
        // checks on the removed target.
        if (first && first != guarded.data()) {
            disconnect(guarded.data(), &TargetDescriptor::uuidChanged, this, nullptr);
            m_allTargets->remove(guarded.data());
        }
    });
}

TargetDescriptor* TargetManager::findByUuid(QString uuid) const
{
    // A linear scan that returns the first match in row order, or null when there is no match or
    // no model.
    const int rows = m_allTargets ? m_allTargets->rowCount() : 0;
    for (int i = 0; i < rows; ++i) {
        TargetDescriptor* d = m_allTargets->at(i);
        if (d && d->uuid() == uuid)
            return d;
    }
    return nullptr;
}

TargetElementColor* TargetManager::getColor(TargetElementColor::Type type)
{
    // One entry is kept per type. Only Transparent, Black and White are created, and any other
    // type returns null and is not cached.
    if (TargetElementColor* existing = m_typeColors.value(type, nullptr))
        return existing;
    QColor color;
    switch (type) {
    case TargetElementColor::Transparent:
        color = QColor(0, 0, 0, 0);
        break;
    case TargetElementColor::Black:
        color = QColor(0, 0, 0, 255);
        break;
    case TargetElementColor::White:
        color = QColor(255, 255, 255, 255);
        break;
    default:
        return nullptr;
    }
    auto* entry = new TargetElementColor(type, color, this);
    m_typeColors.insert(type, entry);
    return entry;
}

TargetElementColor* TargetManager::getColor(int colorType)
{
    // valueToKey gives null for an int that is not in the enum, so unknown numbers return null
    // before the cast.
    if (!QMetaEnum::fromType<TargetElementColor::Type>().valueToKey(colorType))
        return nullptr;
    return getColor(static_cast<TargetElementColor::Type>(colorType));
}

TargetElementColor* TargetManager::getColor(QColor color)
{
    // Colours are keyed by 8-bit RGBA, so colours that differ only in colour spec or in precision
    // beyond 8 bits share one Custom entry.
    const QRgb key = color.rgba();
    if (TargetElementColor* existing = m_customColors.value(key, nullptr))
        return existing;
    auto* entry = new TargetElementColor(TargetElementColor::Custom, color, this);
    m_customColors.insert(key, entry);
    return entry;
}
