#include "setup/Window1.h"
#include "platform/codeset.h"
#include "state/defaults.h"
#include "state/variables.h"
#include <QComboBox>
#include <QFileInfo>

Window1::Window1() {
    setObjectName(QStringLiteral("Window1"));
    popupMenu1 = new QComboBox(this);
    popupMenu1->setObjectName(QStringLiteral("popupMenu1"));
    popupMenu1->addItems(minutes::rowTexts());
    ctl::onIndex(popupMenu1, [this] { PopupMenu1_Change(); });
}

void Window1::Event_Open() { setupdefaults(); }

void Window1::PopupMenu1_Change() {
    const int m = minutes::forRow(popupMenu1->currentIndex());
    if (m > 0) variables::mins = m;
}

void Window1::setupdefaults() {
    try {
        const QString file = defaults::autoSaveFile();
        if (file.isEmpty()) return;
        if (QFileInfo::exists(file)) {
            ReadSettings(file);
            return;
        }
        defaults::setBuiltin([this](int row) { ctl::setIndex(popupMenu1, row); });
    } catch (...) {
        // Whatever goes wrong here is dropped: the settings keep what they had.
    }
}

void Window1::ReadSettings(const QString& path) { Q_UNUSED(path); }
