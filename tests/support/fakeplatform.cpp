/*
 * Implements the recording fake. Each dialog call adds its request to a public list, then answers
 * from the front of a scripted queue, or from a default once the queue is empty. The defaults are
 * Action for a box, an empty path meaning cancel, and no colour. The hooks onMessage, onPickColor
 * and onPageSetup run before the answer is taken. FakeGuard installs a new fake and puts the
 * previous platform back when it ends.
 */
#include "fakeplatform.h"
#include <QPrinter>

namespace platform {

namespace {
// A loaded sound that adds its path to the fake's played list each time it plays.
class RecordingSound : public Sound {
  public:
    RecordingSound(const QString& path, FakePlatform* owner) : Sound(path), owner_(owner) {}
    // Plays what was loaded, as the program's sounds do: whatever the file
    // has become since is never looked at.
    bool play() override {
        // A play is recorded only while current() is still the fake that loaded it; under any
        // other platform it still reports success but records nothing.
        if (&current() == owner_) owner_->played << path();
        return true;
    }

  private:
    FakePlatform* owner_;
};
} // namespace

Button FakePlatform::message(const Message& m) {
    messages << m;
    if (onMessage) onMessage(m);
    // The hook has already run, so a hook that enqueues an answer decides what this very box
    // returns.
    return answers.isEmpty() ? Button::Action : answers.dequeue();
}

QString FakePlatform::openFile(const FileFilter& filter) {
    openFilters << filter;
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString FakePlatform::saveFile(const QString& defaultName, const FileFilter& filter) {
    saveRequests << qMakePair(defaultName, filter);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

std::optional<QColor> FakePlatform::pickColor(const QColor& initial, const QString& prompt) {
    colourRequests << qMakePair(initial, prompt);
    if (onPickColor) onPickColor();
    return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.dequeue();
}

bool FakePlatform::pageSetup(QPrinter& printer) {
    ++pageSetups;
    if (onPageSetup) onPageSetup(printer);
    return pageSetupAnswer;
}

bool FakePlatform::printDialog(QPrinter& printer, QWidget*) {
    ++printDialogs;
    // An accepted dialog with printFile set sends the printer's output to that PDF so a test can
    // inspect it; otherwise the printer is left as it came.
    if (printAnswer && !printFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
    }
    return printAnswer;
}

SoundRef FakePlatform::loadSound(const QString& path) {
    loaded << path;
    // The path is recorded in loaded before the check, so a rejected file still shows there; a
    // rejected load returns a null SoundRef.
    if (!(decodeSounds ? decodesToSound(path) : looksLikeSound(path))) return nullptr;
    return std::make_shared<RecordingSound>(path, this);
}

QStringList FakePlatform::messageTexts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

FakeGuard::FakeGuard() {
    auto f = std::make_unique<FakePlatform>();
    // The raw pointer is kept before ownership moves into install(), which hands back the platform
    // it replaces.
    fake_ = f.get();
    previous_ = install(std::move(f));
}

FakeGuard::~FakeGuard() {
    install(std::move(previous_));
}

} // namespace platform
