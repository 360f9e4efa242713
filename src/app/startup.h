#pragma once
// The start of the program, from the bare process to the open setup window.
// main() only calls run(); begin() is the part after the application object
// exists, so that it can run under another QApplication as well.
#include "app/handover.h"
#include <QStringList>
#include <memory>

namespace startup {

// Once, first thing at start. A write past the file-size limit (ulimit -f)
// then fails with an error that the program reports, instead of the signal
// ending the program without a word.
void prepareProcess();

// Hands memory the program freed back to the system (glibc keeps freed heap
// pages for reuse otherwise). Worth it after big pictures were dropped.
void releaseFreedMemory();

// What a started program keeps until it ends: the listener for later starts
// and the queue that opens the documents they hand over.
class Running {
  public:
    Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    handover::Receiver& receiver() { return receiver_; }
    // Opens documents as handed-over ones are opened.
    void openDocuments(const QStringList& files) { inbox_.take(files); }

  private:
    handover::Inbox inbox_;
    // Declared last, so it goes first: no hand-over reaches a gone inbox.
    handover::Receiver receiver_;
};

// The start once the application object exists: its name and version, the
// documents on the command line (arguments as QCoreApplication::arguments()
// gives them, the program first), the hand-over to a program already
// running, the menu bar, the application's open step, the setup window and
// the documents. Null when a running program answered that it took the
// documents over: this start has nothing more to do. A program that does
// not answer within handoverWaitMs is left alone, and this start opens its
// documents itself.
std::unique_ptr<Running> begin(const QStringList& arguments,
                               const QString& handoverName = handover::serverName(),
                               int handoverWaitMs = handover::answerMs);

// The whole program: the process, the file types, the application object,
// begin(), and the event loop until the program quits.
int run(int argc, char** argv);

} // namespace startup
