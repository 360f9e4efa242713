#pragma once
// The settings file: 219 lines, one value per line, known by line number
// alone. The auto-save file and the ".kvr" documents share it. The setup
// window's SaveSettings/ReadSettings/doubleclick are thin wrappers around
// this, since the level length travels through that window's pop-up.
#include "platform/safefile.h"
#include "platform/sound.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QFile;
class QIODevice;

namespace settingsfile {

inline constexpr int lineCount = 219;
inline const QString headerMark = QStringLiteral("Kestrova Data File");

// A settings file could not be written. The previous file, if any, is left
// as it was.
class WriteError : public std::runtime_error {
  public:
    explicit WriteError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The 219 lines for the settings as they stand in `variables`, without line
// ends. A line break inside a text becomes a space, so no value can push the
// later ones out of place.
QStringList compose();

// Writes compose() to path through a temporary file that replaces the old
// file only once it is complete. Throws WriteError. Settings that would make
// a file larger than the readers take (maxFileBytes) are not written at all:
// the old file stays, whole and readable.
void write(const QString& path);

// Selects a row of the level-length pop-up of the window doing the reading;
// the pop-up's change handler then sets the level length from the row.
using SelectRow = std::function<void(int row)>;

// A settings file is 219 short lines. A file far larger is no settings
// file, and reading it would hold the program up: it is refused unread.
// Every text the director can type is held to form::kTextLimit characters,
// so even the 88 typed texts all at that limit (three bytes a character at
// most) take under two thirds of this.
inline constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

// The older format's length: a file of 216 lines still loads. The auto-save
// file is written whole and at once, so one with fewer lines was cut short
// or overwritten, and the checking reader refuses it (documents keep the
// rule that missing lines read as empty).
inline constexpr int oldestLineCount = 216;

// Opens a settings file for reading. Only ordinary files (a device or a pipe
// behind a chosen name could never end) of at most maxFileBytes.
platform::Opened openForReading(QFile& f);

// What became of a file given to the checking reader.
enum class FileRead {
    Read,       // read (a read error part-way keeps what was read)
    CannotOpen, // missing, unreadable, or not an ordinary file
    Refused,    // the header test failed, the file is too large to be one, or
                // it is an auto-save file cut short
};
// Where a file to read comes from. The program writes its auto-save whole
// and at once, so one of fewer than oldestLineCount lines was damaged; a
// document the director opens keeps the rules for short files.
enum class Source { Document, AutoSave };

// Opens path and reads it with the checking reader. An auto-save file of
// fewer than oldestLineCount lines is refused unread.
FileRead readCheckingFile(const QString& path, const SelectRow& select,
                          Source from = Source::Document);

// The checking reader: header test, then lines 2..219 (217 only when the
// file has it). Returns false when the header test refused the file, which
// then changed nothing.
bool readChecking(QIODevice& in, const SelectRow& select);

// The desktop reader: line 1 without a test, then lines 2..216. Lines
// 217..219 are left alone.
void readDesktop(QIODevice& in, const SelectRow& select);

// How a stored custom sound path text turns back into a file.
enum class SoundFile {
    NoItem,  // the text names no place a file could be (empty, relative, no such folder)
    Missing, // a place, but no file there
    Present,
};
SoundFile resolveSound(const QString& pathText);

// Reloads one custom sound whose choice is 2: a present file is loaded into
// the sound (nothing when it is not a sound), a missing one sets the choice
// back to the built-in sound. Returns what the path text resolved to; other
// choices touch nothing and count as Present.
SoundFile reloadSound(qint64& setting, const QString& pathText, platform::SoundRef& sound);

// After a document from the desktop: reload each custom sound whose choice
// is 2; a path that gives no file, or a missing file, falls back to the
// built-in sound without a message.
void reloadCustomSounds();

} // namespace settingsfile
