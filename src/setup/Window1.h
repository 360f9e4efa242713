#pragma once
// The setup window: leads the director through the steps and starts the
// tournament. It also owns the level-length pop-up that the settings defaults
// and readers select.
#include "platform/singlewindow.h"
#include <QMainWindow>

class QComboBox;

class Window1 : public platform::SingleWindow<Window1, QMainWindow> {
    Q_OBJECT
public:
    Window1();

    // Loads the auto-save file when there is one, else the built-in defaults.
    void setupdefaults();
    void ReadSettings(const QString& path);

    QComboBox* popupMenu1 = nullptr;

protected:
    void Event_Open() override;

private:
    void PopupMenu1_Change();
};
