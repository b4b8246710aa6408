#include "core/async/observable.h"
