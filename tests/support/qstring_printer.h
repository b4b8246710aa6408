#pragma once

#include <QString>
#include <ostream>

#include "support/qstring_printer.h"

// Shows a text in failure messages as its characters rather than as bytes.
