/*
 * Keeps the window colours in memory only, and keeps each stored colour in step with the settings.
 * The constructor reads every stored colour by its key. The stored setters and resets write or
 * remove that key, and emit the change signal only when the colour really changes. The
 * KQ_STORED_COLORS list expands into the reads, the slots and the reset, so every entry is handled
 * the same way.
 */
#include "app/stylecolors.h"

#include "app/settings.h"
#include "targets/property.h"

namespace {

const QColor WindowBackground(214, 210, 208);
const QColor WindowText(34, 31, 30);

// Builds the settings key of a colour, e.g. keyOf("trace") gives "colors/trace".
QString keyOf(const char* name)
{
    return QStringLiteral("colors/") + QLatin1String(name);
}

// An unparsable name leaves the colour invalid, as QColor::setNamedColor does; hex names parse
// regardless of case, so "#FBFFE7" and "#fbffe7" give equal colours.
QColor namedColor(const QString& name)
{
    QColor color;
    color.setNamedColor(name);
    return color;
}

} // namespace

StyleColors::StyleColors(QObject* parent)
    : QObject(parent)
    , m_windowBackground(WindowBackground)
    , m_windowText(WindowText)
{
// Each stored colour starts from its settings key, with the default name passed as fallback, so a
// colour whose key was removed reads as its default.
#define KQ_STORED_COLOR_READ(name, def) m_##name = namedColor(Settings::stringValue(keyOf(#name), QStringLiteral(def)));
    KQ_STORED_COLORS(KQ_STORED_COLOR_READ)
#undef KQ_STORED_COLOR_READ
}

bool StyleColors::assignStored(QColor& member, const QColor& value, const char* name, const char* defaultName)
{
    // Returning false here keeps the caller from emitting a change signal for an unchanged colour.
    if (value == member)
        return false;
    member = value;
    // Example: setting breach to #ff0000 writes "colors/breach" = "#ff0000"; setting it back to
    // #ffffff removes the key, since that is breach's default.
    if (value == namedColor(QLatin1String(defaultName)))
        Settings::remove(keyOf(name));
    else
        Settings::setValue(keyOf(name), value.name());
    return true;
}

bool StyleColors::resetStored(QColor& member, const char* name, const char* defaultName)
{
    const QColor defaultColor = namedColor(QLatin1String(defaultName));
    // When the colour is already at the default, no key is removed and no signal follows.
    if (member == defaultColor)
        return false;
    member = defaultColor;
    Settings::remove(keyOf(name));
    return true;
}

void StyleColors::set_windowBackground(const QColor& value)
{
    kq::update(this, m_windowBackground, value, &StyleColors::windowBackgroundChanged);
}

void StyleColors::reset_windowBackground()
{
    set_windowBackground(WindowBackground);
}

void StyleColors::set_windowText(const QColor& value)
{
    kq::update(this, m_windowText, value, &StyleColors::windowTextChanged);
}

void StyleColors::reset_windowText()
{
    set_windowText(WindowText);
}

// Defines set_ and reset_ for every stored colour; each returns whether the colour changed and
// emits name##Changed with the new colour only then.
#define KQ_STORED_COLOR_SLOTS(name, def)                                                                               \
    bool StyleColors::set_##name(const QColor& value)                                                                  \
    {                                                                                                                  \
        if (!assignStored(m_##name, value, #name, def))                                                                \
            return false;                                                                                              \
        emit name##Changed(m_##name);                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    bool StyleColors::reset_##name()                                                                                   \
    {                                                                                                                  \
        if (!resetStored(m_##name, #name, def))                                                                        \
            return false;                                                                                              \
        emit name##Changed(m_##name);                                                                                  \
        return true;                                                                                                   \
    }
KQ_STORED_COLORS(KQ_STORED_COLOR_SLOTS)
#undef KQ_STORED_COLOR_SLOTS

void StyleColors::resetToDefaults()
{
    reset_windowBackground();
    reset_windowText();
#define KQ_STORED_COLOR_RESET(name, def) reset_##name();
    KQ_STORED_COLORS(KQ_STORED_COLOR_RESET)
#undef KQ_STORED_COLOR_RESET
}
