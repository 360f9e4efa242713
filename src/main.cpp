#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/handover.h"
#include "app/startup.h"
#include "app/windows.h"
#include "settings/FileTypes.h"
#include <QUrl>

int main(int argc, char** argv) {
    startup::prepareProcess();
    FileTypes::_Initialize();
    App::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));

    // Documents the desktop asks us to open.
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (const QString& a : args)
        files << (a.startsWith(QLatin1String("file:")) ? QUrl(a).toLocalFile() : a);

    // One program per user: a second start hands its documents over and ends.
    if (handover::sendToRunning(files)) return 0;
    handover::Receiver receiver;
    receiver.listen();

    MenuBar1::shared();
    // Before the setup window: a data folder copied from its old place is
    // then what this start loads.
    App::Event_Open();
    windows::openSetup();
    handover::Inbox inbox([](const QString& f) { App::Event_OpenDocument(f); });
    inbox.take(files);

    QObject::connect(&receiver, &handover::Receiver::documents, &app,
                     [&inbox](const QStringList& docs) {
                         if (docs.isEmpty()) {
                             // Started again without a document: bring the
                             // setup window forward.
                             windows::raiseSetupIfShown();
                             return;
                         }
                         inbox.take(docs);
                     });
    return app.exec();
}
