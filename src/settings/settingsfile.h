#pragma once
// The settings file: 219 lines, one value per line, known by line number
// alone. The auto-save file and the ".kvr" documents share it. The setup
// window's SaveSettings/ReadSettings/doubleclick are thin wrappers around
// this, since the level length travels through that window's pop-up.
#include "platform/formkit.h"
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
// What the writer puts on line 1 when the stored header would fail the
// header test (one taken over from a document of another program).
inline const QString builtinHeader = QStringLiteral("1.0 - Kestrova Data File");

// The longest line the readers take: what one text field takes. A longer
// text would keep the field it is loaded into busy without end.
inline constexpr int lineLimit = form::kTextLimit;

// Why a reader refused a file for a line longer than lineLimit, as the boxes
// say it: "Line 190 is longer than a field takes (10,000 characters)."
QString tooLongLine(int line);

// A settings file could not be written. The previous file, if any, is left
// as it was.
class WriteError : public std::runtime_error {
  public:
    explicit WriteError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The 219 lines for the settings as they stand in `variables`, without line
// ends. A line break inside a text becomes a space, so no value can push the
// later ones out of place; a stored header that the header test would
// refuse is written as builtinHeader, so every file written reads back.
QStringList compose();

// Writes compose() to path through a temporary file that replaces the old
// file only once it is complete. Throws WriteError. Settings that the
// readers would refuse (a file larger than maxFileBytes, a line longer than
// lineLimit) are not written at all: the old file stays, whole and
// readable, and the message names the setting to shorten.
void write(const QString& path);

// What the director sees of the setting on a line of the file, for the
// writer's messages: "\"Message For Top Of Timer Window\" in the window
// \"Appearance Settings\"" for line 190.
QString settingName(int line);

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
    Read,       // read
    CannotOpen, // missing, unreadable, or not an ordinary file
    Refused,    // the header test failed, the file is too large to be one, a
                // line is longer than lineLimit, or it is a damaged auto-save
};
// Where a file to read comes from. The program writes its auto-save whole
// and at once, with a number on every line that holds one: one of fewer
// than oldestLineCount lines, or with a blank or a non-number on such a
// line, was damaged. A document the director opens keeps the parse rules
// (missing lines read as empty, a text without a number reads as 0).
enum class Source { Document, AutoSave };

// Opens path and reads it with the checking reader. A refused file changes
// no setting; reason (when given) then tells why, when there is more to say
// than that the file is none of the program's.
FileRead readCheckingFile(const QString& path, const SelectRow& select,
                          Source from = Source::Document, QString* reason = nullptr);

// The checking reader: header test, then lines 2..219 (217 only when the
// file has it). Returns false when it refused the file, which then changed
// nothing.
bool readChecking(QIODevice& in, const SelectRow& select, Source from = Source::Document,
                  QString* reason = nullptr);

// The desktop reader: line 1 without a test, then lines 2..216. Lines
// 217..219 are left alone. Returns false when it refused the file for a
// line longer than lineLimit, which then changed nothing.
bool readDesktop(QIODevice& in, const SelectRow& select, QString* reason = nullptr);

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
