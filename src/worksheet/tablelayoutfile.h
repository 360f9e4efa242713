#pragma once
// The table layout file: one worksheet cell per line, cells 1 to 500 in
// order, nothing else. Written through a temporary file that replaces the old
// one only when complete; read up to its 500th line before any cell changes.
#include "platform/formkit.h"
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace layoutfile {

inline constexpr int cellCount = 500;
// A cell takes what any text field takes.
inline constexpr int cellLimit = form::kTextLimit;
// The most one line of the file may take: a cell at its limit, three bytes a
// character at most. A longer line holds more than a cell takes; the reader
// stops at it, so a file without line ends (or a sparse one) is never read
// past this.
inline constexpr qint64 lineLimit = 3 * qint64(cellLimit);

// A file that could not be written, opened or read, with the text to show.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The file's bytes for the given cell texts (element k - 1 is cell k; missing
// ones are empty): 500 lines, each ended by a line end. A line break inside a
// cell becomes a blank, so every cell stays on its own line.
QByteArray compose(const QStringList& cells);

// Splits a file's bytes into the 500 cell texts: line k is cell k, lines
// past the end are empty, lines after 500 are ignored. A line may end in LF,
// CRLF or a lone CR.
QStringList parse(const QByteArray& data);

// Writes the cells to path. Throws Error; the previous file, if any, is then
// left as it was. A cell longer than cellLimit is not written (the reader
// would refuse the file): nothing is.
void write(const QString& path, const QStringList& cells);

// Reads the 500 cell texts from path, opened once and only when it is an
// ordinary file (a pipe or device behind the name could never end). Reading
// stops after line 500; a line longer than a cell takes refuses the file.
// Throws Error.
QStringList read(const QString& path);

} // namespace layoutfile
