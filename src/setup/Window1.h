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
    // An auto-save file that cannot be read gives the built-in settings at
    // launch; at the end of a tournament the settings it ran with stay.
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
    QFrame* Separator1() const { return Separator1_; }
    QLabel* StaticText1() const { return StaticText1_; }
    QLabel* StaticText2() const { return StaticText2_; }
    QComboBox* popupMenu1() const { return popupMenu1_; }
    QFrame* Separator2() const { return Separator2_; }
    BevelButton* PushButton1() const { return PushButton1_; }
    QFrame* Separator3() const { return Separator3_; }
    BevelButton* PushButton2() const { return PushButton2_; }
    QFrame* Separator4() const { return Separator4_; }
    BevelButton* start() const { return start_; }
    BevelButton* PushButton3() const { return PushButton3_; }
    QLabel* StaticText4() const { return StaticText4_; }
    QLabel* StaticText5() const { return StaticText5_; }
    QLabel* StaticText6() const { return StaticText6_; }
    QLabel* StaticText7() const { return StaticText7_; }
    QFrame* Separator5() const { return Separator5_; }
    QLabel* Canvas1() const { return Canvas1_; }
    QLabel* StaticText8() const { return StaticText8_; }
    BevelButton* PushButton4() const { return PushButton4_; }
    QLabel* StaticText9() const { return StaticText9_; }
    BevelButton* PushButton5() const { return PushButton5_; }
    QFrame* Separator6() const { return Separator6_; }
    QFrame* Separator7() const { return Separator7_; }
    QLabel* StaticText10() const { return StaticText10_; }
    QFrame* Separator8() const { return Separator8_; }
    QLabel* StaticText11() const { return StaticText11_; }
    BevelButton* PushButton6() const { return PushButton6_; }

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

  private:
    QFrame* Separator1_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QLabel* StaticText2_ = nullptr;
    QComboBox* popupMenu1_ = nullptr;
    QFrame* Separator2_ = nullptr;
    BevelButton* PushButton1_ = nullptr;
    QFrame* Separator3_ = nullptr;
    BevelButton* PushButton2_ = nullptr;
    QFrame* Separator4_ = nullptr;
    BevelButton* start_ = nullptr;
    BevelButton* PushButton3_ = nullptr;
    QLabel* StaticText4_ = nullptr;
    QLabel* StaticText5_ = nullptr;
    QLabel* StaticText6_ = nullptr;
    QLabel* StaticText7_ = nullptr;
    QFrame* Separator5_ = nullptr;
    QLabel* Canvas1_ = nullptr;
    QLabel* StaticText8_ = nullptr;
    BevelButton* PushButton4_ = nullptr;
    QLabel* StaticText9_ = nullptr;
    BevelButton* PushButton5_ = nullptr;
    QFrame* Separator6_ = nullptr;
    QFrame* Separator7_ = nullptr;
    QLabel* StaticText10_ = nullptr;
    QFrame* Separator8_ = nullptr;
    QLabel* StaticText11_ = nullptr;
    BevelButton* PushButton6_ = nullptr;
    // The settings were loaded once, as the window opened at launch: every
    // later load ends a tournament.
    bool launched_ = false;
};
