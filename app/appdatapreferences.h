#pragma once

// The persisted preferences of the application object, in the order they are read: property
// name, type, settings key and default. Booleans are stored as the integers 0 and 1.
#define KQ_APPDATA_PREFERENCES(X)                                                                                      \
    X(bool, confirmQuit, "confirmQuit", true)                                                                          \
    X(bool, autoReplayEnabled, "autoReplay", true)                                                                     \
    X(bool, pinDistance, "pinDistance", false)                                                                         \
    X(bool, pinCoordination, "pinCoordination", false)                                                                 \
    X(bool, pinTimeShift, "pinTimeShift", false)                                                                       \
    X(bool, pinSpeed, "pinSpeed", false)                                                                               \
    X(double, controlInterval1Sec, "controlInterval1Sec", 1.0)                                                         \
    X(int, controlInterval2Sec, "controlInterval2Sec", 1)                                                              \
    X(int, maxSecondsBeforeShot, "maxSecondsBeforeShot", 15)                                                           \
    X(int, maxSecondsAfterShot, "maxSecondsAfterShot", 1)                                                              \
    X(bool, limitAimingTraceDisplay, "limitAimingTraceDisplay", true)                                                  \
    X(int, aimingTraceDisplaySecondsBeforeShot, "aimingTraceDisplaySecondsBeforeShot", 5)                              \
    X(int, aimingTraceDisplaySecondsAfterShot, "aimingTraceDisplaySecondsAfterShot", 1)                                \
    X(int, autoReplayDelay, "autoReplayDelay", 0)                                                                      \
    X(bool, displayAimingZone, "displayAimingZone", true)                                                              \
    X(int, displayAimingZoneType, "displayAimingZoneType", 0)                                                          \
    X(bool, displayAverageAimingPoint, "displayAverageAimingPoint", true)                                              \
    X(bool, displayAverageShotPoint, "displayAverageShotPoint", true)                                                  \
    X(bool, displayShotListIndex, "displayShotListIndex", true)                                                        \
    X(bool, displayShotListDirection, "displayShotListDirection", true)                                                \
    X(bool, displayShotListResult, "displayShotListResult", true)                                                      \
    X(bool, displayShotListAimingTime, "displayShotListAimingTime", true)                                              \
    X(bool, displayShotListHoldInside6aap, "displayShotListHoldInside6aap", false)                                     \
    X(bool, displayShotListHoldInside9aap, "displayShotListHoldInside9aap", false)                                     \
    X(bool, displayShotListHoldInside10, "displayShotListHoldInside10", true)                                          \
    X(bool, displayShotListHoldInside10p5, "displayShotListHoldInside10p5", false)                                     \
    X(bool, displayShotListHoldInside10aap, "displayShotListHoldInside10aap", true)                                    \
    X(bool, displayShotListHoldInside10p5aap, "displayShotListHoldInside10p5aap", false)                               \
    X(bool, displayShotListTraceSpeed, "displayShotListTraceSpeed", true)                                              \
    X(bool, displayShotListTraceSpeed250ms, "displayShotListTraceSpeed250ms", true)                                    \
    X(bool, displayShotListBreachFromAAP, "displayShotListBreachFromAAP", true)                                        \
    X(bool, shotSoundEnabled, "shotSoundEnabled", true)                                                                \
    X(int, powerSupplyFrequencyMode, "powerSupplyFrequencyMode", 0)
