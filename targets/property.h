#pragma once

#include "targets/util.h"

#include <QObject>
#include <QPointer>

#include <utility>

// The compare-then-notify rule of every property setter, written once:
//   void set_zoom(double v) { if (kq::assign(m_zoom, v)) emit zoomChanged(m_zoom); }
// Doubles compare with equal<double>, points with equal<QPointF>, everything else with ==.
namespace kq {

template <typename T> inline bool same(const T& a, const T& b)
{
    return a == b;
}
template <> inline bool same<double>(const double& a, const double& b)
{
    return equal<double>(a, b);
}
template <> inline bool same<float>(const float& a, const float& b)
{
    return equal<double>(a, b);
}
template <> inline bool same<QPointF>(const QPointF& a, const QPointF& b)
{
    return equal<QPointF>(a, b);
}

// Stores value in member when it differs; returns whether the caller must notify.
template <typename T, typename U> inline bool assign(T& member, U&& value)
{
    const T v(std::forward<U>(value));
    if (same<T>(member, v))
        return false;
    member = v;
    return true;
}

// Object-valued property held by a guarded pointer: when the value changes, disconnects the old
// object from the owner, emits pre(old) when one was set, stores the new object, connects its
// destroyed() to the owner's <name>Destroyed slot and emits changed(new).
template <typename Owner, typename T, typename PreSignal, typename ChangedSignal, typename DestroyedSlot>
bool assignObject(
    Owner* owner, QPointer<T>& member, T* value, PreSignal pre, ChangedSignal changed, DestroyedSlot destroyedSlot)
{
    if (member.data() == value)
        return false;
    T* old = member.data();
    if (old) {
        QObject::disconnect(old, nullptr, owner, nullptr);
        emit(owner->*pre)(old);
    }
    member = value;
    if (value)
        QObject::connect(value, &QObject::destroyed, owner, destroyedSlot);
    emit(owner->*changed)(value);
    return true;
}

// Same as assignObject for a property that has no <name>PreChanged signal.
template <typename Owner, typename T, typename ChangedSignal, typename DestroyedSlot>
bool assignObject(Owner* owner, QPointer<T>& member, T* value, ChangedSignal changed, DestroyedSlot destroyedSlot)
{
    if (member.data() == value)
        return false;
    if (T* old = member.data())
        QObject::disconnect(old, nullptr, owner, nullptr);
    member = value;
    if (value)
        QObject::connect(value, &QObject::destroyed, owner, destroyedSlot);
    emit(owner->*changed)(value);
    return true;
}

} // namespace kq

namespace kq {

// assign() plus the notification, for one-line setters:
//   void set_zoom(double v) { kq::update(this, m_zoom, v, &View::zoomChanged); }
template <typename Owner, typename T, typename U, typename Signal>
bool update(Owner* owner, T& member, U&& value, Signal changed)
{
    if (!assign(member, std::forward<U>(value)))
        return false;
    emit(owner->*changed)(member);
    return true;
}

} // namespace kq
