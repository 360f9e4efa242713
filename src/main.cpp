#include "app/MenuBar1.h"
#include "settings/FileTypes.h"
#include "setup/Window1.h"
#include <QApplication>

int main(int argc, char** argv) {
    FileTypes::_Initialize();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    MenuBar1::shared();
    Window1::reach();
    return app.exec();
}
