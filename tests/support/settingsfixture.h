#pragma once
// Settings files for tests: the built-in defaults as file lines, and lines
// joined into file contents.
#include "settingslines.h"
#include <QByteArray>
#include <QStringList>

namespace fixtures {

// The built-in defaults as the settings file's lines. Leaves the settings at
// those defaults.
QStringList defaultLines();

// The lines as file contents, each ended by `end`; the last one only when
// `trailing`.
QByteArray joined(const QStringList& lines, const char* end = "\n", bool trailing = true);

} // namespace fixtures
