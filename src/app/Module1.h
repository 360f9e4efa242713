#pragma once
#include <QString>

namespace Module1 {

// A modal box with one "OK" button, the given icon (0 note, 2 stop) and no
// title; returns once the user has pressed "OK".
void ShowMessageBox(const QString& message, int icon);

} // namespace Module1
