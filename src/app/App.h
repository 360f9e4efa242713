#pragma once
// The application object, its four events and its number texts.
#include "app/num.h"
#include <QApplication>
#include <QString>
#include <functional>

namespace App {

// The number texts as the windows name them; written once, in num.
using num::bignums;
using num::bignums2;

// The program's QApplication: delivers every event through the handler for
// errors that nobody caught.
class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The one application object, or nullptr when the program runs under
// another QApplication (the tests).
Application* instance();

// Once at start: auto-quit on, the application icon made see-through, the
// one-time copy of the data folder from its old place, and a message naming
// the data folder when no settings could be saved in it.
void Event_Open();
// When the application closes.
void Event_Close();
// A settings document handed over by the desktop.
void Event_OpenDocument(const QString& path);
// Shows the message of an error nobody handled, with the stop icon.
// Always answers false: the error counts as not handled.
bool Event_UnhandledException(const QString& message);

// Runs work; an exception escaping it goes to Event_UnhandledException.
// Returns work's answer, or false after an exception.
bool guarded(const std::function<bool()>& work);

} // namespace App

namespace Module1 {
// Ends the program the way the Quit command does, so that an open clock can
// still refuse.
void AppQuit();
} // namespace Module1
