/*
 * Sets up the program's QApplication so that every event it delivers passes through guarded, which
 * turns an escaping exception into a message box and a false answer. The open event sets the icon
 * and copies the old data folder before checking that folder. The document event refuses settings
 * while the clock runs, and closing exits the event loop.
 */
#include "app/App.h"
#include "app/Module1.h"
#include "app/builtin.h"
#include "app/modINICheck.h"
#include "app/windows.h"
#include "platform/formkit.h"
#include "platform/singlewindow.h"
#include "state/variables.h"
#include <QIcon>
#include <QPixmap>
#include <exception>

namespace App {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    form::prepareApplication();
    connect(this, &QCoreApplication::aboutToQuit, this, [] { Event_Close(); });
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Stays false when delivery throws, so an event that failed counts as not handled.
    bool result = false;
    guarded([&] {
        result = QApplication::notify(receiver, event);
        return result;
    });
    return result;
}

Application* instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Event_Open() {
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // The picture is shared: the About box shows it see-through as well.
    if (QImage* icon = builtin::_x_pAbout2()) {
        builtin::makeWhiteTransparent(*icon);
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    // Copied first, so the check below looks at the data folder as the copy left it.
    modINICheck::CheckINILocation(QStringLiteral("Kestrova"));
    // Said now, not at the first "Start Tournament" that fails to save.
    const QString trouble = modINICheck::dataFolderTrouble(QStringLiteral("Kestrova"));
    if (!trouble.isEmpty()) Module1::ShowMessageBox(trouble, 2);
}

void Event_Close() {
    QCoreApplication::exit(0);
}

void Event_OpenDocument(const QString& path) {
    if (variables::gameon) {
        // Settings may not change under a running clock.
        windows::openLoadingNotice();
        return;
    }
    windows::readDocument(path);
}

bool Event_UnhandledException(const QString& message) {
    Module1::ShowMessageBox(message, 2);
    return false;
}

bool guarded(const std::function<bool()>& work) {
    // A std::exception passes its what() text on; any other thrown value gives an empty message.
    try {
        return work();
    } catch (const std::exception& e) {
        Event_UnhandledException(QString::fromUtf8(e.what()));
    } catch (...) {
        Event_UnhandledException(QString());
    }
    return false;
}

} // namespace App

namespace Module1 {

void AppQuit() {
    platform::requestQuit();
}

} // namespace Module1
