#pragma once
#include <QString>

namespace modINICheck {

// Copies the folder `name` from the user's preferences folder to the
// application-data folder, once: only while the application-data folder has
// no item of that name, and only when the old item is a folder. Only
// folders, links (as links) and ordinary files the program could read back
// are copied, within caps on depth, bytes and items (see the README for what
// stays behind); the auto-save file, the file of the folder it leads to
// when it is a link, and the settings documents at the top come first,
// whatever order the folder lists them in. An auto-save or document link
// that leads within the old folder leads within the copy. Every failure is
// silent.
void CheckINILocation(const QString& name);

// What keeps the program from saving its settings in the folder `name` of
// the application-data folder, as a message for the director that names the
// path; empty when all is well, as it is for a folder that takes no new
// file while the auto-save file in it may be written, which every save then
// writes over. A folder that is missing is made. Whatever stands in the
// folder's place is left alone: it may be the director's own.
QString dataFolderTrouble(const QString& name);

} // namespace modINICheck
