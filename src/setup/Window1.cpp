/*
 * Builds the setup window as a fixed-size column of a banner, step headings, separators and
 * picture buttons, and binds the shared menu bar's commands to its handlers. Each step button
 * opens another window through windows::, while Start Tournament may first write the auto-save
 * file and then starts the clock and hides this window. Settings pass through settingsfile:
 * Event_Open calls setupdefaults, which reads the auto-save file or applies the built-in settings,
 * and then reloads the custom sounds. Every reader gets selectRow, so a stored level length
 * reaches variables::mins through the pop-up and its change handler, and SaveSettings copies the
 * pop-up back into mins before writing.
 */
#include "setup/Window1.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/builtin.h"
#include "app/windows.h"
#include "platform/bevelbutton.h"
#include "platform/ctl.h"
#include "platform/formkit.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "settings/FileTypes.h"
#include "settings/settingsfile.h"
#include "state/defaults.h"
#include "state/variables.h"
#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>

namespace {

// A step's caption: bold, in the form's blue, italic over the whole list.
QLabel* heading(QWidget* parent, const char* name, const QString& text, QRect geo,
                bool centred = false, bool italic = false) {
    // Alignment is vertically centred in every case; centred only picks horizontal centring over
    // left alignment. The colour and bold are the same for every step caption.
    QLabel* l =
        form::label(parent, name, geo, text,
                    {.bold = true,
                     .align = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                     .colour = QColor(0, 45, 119),
                     .fit = false});
    // Italic is applied afterwards on a copy of the label's font. Of the headings built here, only
    // StaticText1 asks for it.
    if (italic) {
        QFont f = l->font();
        f.setItalic(true);
        l->setFont(f);
    }
    return l;
}

// Every separator has the same left edge, width and height, so only the top varies.
QFrame* separator(QWidget* parent, const char* name, int top) {
    return form::separator(parent, name, QRect(20, top, 330, 4));
}

// Every step button is 256 by 32 at x 92. The caption colour is set to black through the palette's
// ButtonText role.
BevelButton* bevel(QWidget* parent, const char* name, const QString& caption, QImage* icon,
                   int top) {
    BevelButton* b = form::bevelButton(parent, name, QRect(92, top, 256, 32), caption, icon);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, Qt::black);
    b->setPalette(pal);
    return b;
}

// The checking reader on a named file. An error part-way through leaves the
// settings read so far and counts as read.
settingsfile::FileRead readGuarded(const QString& path, const settingsfile::SelectRow& select,
                                   settingsfile::Source from = settingsfile::Source::Document,
                                   QString* reason = nullptr) {
    // Mapping any exception to Read means setupdefaults and ReadSettings show no message for it,
    // and setupdefaults puts no built-in settings over what was read.
    try {
        return settingsfile::readCheckingFile(path, select, from, reason);
    } catch (...) {
        return settingsfile::FileRead::Read;
    }
}

// A document refused for a line no field takes.
void showTooLong(const QString& path, const QString& reason) {
    // The path is shown with the platform's separators, and the reader's reason follows after a
    // colon.
    Module1::ShowMessageBox(QStringLiteral("The settings could not be opened from \"%1\": %2")
                                .arg(QDir::toNativeSeparators(path), reason),
                            2);
}

} // namespace

Window1::Window1() {
    setObjectName(QStringLiteral("Window1"));
    // The shared bar goes on before the window's own settings.
    setMenuBar(MenuBar1::shared()->buildBar(this));
    setWindowTitle(QStringLiteral("Kestrova Setup"));
    // The hints give a title, a system menu, minimise and close buttons, and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(368, 612);
    setCentralWidget(content);
    // A fixed content size together with SetFixedSize keeps the window from being resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Separator1_ = separator(content, "Separator1", 176);
    StaticText1_ = heading(content, "StaticText1", QStringLiteral("Tournament Setup Options"),
                           QRect(20, 157, 328, 15), true, true);
    StaticText2_ = form::label(content, "StaticText2", QRect(94, 184, 95, 20),
                               QStringLiteral("Blind Increase:"), {.fit = false});
    popupMenu1_ = new QComboBox(content);
    popupMenu1_->setObjectName(QStringLiteral("popupMenu1"));
    popupMenu1_->setGeometry(201, 183, 144, 19);
    popupMenu1_->addItems(minutes::rowTexts());
    // Row 3 is selected before ctl::onIndex connects the change handler, so this first selection
    // does not call popupMenu1_Change.
    popupMenu1_->setCurrentIndex(3);
    ctl::onIndex(popupMenu1_, [this] { popupMenu1_Change(); });
    Separator2_ = separator(content, "Separator2", 208);
    PushButton1_ = bevel(content, "PushButton1", QStringLiteral("Blinds and Ante Schedule..."),
                         builtin::_x_Blinds24(), 219);
    Separator3_ = separator(content, "Separator3", 257);
    PushButton2_ = bevel(content, "PushButton2", QStringLiteral("Players and Payout Setup..."),
                         builtin::_x_Players24(), 269);
    Separator4_ = separator(content, "Separator4", 307);
    // The widgets are created out of screen order; start_ sits lowest of the buttons, at top 530.
    start_ = bevel(content, "start", QStringLiteral("Start Tournament"), builtin::_x_play24(), 530);
    PushButton3_ = bevel(content, "PushButton3", QStringLiteral("Audio Alert Setup Options..."),
                         builtin::_x_Audio24(), 320);
    StaticText4_ =
        heading(content, "StaticText4", QStringLiteral("Step 1"), QRect(20, 184, 45, 20));
    StaticText5_ =
        heading(content, "StaticText5", QStringLiteral("Step 2"), QRect(20, 225, 45, 20));
    StaticText6_ =
        heading(content, "StaticText6", QStringLiteral("Step 3"), QRect(20, 275, 45, 20));
    StaticText7_ =
        heading(content, "StaticText7", QStringLiteral("Step 4"), QRect(20, 326, 45, 20));
    Separator5_ = separator(content, "Separator5", 359);
    Canvas1_ = new QLabel(content);
    Canvas1_->setObjectName(QStringLiteral("Canvas1"));
    Canvas1_->setGeometry(0, 0, 368, 152);
    // The banner is set only when the built-in image exists; otherwise Canvas1 stays empty.
    if (QImage* banner = builtin::_x_kvrtitle()) Canvas1_->setPixmap(QPixmap::fromImage(*banner));
    StaticText8_ =
        heading(content, "StaticText8", QStringLiteral("Step 5"), QRect(20, 377, 45, 20));
    PushButton4_ = bevel(content, "PushButton4", QStringLiteral("Tournament Breaks Setup..."),
                         builtin::_x_Breaks24(), 371);
    StaticText9_ =
        heading(content, "StaticText9", QStringLiteral("Step 6"), QRect(20, 427, 45, 20));
    PushButton5_ = bevel(content, "PushButton5", QStringLiteral("Appearance/Display Setup..."),
                         builtin::_x_Display24(), 421);
    Separator6_ = separator(content, "Separator6", 409);
    Separator7_ = separator(content, "Separator7", 460);
    // "Label:" is only a placeholder. Event_Open replaces it with autoSaveStatus.
    StaticText10_ =
        heading(content, "StaticText10", QStringLiteral("Label:"), QRect(20, 574, 328, 20), true);
    Separator8_ = separator(content, "Separator8", 514);
    StaticText11_ =
        heading(content, "StaticText11", QStringLiteral("Step 7"), QRect(20, 480, 45, 20));
    PushButton6_ =
        bevel(content, "PushButton6", QStringLiteral("Players/Table Worksheet (Optional)"),
              builtin::_x_Table24(), 474);
    // Event_Open later sets this caption offset back to 0 and moves the icon 7 pixels instead.
    PushButton6_->setCaptionOffset(7);

    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(start_, &QPushButton::clicked, this, [this] { start_Action(); });
    connect(PushButton3_, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(PushButton4_, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(PushButton5_, &QPushButton::clicked, this, [this] { PushButton5_Action(); });
    connect(PushButton6_, &QPushButton::clicked, this, [this] { PushButton6_Action(); });

    // The handlers are bound before adjustSize so the bar is complete when the window takes its
    // size.
    AddMenuHandlers();
    adjustSize();
}

// Binds each named item of the shared bar to a handler of this window. Every handler here returns
// false.
void Window1::AddMenuHandlers() {
    MenuBar1* bar = MenuBar1::shared();
    bar->bind(this, QStringLiteral("FileLoadAllSettings"),
              [this] { return _FileLoadAllSettings_Action(); });
    bar->bind(this, QStringLiteral("FileSaveAllSettings"),
              [this] { return _FileSaveAllSettings_Action(); });
    bar->bind(this, QStringLiteral("AppleAbout"), [this] { return _AppleAbout_Action(); });
    bar->bind(this, QStringLiteral("FilePreferences"),
              [this] { return _FilePreferences_Action(); });
    bar->bind(this, QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
    bar->bind(this, QStringLiteral("Instructions"), [this] { return _Instructions_Action(); });
}

// These accessors look each item up by name in the shared bar, so all windows reach the same
// QAction objects.
QAction* Window1::FileMenu() const {
    return MenuBar1::shared()->item(QStringLiteral("FileMenu"));
}
QAction* Window1::FilePreferences() const {
    return MenuBar1::shared()->item(QStringLiteral("FilePreferences"));
}
QAction* Window1::FileLoadAllSettings() const {
    return MenuBar1::shared()->item(QStringLiteral("FileLoadAllSettings"));
}
QAction* Window1::FileSaveAllSettings() const {
    return MenuBar1::shared()->item(QStringLiteral("FileSaveAllSettings"));
}
QAction* Window1::UntitledMenu6() const {
    return MenuBar1::shared()->item(QStringLiteral("UntitledMenu6"));
}
QAction* Window1::FileQuit() const {
    return MenuBar1::shared()->item(QStringLiteral("FileQuit"));
}
QAction* Window1::EditMenu() const {
    return MenuBar1::shared()->item(QStringLiteral("EditMenu"));
}
QAction* Window1::EditCopy() const {
    return MenuBar1::shared()->item(QStringLiteral("EditCopy"));
}
QAction* Window1::EditPaste() const {
    return MenuBar1::shared()->item(QStringLiteral("EditPaste"));
}
QAction* Window1::HelpMenu() const {
    return MenuBar1::shared()->item(QStringLiteral("HelpMenu"));
}
QAction* Window1::Instructions() const {
    return MenuBar1::shared()->item(QStringLiteral("Instructions"));
}
QAction* Window1::AppleAbout() const {
    return MenuBar1::shared()->item(QStringLiteral("AppleAbout"));
}

// Only the value 1 reads as On. 0, 2 or any other value reads as Off.
QString Window1::autoSaveStatus(qint64 saveallsettings) {
    return saveallsettings == 1 ? QStringLiteral("Auto-Save All Settings Upon Start: On")
                                : QStringLiteral("Auto-Save All Settings Upon Start: Off");
}

void Window1::Event_Open() {
    using namespace variables;
    // The settings are loaded first so that the status text and the sound reload below see the
    // loaded values.
    setupdefaults();
    // Centred by its content, as every window is: the menu bar above it does
    // not count.
    platform::centreOnMainScreen(this, centralWidget()->size());
    PushButton6_->setCaptionOffset(0);
    PushButton6_->setIconOffset(7);
    StaticText10_->setText(autoSaveStatus(saveallsettings));

    // Reload the custom alert sounds. A stored path that leads nowhere at
    // all switches both sounds back to the built-in one, with a message; a
    // file that is merely gone does so quietly for its own sound.
    auto reload = [](qint64& setting, const QString& text, platform::SoundRef& sound) {
        // Only NoItem counts as failure here; Missing and Present both return true.
        return settingsfile::reloadSound(setting, text, sound) != settingsfile::SoundFile::NoItem;
    };
    // The || stops early: when the first path gives NoItem, the second sound is not reloaded at
    // all. Both choices are then set to 0 and one message is shown.
    if (!reload(audiosetting, sndabs, tune) || !reload(audiosetting2, sndabs2, tune2)) {
        audiosetting = 0;
        audiosetting2 = 0;
        Module1::ShowMessageBox(QStringLiteral("Your custom audio file could not be found"), 2);
    }
}

void Window1::Event_Close() {
    // Closing the setup window ends the program.
    Module1::AppQuit();
}

void Window1::Event_Activate() {
    if (menuBar()) menuBar()->setVisible(true);
}

void Window1::changeEvent(QEvent* e) {
    // Only gaining activation runs Event_Activate. The base class still handles every change
    // event.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QMainWindow::changeEvent(e);
}

void Window1::selectRow(int row) {
    // The pop-up's change handler is what then sets the level length.
    ctl::setIndex(popupMenu1_, row);
}

void Window1::popupMenu1_Change() {
    // A row that gives 0 or less leaves mins unchanged.
    const int m = minutes::forRow(popupMenu1_->currentIndex());
    if (m > 0) variables::mins = m;
}

void Window1::PushButton1_Action() {
    windows::openSchedule();
}
void Window1::PushButton2_Action() {
    windows::openPlayers();
}
void Window1::PushButton3_Action() {
    windows::openAudio();
}
void Window1::PushButton4_Action() {
    windows::openBreaks();
}
void Window1::PushButton5_Action() {
    windows::openAppearance();
}
void Window1::PushButton6_Action() {
    windows::openWorksheet();
}

void Window1::start_Action() {
    using namespace variables;
    // The auto-save file must be complete before the tournament counts as
    // running: a failed save leaves everything as it was.
    if (saveallsettings == 1) {
        // Only WriteError is caught here; any other exception from savedefaults leaves this method
        // with nothing changed.
        try {
            savedefaults();
        } catch (const settingsfile::WriteError& e) {
            // A room waiting for its clock must learn how to go on without
            // the file.
            App::Event_UnhandledException(
                e.message() +
                QStringLiteral(" A tournament can start without saving its settings: turn off "
                               "\"Save All Settings When Tournament Starts\" in the window "
                               "\"Kestrova Prefs\" (File menu, \"Preferences...\"), then "
                               "press \"Start Tournament\" again."));
            return;
        }
    }
    // Nothing is marked as started until the save above has succeeded or was not asked for.
    gameon = true;
    startingplayers = nplayers;
    windows::startClock();
    // The window is hidden before its backing store is shrunk to 1 by 1.
    hide();
    // Hidden for the whole tournament: its buffer is given back, and made
    // anew at the window's size when it shows again.
    if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
    // The prize pool and chip totals are recorded after the clock starts and the window is hidden.
    startingprizepool = ntotalprize;
    startingchips = ntotalchips;
}

bool Window1::_FileLoadAllSettings_Action() {
    const QString path = platform::current().openFile(FileTypes::VantoroVantoro()->filter());
    // An empty path means the dialog was cancelled, and nothing is read.
    if (path.isEmpty()) return false;
    ReadSettings(path);
    return false;
}

bool Window1::_FileSaveAllSettings_Action() {
    const QString path = platform::current().saveFile(QStringLiteral("saved"),
                                                      FileTypes::VantoroVantoro()->filter());
    if (path.isEmpty()) return false;
    try {
        SaveSettings(path);
    } catch (const settingsfile::WriteError& e) {
        // The writer's message is shown through the program's error handler, and the settings in
        // memory stay as they are.
        App::Event_UnhandledException(e.message());
    }
    return false;
}

bool Window1::_AppleAbout_Action() {
    windows::openAbout();
    return false;
}

bool Window1::_FilePreferences_Action() {
    windows::openPreferences();
    return false;
}

bool Window1::_FileQuit_Action() {
    platform::requestQuit();
    return false;
}

bool Window1::_Instructions_Action() {
    windows::openInstructions();
    return false;
}

void Window1::setupdefaults() {
    // atLaunch is true only on the first call. Later calls to Event_Open find launched_ already
    // set.
    const bool atLaunch = !launched_;
    launched_ = true;
    try {
        const QString file = defaults::autoSaveFile();
        // With no auto-save file name, the settings stay exactly as they are.
        if (file.isEmpty()) return;
        const QFileInfo info(file);
        // exists() is false for a link whose target is gone, so isSymLink sends such a link to the
        // reader; it then fails and shows the message instead of counting as no file.
        if (info.exists() || info.isSymLink()) {
            QString reason;
            // CannotOpen and Refused both fall through to the message; only Read returns quietly.
            if (readGuarded(
                    file, [this](int row) { selectRow(row); }, settingsfile::Source::AutoSave,
                    &reason) == settingsfile::FileRead::Read)
                return;
            // A damaged auto-save file would leave the clock blank and
            // auto-save off, so it would never be mended: at launch the
            // built-in settings take its place, auto-save among them, and the
            // next start of a tournament writes a good file. At the end of a
            // tournament the settings it ran with are better than those.
            QString text =
                QStringLiteral("Invalid Settings File. The saved settings in \"%1\" could not be "
                               "read, so %2.")
                    .arg(QDir::toNativeSeparators(file),
                         atLaunch ? QStringLiteral("the built-in settings are used")
                                  : QStringLiteral("the settings of the tournament just ended "
                                                   "are kept"));
            // The reader's reason, when it gave one, follows the general text.
            if (!reason.isEmpty()) text += QLatin1Char(' ') + reason;
            if (atLaunch) defaults::setBuiltin([this](int row) { selectRow(row); });
            Module1::ShowMessageBox(text, 2);
            return;
        }
        // With no file at all, the built-in settings are applied without a message, whether at
        // launch or on a later call.
        defaults::setBuiltin([this](int row) { selectRow(row); });
    } catch (...) {
        // Whatever goes wrong here is dropped: the settings keep what they had.
    }
}

void Window1::savedefaults() {
    // An empty folder is thrown as WriteError, so start_Action shows it like any other failed
    // write.
    const QString folder = defaults::dataFolder();
    if (folder.isEmpty())
        throw settingsfile::WriteError(QStringLiteral(
            "The settings could not be saved: there is no folder for application data."));
    QDir().mkpath(folder); // a failure shows as the writer's error below
    SaveSettings(defaults::autoSaveFile());
}

void Window1::SaveSettings(const QString& path) {
    // The pop-up is copied into mins first so that the written file holds the level length the
    // pop-up shows.
    const int m = minutes::forRow(popupMenu1_->currentIndex());
    if (m > 0) variables::mins = m;
    settingsfile::write(path);
}

void Window1::ReadSettings(const QString& path) {
    QString reason;
    // A file read as Read or CannotOpen returns without any message; only Refused is reported.
    if (readGuarded(
            path, [this](int row) { selectRow(row); }, settingsfile::Source::Document, &reason) !=
        settingsfile::FileRead::Refused)
        return;
    // Without a reason, the message gives only the generic text. With a reason, the path and the
    // reason are shown.
    if (reason.isEmpty())
        Module1::ShowMessageBox(QStringLiteral("Invalid Settings File. "), 2);
    else
        showTooLong(path, reason);
}

void Window1::doubleclick(const QString& path) {
    QFile f(path);
    // Any result other than Yes, including a file that is too large or not an ordinary file, gets
    // the same generic message.
    if (settingsfile::openForReading(f) != platform::Opened::Yes) {
        platform::Message m;
        m.text = QStringLiteral("Error opening file.");
        platform::current().message(m);
        return;
    }
    QString reason;
    // This read is not wrapped in readGuarded, so an exception from readDesktop reaches the
    // caller.
    if (!settingsfile::readDesktop(
            f, [this](int row) { selectRow(row); }, &reason)) {
        showTooLong(path, reason);
        return;
    }
    // The sounds are reloaded only after a read that succeeded, quietly, and unlike Event_Open
    // they never show a message.
    settingsfile::reloadCustomSounds();
}
