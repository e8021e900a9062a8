/*
 * Declares the table of persisted application preferences as an X-macro, together with named
 * bounds that some of its rows use. A user defines a macro X of six parameters and expands
 * KQ_APPDATA_PREFERENCES, getting one X call per row. The declarations, the reading with default
 * and clamping, and the writing can then all come from the same rows and cannot drift apart.
 * Boolean rows carry false and true as their bounds, matching their storage as 0 and 1. The double
 * and int rows give their range either as literals or through the constants in kq::preferences,
 * and a row added to the table reaches every expansion of the macro.
 */
#pragma once

namespace kq::preferences {

// The bounds of the Preferences page's interval controls.
constexpr double minControlInterval1Sec = 0.25;
// The first interval is a double so that it can go below one second. With these bounds, a
// hand-edited stored 10.0 is read back as 5.0 and a stored 0.1 as 0.25, while the table's default
// of 1.0 lies inside the range and is kept as it is.
constexpr double maxControlInterval1Sec = 5.0;
// The second interval counts whole seconds. Its default of 1 in the table equals this lowest
// value, so without a stored value it starts at the bottom of its range.
constexpr int minControlInterval2Sec = 1;
// This has the same upper end as the first interval, but as an int: a stored 7 reads back as 5,
// and a stored 0 as 1.
constexpr int maxControlInterval2Sec = 5;
// The highest F the side pane's slider offers for a session.
constexpr int maxShotF = 100;

} // namespace kq::preferences

// The persisted preferences of the application object, in the order they are read: type, property
// name, settings key, default, and the lowest and highest value its control in the Preferences
// page allows. Booleans are stored as the integers 0 and 1. The settings file can be edited by
// hand, so a stored number is clamped to those bounds when read; maxSecondsAfterShot keeps its
// default of 1 below the spin box's 2.
#define KQ_APPDATA_PREFERENCES(X)                                                                                      \
    X(bool, confirmQuit, "confirmQuit", true, false, true)                                                             \
    X(bool, autoReplayEnabled, "autoReplay", true, false, true)                                                        \
    X(bool, pinDistance, "pinDistance", false, false, true)                                                            \
    X(bool, pinCoordination, "pinCoordination", false, false, true)                                                    \
    X(bool, pinTimeShift, "pinTimeShift", false, false, true)                                                          \
    X(bool, pinSpeed, "pinSpeed", false, false, true)                                                                  \
    X(double, controlInterval1Sec, "controlInterval1Sec", 1.0, kq::preferences::minControlInterval1Sec,                \
        kq::preferences::maxControlInterval1Sec)                                                                       \
    X(int, controlInterval2Sec, "controlInterval2Sec", 1, kq::preferences::minControlInterval2Sec,                     \
        kq::preferences::maxControlInterval2Sec)                                                                       \
    X(int, maxSecondsBeforeShot, "maxSecondsBeforeShot", 15, 15, 60)                                                   \
    X(int, maxSecondsAfterShot, "maxSecondsAfterShot", 1, 1, 5)                                                        \
    X(bool, limitAimingTraceDisplay, "limitAimingTraceDisplay", true, false, true)                                     \
    X(int, aimingTraceDisplaySecondsBeforeShot, "aimingTraceDisplaySecondsBeforeShot", 5, 5, 60)                       \
    X(int, aimingTraceDisplaySecondsAfterShot, "aimingTraceDisplaySecondsAfterShot", 1, 1, 5)                          \
    X(int, autoReplayDelay, "autoReplayDelay", 0, 0, 10)                                                               \
    X(bool, displayAimingZone, "displayAimingZone", true, false, true)                                                 \
    X(int, displayAimingZoneType, "displayAimingZoneType", 0, 0, 1)                                                    \
    X(bool, displayAverageAimingPoint, "displayAverageAimingPoint", true, false, true)                                 \
    X(bool, displayAverageShotPoint, "displayAverageShotPoint", true, false, true)                                     \
    X(bool, displayShotListIndex, "displayShotListIndex", true, false, true)                                           \
    X(bool, displayShotListDirection, "displayShotListDirection", true, false, true)                                   \
    X(bool, displayShotListResult, "displayShotListResult", true, false, true)                                         \
    X(bool, displayShotListAimingTime, "displayShotListAimingTime", true, false, true)                                 \
    X(bool, displayShotListHoldInside6aap, "displayShotListHoldInside6aap", false, false, true)                        \
    X(bool, displayShotListHoldInside9aap, "displayShotListHoldInside9aap", false, false, true)                        \
    X(bool, displayShotListHoldInside10, "displayShotListHoldInside10", true, false, true)                             \
    X(bool, displayShotListHoldInside10p5, "displayShotListHoldInside10p5", false, false, true)                        \
    X(bool, displayShotListHoldInside10aap, "displayShotListHoldInside10aap", true, false, true)                       \
    X(bool, displayShotListHoldInside10p5aap, "displayShotListHoldInside10p5aap", false, false, true)                  \
    X(bool, displayShotListTraceSpeed, "displayShotListTraceSpeed", true, false, true)                                 \
    X(bool, displayShotListTraceSpeed250ms, "displayShotListTraceSpeed250ms", true, false, true)                       \
    X(bool, displayShotListBreachFromAAP, "displayShotListBreachFromAAP", true, false, true)                           \
    X(bool, shotSoundEnabled, "shotSoundEnabled", true, false, true)                                                   \
    X(int, powerSupplyFrequencyMode, "powerSupplyFrequencyMode", 0, 0, 2)
