/*
 * Runs the kavri_qml Quick tests, with QmlTestSetup preparing each engine.
 */
#include "qmltestsetup.h"

#include <QtQuickTest>

using QmlTestSetup = kq::test::QmlTestSetup;

QUICK_TEST_MAIN_WITH_SETUP(kavri_qml, QmlTestSetup)
