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

// A whole settings file, 219 lines, where no line equals the lines beside
// it and no two settings of a kind share a value (the three 0/1 flags take
// 1, 0, 1), so that a swap or a lost line anywhere shows. Auto-save on, the
// level length 45 minutes, no custom sounds, a header the reader takes.
QStringList allDifferentLines();

// The lines as file contents, each ended by `end`; the last one only when
// `trailing`.
QByteArray joined(const QStringList& lines, const char* end = "\n", bool trailing = true);

} // namespace fixtures
