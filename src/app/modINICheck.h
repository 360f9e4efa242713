#pragma once
#include <QString>

namespace modINICheck {

// Copies the folder `name` from the user's preferences folder to the
// application-data folder, once: only while the application-data folder has
// no item of that name. Every failure is silent.
void CheckINILocation(const QString& name);

} // namespace modINICheck
