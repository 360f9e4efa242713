#include "clock/clockaccess.h"

namespace clockaccess {

bool fullScreen() { return false; }

void open() {}

} // namespace clockaccess
