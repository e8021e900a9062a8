#include "hardware/filters.h"
