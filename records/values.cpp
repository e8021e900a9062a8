#include "records/values.h"
