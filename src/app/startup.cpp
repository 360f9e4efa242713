#include "app/startup.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/windows.h"
#include "settings/FileTypes.h"
#include <QCoreApplication>
#include <QUrl>
#include <csignal>
#include <malloc.h>

namespace startup {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // Pictures of a megabyte and more (a background, the clock's frame) get
    // pages of their own and give them back when freed. By default glibc
    // raises this limit after the first such picture is freed, and later
    // full-screen pictures then stay in the heap after they are gone.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Running::Running() : inbox_([](const QString& f) { App::Event_OpenDocument(f); }) {
    QObject::connect(&receiver_, &handover::Receiver::documents, &receiver_,
                     [this](const QStringList& docs) {
                         if (docs.isEmpty()) {
                             // Started again without a document: bring the
                             // setup window forward.
                             windows::raiseSetupIfShown();
                             return;
                         }
                         inbox_.take(docs);
                     });
}

std::unique_ptr<Running> begin(const QStringList& arguments, const QString& handoverName,
                               int handoverWaitMs) {
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));

    // Documents the desktop asks us to open.
    QStringList files;
    for (const QString& a : arguments.mid(1))
        files << (a.startsWith(QLatin1String("file:")) ? QUrl(a).toLocalFile() : a);

    // One program per user: a second start hands its documents over and
    // ends, but only once the running program has them; otherwise it runs
    // on its own and opens them itself.
    if (handover::sendToRunning(files, handoverName, handoverWaitMs)) return nullptr;
    auto running = std::make_unique<Running>();
    running->receiver().listen(handoverName);

    MenuBar1::shared();
    // Before the setup window: a data folder copied from its old place is
    // then what this start loads.
    App::Event_Open();
    windows::openSetup();
    // After the setup window's own loading, so the documents are what holds.
    running->openDocuments(files);
    return running;
}

int run(int argc, char** argv) {
    prepareProcess();
    FileTypes::_Initialize();
    App::Application app(argc, argv);
    const std::unique_ptr<Running> running = begin(QCoreApplication::arguments());
    if (!running) return 0;
    return app.exec();
}

} // namespace startup
