#pragma once
// The table layout file: one worksheet cell per line, cells 1 to 500 in
// order, nothing else. Written through a temporary file that replaces the old
// one only when complete; read whole before any cell changes.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace layoutfile {

inline constexpr int cellCount = 500;
// Larger than any worksheet could need; a file without line ends would
// otherwise go whole into the first cell.
inline constexpr qint64 sizeLimit = 4 * 1024 * 1024;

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
// left as it was.
void write(const QString& path, const QStringList& cells);

// Reads the 500 cell texts from path. Only ordinary files are opened (a pipe
// or device behind the name could never end) and only up to sizeLimit.
// Throws Error.
QStringList read(const QString& path);

} // namespace layoutfile
