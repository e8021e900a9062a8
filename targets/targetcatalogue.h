#pragma once

#include <QVector>

class TargetManager;

// One builder of the built-in catalogue: creates one descriptor as a child of the manager and
// registers it.
using TargetBuilder = void (*)(TargetManager*);

// The built-in builders in catalogue order; defined with the catalogue.
const QVector<TargetBuilder>& builtinTargetBuilders();
