#pragma once
#include <QString>

namespace modINICheck {

// Copies the folder `name` from the user's preferences folder to the
// application-data folder, once: only while the application-data folder has
// no item of that name. Only folders, links (as links) and ordinary files
// the program could read back are copied (see the README for what stays
// behind). Every failure is silent.
void CheckINILocation(const QString& name);

} // namespace modINICheck
