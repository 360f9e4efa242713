#pragma once
// A platform for tests: records every box, dialog and sound, answers from
// scripted queues, and keeps a wall clock and a monotonic clock that only
// move when told to.
#include "platform/platform.h"
#include <QList>
#include <QQueue>
#include <QStringList>

namespace platform {

class FakePlatform : public Platform {
  public:
    QList<Message> messages;       // every box shown, in order
    QQueue<Button> answers;        // answers for boxes; Action when empty
    QQueue<QString> openAnswers;   // paths for open dialogs; "" (cancel) when empty
    QQueue<QString> saveAnswers;   // paths for save dialogs; "" (cancel) when empty
    QList<FileFilter> openFilters; // filters the open dialogs were given
    QList<QPair<QString, FileFilter>> saveRequests;
    QQueue<std::optional<QColor>> colourAnswers;
    QList<QPair<QColor, QString>> colourRequests; // starting colour and prompt of each picker
    // Called while the colour picker is "up", before it returns.
    std::function<void()> onPickColor;
    bool pageSetupAnswer = true;
    bool printAnswer = true;
    int pageSetups = 0;
    int printDialogs = 0;
    // Runs while the page setup dialog is "up", as a user's choices would.
    std::function<void(QPrinter&)> onPageSetup;
    // When set, an accepted print dialog prints to this PDF file.
    QString printFile;
    QStringList openedUrls;
    QDateTime clock = QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0));
    qint64 monotonic = 0; // moves only by pass()
    QSize screen = QSize(1920, 1080);
    QStringList played; // paths of sounds played, in order
    QStringList loaded; // paths asked to load as sounds
    // Loading goes by a look at the first bytes unless this is set; then it
    // decides as the program does, by decoding (slower, needs the decoder).
    bool decodeSounds = false;
    // Called while a box is "up", before it returns: lets a test act as the
    // rest of the program would while the user has not answered yet.
    std::function<void(const Message&)> onMessage;

    Button message(const Message& m) override;
    QString openFile(const FileFilter& filter) override;
    QString saveFile(const QString& defaultName, const FileFilter& filter) override;
    std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override;
    bool pageSetup(QPrinter& printer) override;
    bool printDialog(QPrinter& printer, QWidget*) override;
    void openUrl(const QString& url) override { openedUrls << url; }
    QDateTime now() override { return clock; }
    qint64 monotonicMs() override { return monotonic; }
    QSize screenSize() override { return screen; }
    SoundRef loadSound(const QString& path) override;

    void advance(qint64 seconds) { clock = clock.addSecs(seconds); }
    // Real time passes on the monotonic clock, as during a stall.
    void pass(qint64 ms) { monotonic += ms; }
    QStringList messageTexts() const;
};

// Installs a fresh FakePlatform for the lifetime of the guard.
class FakeGuard {
  public:
    FakeGuard();
    ~FakeGuard();
    FakePlatform* operator->() { return fake_; }
    FakePlatform& operator*() { return *fake_; }

  private:
    FakePlatform* fake_;
    std::unique_ptr<Platform> previous_;
};

} // namespace platform
