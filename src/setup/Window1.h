#pragma once
// The setup window: leads the director through the steps and starts the
// tournament. It also owns the level-length pop-up that the settings defaults
// and readers select, so the settings file's writer and readers live here.
#include "platform/singlewindow.h"
#include <QMainWindow>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class BevelButton;

class Window1 : public platform::SingleWindow<Window1, QMainWindow> {
    Q_OBJECT
  public:
    Window1();

    // Loads the auto-save file when there is one, else the built-in defaults.
    void setupdefaults();
    // Writes the auto-save file; creates the data folder when it is missing.
    // Throws settingsfile::WriteError.
    void savedefaults();
    // Writes every setting to path; takes the level length from the pop-up
    // first. Throws settingsfile::WriteError; the old file stays intact.
    void SaveSettings(const QString& path);
    // Reads a settings file with the header test; never throws.
    void ReadSettings(const QString& path);
    // Reads a document handed over by the desktop, then reloads the custom
    // alert sounds.
    void doubleclick(const QString& path);

    // Controls, in creation order.
    QFrame* Separator1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* popupMenu1 = nullptr;
    QFrame* Separator2 = nullptr;
    BevelButton* PushButton1 = nullptr;
    QFrame* Separator3 = nullptr;
    BevelButton* PushButton2 = nullptr;
    QFrame* Separator4 = nullptr;
    BevelButton* start = nullptr;
    BevelButton* PushButton3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QFrame* Separator5 = nullptr;
    QLabel* Canvas1 = nullptr;
    QLabel* StaticText8 = nullptr;
    BevelButton* PushButton4 = nullptr;
    QLabel* StaticText9 = nullptr;
    BevelButton* PushButton5 = nullptr;
    QFrame* Separator6 = nullptr;
    QFrame* Separator7 = nullptr;
    QLabel* StaticText10 = nullptr;
    QFrame* Separator8 = nullptr;
    QLabel* StaticText11 = nullptr;
    BevelButton* PushButton6 = nullptr;

    // The menu items of the window's bar, by name.
    QAction* FileMenu() const;
    QAction* FilePreferences() const;
    QAction* FileLoadAllSettings() const;
    QAction* FileSaveAllSettings() const;
    QAction* UntitledMenu6() const;
    QAction* FileQuit() const;
    QAction* EditMenu() const;
    QAction* EditCopy() const;
    QAction* EditPaste() const;
    QAction* HelpMenu() const;
    QAction* Instructions() const;
    QAction* AppleAbout() const;

    // Control handlers.
    void popupMenu1_Change();
    void PushButton1_Action();
    void PushButton2_Action();
    void start_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void PushButton5_Action();
    void PushButton6_Action();

    // Menu handlers; each does its whole work and answers false.
    bool _FileLoadAllSettings_Action();
    bool _FileSaveAllSettings_Action();
    bool _AppleAbout_Action();
    bool _FilePreferences_Action();
    bool _FileQuit_Action();
    bool _Instructions_Action();

    // The two texts of the auto-save status line as the window writes them.
    static QString autoSaveStatus(qint64 saveallsettings);

  protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate();
    void changeEvent(QEvent* e) override;

  private:
    void AddMenuHandlers();
    void selectRow(int row);
};
