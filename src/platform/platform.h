#pragma once
// The replaceable layer between the program and the desktop: modal boxes,
// file dialogs, colour picker, printing dialogs, web addresses, the clock
// of the wall, the main screen's size and sounds. The program runs on the
// Qt implementation; tests install FakePlatform so that nothing blocks.
#include "platform/sound.h"
#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {

enum class Icon { Note = 0, Caution = 1, Stop = 2, Question = 3 };

// What a modal box shows. Empty button captions mean the button is hidden;
// the action button is always shown.
struct Message {
    QString text;
    QString explanation;
    Icon icon = Icon::Note;
    QString action = QStringLiteral("OK");
    QString alternate;
    QString cancel;
    QString title;
};

enum class Button { Action, Alternate, Cancel };

struct FileFilter {
    QString description; // "Kestrova"
    QString pattern;     // "*.kvr"; empty for any file
    QString text() const;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Shows a modal box and returns the button that closed it.
    virtual Button message(const Message& m) = 0;
    // Open and save dialogs; an empty result means the user cancelled.
    virtual QString openFile(const FileFilter& filter) = 0;
    virtual QString saveFile(const QString& defaultName, const FileFilter& filter) = 0;
    // Colour picker; nothing when cancelled.
    virtual std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) = 0;
    // Page setup and print dialogs; false when cancelled.
    virtual bool pageSetup(QPrinter& printer) = 0;
    virtual bool printDialog(QPrinter& printer, QWidget* parent) = 0;
    virtual void openUrl(const QString& url) = 0;

    virtual QDateTime now() = 0;
    // Milliseconds on a clock that moves at the pace of real time and only
    // forward, whatever is done to the wall clock: what the tournament's
    // time is measured against.
    virtual qint64 monotonicMs() = 0;
    // Size of the main screen, the first in the list of screens.
    virtual QSize screenSize() = 0;

    // Opens a file as a sound, the built-in alert and a director's own file
    // alike; nothing when it is missing, not a regular file or does not
    // decode to audio (decodesToSound).
    virtual SoundRef loadSound(const QString& path) = 0;
};

Platform& current();
// Replaces the platform; returns the previous one so a test can restore it.
std::unique_ptr<Platform> install(std::unique_ptr<Platform> p);
std::unique_ptr<Platform> makeQtPlatform();

} // namespace platform
