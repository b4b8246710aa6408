#pragma once

#include <QIcon>

namespace zelvo::runner {

// The program's window icon: the logo mark at each size desktops ask for, from 16 to 256 pixels.
QIcon windowIcon();

}  // namespace zelvo::runner
