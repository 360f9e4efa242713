#pragma once
#include <QString>
#include <functional>

namespace defaults {

// The program's data folder (".../Kestrova" in the user's application-data
// folder) and the auto-save file in it. Empty when no data folder exists.
QString dataFolder();
QString autoSaveFile();

// Sets the built-in defaults, in their fixed order. selectMinutesRow selects
// a row of the level-length pop-up of the window doing it, whose change
// handler sets the level length from the row.
void setBuiltin(const std::function<void(int row)>& selectMinutesRow);

} // namespace defaults
