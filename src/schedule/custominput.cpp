/*
 * Edits a blind and ante schedule of 26 levels, with a small, big and ante field per level. The
 * schedule is stored in variables only when OK finds every level acceptable; Cancel and any other
 * close drop the edits, and Event_Open reloads the stored values on each open. The kRows, kHeaders
 * and Block tables give every field and label its fixed place, with levels 1 to 13 on the left and
 * 14 to 26 on the right. Typing a small blind rewrites that level's big blind. The group box below
 * offers presets and an auto fill that build whole columns from first values. A layout puts the
 * window's own menu bar above a fixed-size content widget.
 */
#include "schedule/custominput.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/num.h"
#include "app/windows.h"
#include "platform/ctl.h"
#include "platform/formkit.h"
#include "platform/littlearrows.h"
#include "platform/modetimer.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "schedule/schedulecalc.h"
#include "state/variables.h"
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where each level's row stands: its label and the tops of its three fields.
// The tops are not a strict series; some fields sit a pixel or two higher.
struct Row {
    // This is the number in the label's object name, StaticText<n>, which createLabel matches; it
    // is not the level.
    int label; // StaticText number of the row label
    int labelWidth;
    int top; // of the label
    int smallTop, bigTop, anteTop;
};
// Indexed by level, so entry 0 is an unused placeholder and levels 1 to 26 need no offset. The
// right block's tops start again at 29 with level 14.
constexpr std::array<Row, 27> kRows{{
    {0, 0, 0, 0, 0, 0},           {1, 24, 29, 29, 29, 29},      {4, 24, 58, 58, 58, 58},
    {5, 24, 88, 88, 88, 88},      {6, 24, 118, 118, 118, 118},  {7, 24, 148, 148, 148, 148},
    {16, 34, 178, 177, 178, 178}, {8, 24, 208, 207, 208, 208},  {9, 24, 238, 237, 237, 237},
    {10, 24, 268, 267, 267, 267}, {11, 34, 298, 296, 297, 297}, {12, 34, 328, 326, 327, 327},
    {13, 34, 358, 356, 357, 357}, {14, 34, 388, 386, 387, 387}, {15, 34, 29, 29, 29, 29},
    {19, 34, 58, 58, 58, 58},     {20, 34, 88, 88, 88, 88},     {21, 34, 118, 118, 118, 118},
    {22, 34, 148, 148, 148, 148}, {23, 34, 178, 177, 177, 178}, {24, 34, 208, 207, 207, 208},
    {25, 34, 238, 237, 237, 237}, {26, 34, 268, 267, 267, 267}, {27, 34, 298, 296, 296, 297},
    {28, 34, 328, 326, 326, 327}, {29, 34, 358, 356, 356, 357}, {30, 34, 388, 386, 386, 387},
}};

// Left edges of the two blocks: levels 1 to 13 and 14 to 26.
struct Block {
    int label, small, big, ante;
};
constexpr Block kLeftBlock{17, 58, 156, 257};
constexpr Block kRightBlock{374, 416, 512, 606};
// Level 13 is the last on the left: level 14 takes its label at x 374 and its fields at 416, 512
// and 606.
const Block& blockOf(int level) {
    return level <= 13 ? kLeftBlock : kRightBlock;
}

// Numbers ending in 11, 12 or 13 take th whatever their last digit is: 12 gives 12th, 22 gives
// 22nd, 23 gives 23rd.
QString ordinal(int n) {
    const int last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 13;
    const char* suffix = teen        ? "th"
                         : last == 1 ? "st"
                         : last == 2 ? "nd"
                         : last == 3 ? "rd"
                                     : "th";
    return QString::number(n) + QLatin1String(suffix);
}

// The six column headers: StaticText number, text and left edge (top 8).
struct Header {
    int number;
    const char* text;
    int left;
};
// Six of the 32 numbers that CreateControls passes to createLabel; every other number is a row
// label from kRows.
constexpr std::array<Header, 6> kHeaders{{
    {2, "Small", 51},
    {3, "Big", 147},
    {31, "Ante", 248},
    {17, "Small", 403},
    {18, "Big", 504},
    {32, "Ante", 597},
}};

} // namespace

custominput::custominput() {
    Layout();
    CreateControls();
}

void custominput::Layout() {
    form::modalDialog(this, "custominput", QStringLiteral("Tournament Blind And Ante Schedule"));

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The bar stands above the content, which keeps its own fixed size; the
    // window follows when the bar is hidden.
    box->setSizeConstraint(QLayout::SetFixedSize);
    bar_ = MenuBar1::shared()->buildBar(this);
    box->setMenuBar(bar_);
    menuBarFlag.attach(bar_);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    content_->setFixedSize(kWidth, kHeight);
    box->addWidget(content_);
}

// GroupBox1_ must already have its geometry, since the mapping subtracts its position within the
// content. With the box at (25, 430), inBox(257, 531, ...) lands at (232, 101) inside it.
QRect custominput::inBox(int left, int top, int width, int height) const {
    // The group box's controls are laid out in the content's coordinates.
    return QRect(GroupBox1_->mapFrom(content_, QPoint(left, top)), QSize(width, height));
}

// Builds the level's small, big and ante fields in that order, each starting at "1". Each is
// stored in smalls_, bigs_ or antes_ at the level's index, and its text changes call that column's
// handler with the field itself.
void custominput::createLevel(int level) {
    const Block& b = blockOf(level);
    const Row& r = kRows[size_t(level)];
    struct FieldPlace {
        FieldSet* set;
        const char* name;
        int left, top;
        void (custominput::*handler)(LevelField*);
    };
    const FieldPlace places[] = {
        {&smalls_, "small", b.small, r.smallTop, &custominput::small_TextChange},
        {&bigs_, "big", b.big, r.bigTop, &custominput::big_TextChange},
        {&antes_, "ante", b.ante, r.anteTop, &custominput::ante_TextChange},
    };
    for (const FieldPlace& s : places) {
        auto* f = new LevelField(level, content_);
        (*s.set)[size_t(level)] = f;
        form::asField(f, s.name, {s.left, s.top, 80, 22}, QStringLiteral("1"));
        // Copied out of the loop entry so that the lambda holds the member pointer itself, not a
        // reference into the places array that ends with this call.
        const auto handler = s.handler;
        ctl::onText(f, [this, f, handler] { (this->*handler)(f); });
    }
}

// Every number from 1 to 32 matches exactly one header or one row label, so each call creates one
// bold label; headers are centred and row labels keep the default alignment. For example, 16 is no
// header, matches level 6 and gives "6th" at (17, 178), 34 wide.
void custominput::createLabel(int number) {
    const QByteArray name = QByteArrayLiteral("StaticText") + QByteArray::number(number);
    form::Caption c;
    c.bold = true;
    for (const Header& h : kHeaders) {
        if (h.number != number) continue;
        c.align = Qt::AlignCenter;
        form::label(content_, name.constData(), {h.left, 8, 100, 20}, QLatin1String(h.text), c);
        return;
    }
    for (int level = 1; level <= 26; ++level) {
        const Row& r = kRows[size_t(level)];
        if (r.label != number) continue;
        form::label(content_, name.constData(), {blockOf(level).label, r.top, r.labelWidth, 20},
                    ordinal(level), c);
        return;
    }
}

void custominput::CreateControls() {
    // The order of creation is the order of Tab.
    for (int level = 1; level <= 26; ++level)
        createLevel(level);

    PushButton1_ = form::button(content_, "PushButton1", {614, 546, 69, 22}, QStringLiteral("OK"));
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    for (int n = 1; n <= 32; ++n)
        createLabel(n);

    Separator1_ = form::separator(content_, "Separator1", {20, 420, 666, 4});

    GroupBox1_ = new QGroupBox(QStringLiteral("Optional Auto Fill Pre-Sets"), content_);
    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1_->setFont(form::pixelFont(12));
    GroupBox1_->setGeometry(25, 430, 451, 138);

    StaticText35_ = form::label(GroupBox1_, "StaticText35", inBox(257, 531, 117, 20),
                                QStringLiteral("Antes Start at Level:"));
    form::Caption bold;
    bold.bold = true;
    antestart_ =
        form::label(GroupBox1_, "antestart", inBox(399, 530, 60, 21), schedule::kNoAntes, bold);

    LittleArrows1_ = new platform::LittleArrows(GroupBox1_);
    form::place(LittleArrows1_, "LittleArrows1", inBox(379, 530, 13, 23));
    connect(LittleArrows1_, &platform::LittleArrows::Up, this, [this] { LittleArrows1_Up(); });
    connect(LittleArrows1_, &platform::LittleArrows::Down, this, [this] { LittleArrows1_Down(); });

    PushButton2_ = form::button(GroupBox1_, "PushButton2", inBox(124, 530, 103, 22),
                                QStringLiteral("Auto Fill Now"));
    PushButton2_->setFont(QApplication::font());
    connect(PushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    PopupMenu1_ = new QComboBox(GroupBox1_);
    form::place(PopupMenu1_, "PopupMenu1", inBox(126, 455, 333, 21));
    PopupMenu1_->setFont(QApplication::font());
    PopupMenu1_->addItems(schedule::presetRows());
    PopupMenu1_->setCurrentIndex(0);
    ctl::onIndex(PopupMenu1_, [this] { PopupMenu1_Change(); });

    fsb_ = form::field(GroupBox1_, "fsb", inBox(173, 504, 42, 20));
    StaticText33_ = form::label(GroupBox1_, "StaticText33", inBox(124, 505, 49, 19),
                                QStringLiteral("1st  SB:"));
    ssb_ = form::field(GroupBox1_, "ssb", inBox(268, 504, 42, 20));
    StaticText34_ =
        form::label(GroupBox1_, "StaticText34", inBox(222, 505, 45, 19), QStringLiteral("1st BB:"));

    // Index 0 is the standard structure and starts checked; index 1 is the custom one. Both carry
    // the object name RadioButton1 and are told apart by Index.
    for (int i = 0; i <= 1; ++i) {
        auto* r = new StructureButton(i, GroupBox1_);
        radio_[size_t(i)] = r;
        form::place(r, "RadioButton1", inBox(33, i == 0 ? 456 : 517, 21, 20));
        r->setChecked(i == 0);
        connect(r, &QRadioButton::clicked, this, [this, r] { RadioButton1_Action(r); });
    }

    Separator2_ = form::separator(GroupBox1_, "Separator2", inBox(42, 492, 417, 10));
    saa_ = form::field(GroupBox1_, "saa", inBox(404, 504, 42, 20), QStringLiteral("25"));

    StaticText36_ = form::label(GroupBox1_, "StaticText36", inBox(317, 505, 87, 19),
                                QStringLiteral("Starting Ante:"));
    form::label(GroupBox1_, "StaticText38", inBox(58, 511, 64, 36),
                QStringLiteral("Custom\nStructure"));
    form::label(GroupBox1_, "StaticText37", inBox(58, 451, 64, 37),
                QStringLiteral("Standard\nStructure"));

    PushButton3_ =
        form::button(content_, "PushButton3", {534, 546, 69, 22}, QStringLiteral("Cancel"));
    connect(PushButton3_, &QPushButton::clicked, this, [this] { PushButton3_Action(); });

    // They start disabled to match the standard button, which starts checked.
    for (QWidget* w : customControls())
        w->setEnabled(false);

    // Puts the menu bar in place once more just after the window opens.
    Timer1_ = new platform::ModeTimer(10, 1, this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1_, &platform::ModeTimer::Action, this, [this] { Timer1_Action(); });
}

QList<QWidget*> custominput::customControls() const {
    return {StaticText33_, fsb_,         StaticText34_, ssb_,           StaticText36_,
            saa_,          PushButton2_, StaticText35_, LittleArrows1_, antestart_};
}

void custominput::Event_Open() {
    windows::placeSettingWindow(this, menuBarFlag, QSize(kWidth, kHeight));

    for (int i = 1; i <= 26; ++i) {
        const size_t k = size_t(i);
        // Ten digits as the mask allows, and commas, which the fields' own
        // check takes out again: a pasted "1,500" becomes 1500.
        form::digitsOnly(small(i), 10);
        form::digitsOnly(big(i), 10);
        form::digitsOnly(ante(i), 10);
        ctl::setText(small(i), App::bignums(variables::smallblind[k]));
        ctl::setText(big(i), App::bignums(variables::bigblind[k]));
        ctl::setText(ante(i), App::bignums(variables::currentante[k]));
    }
}

// Commas are taken out first by writing the cleaned text back. An empty field passes here and is
// left to OK's check; any other text that is not a number shows the column's message and stays in
// the field.
void custominput::checkField(LevelField* f, schedule::Column column) {
    if (f->text().contains(QLatin1Char(','))) ctl::setText(f, schedule::withoutCommas(f->text()));
    const QString t = f->text();
    if (!t.isEmpty() && !num::isNumber(t))
        Module1::ShowMessageBox(schedule::fieldMessage(column), 0);
}

// Only the level's own small field counts. The check runs before the copy, so the big blind is
// built from the text without commas; every change of a small blind overwrites its level's big
// blind.
void custominput::small_TextChange(LevelField* me) {
    QLineEdit* f = small(me->Index);
    if (f != me) return;
    checkField(me, schedule::Column::Small);
    ctl::setText(big(me->Index), App::bignums(schedule::doubled(me->text())));
}

void custominput::big_TextChange(LevelField* me) {
    if (big(me->Index) == me) checkField(me, schedule::Column::Big);
}

void custominput::ante_TextChange(LevelField* me) {
    if (ante(me->Index) == me) checkField(me, schedule::Column::Ante);
}

// All 26 levels are read and checked before anything is stored. Any failing level shows
// schedule::okRefusal built from the failing levels, stores nothing and keeps the window open.
void custominput::PushButton1_Action() {
    schedule::LevelTexts s, b, a;
    for (int i = 1; i <= 26; ++i) {
        const size_t k = size_t(i);
        s[k] = small(i)->text();
        b[k] = big(i)->text();
        a[k] = ante(i)->text();
    }
    const QString failing = schedule::failingLevels(s, b, a);
    if (!failing.isEmpty()) {
        Module1::ShowMessageBox(schedule::okRefusal(failing), 0);
        return;
    }
    for (int i = 1; i <= 26; ++i) {
        const size_t k = size_t(i);
        variables::smallblind[k] = num::intVal(s[k]);
        variables::bigblind[k] = num::intVal(b[k]);
        variables::currentante[k] = num::intVal(a[k]);
    }
    close();
}

// Nothing is stored; the next Event_Open loads the stored schedule again.
void custominput::PushButton3_Action() {
    close();
}

void custominput::LittleArrows1_Up() {
    antestart_->setText(schedule::antesStartUp(antestart_->text()));
    antestart_->repaint();
}

void custominput::LittleArrows1_Down() {
    antestart_->setText(schedule::antesStartDown(antestart_->text()));
    antestart_->repaint();
}

void custominput::PushButton2_Action() {
    if (!schedule::autoFillAccepts(fsb_->text(), ssb_->text())) {
        Module1::ShowMessageBox(schedule::kAutoFillRefusal, 0);
        return;
    }
    ctl::setText(small(1), fsb_->text());
    ctl::setText(big(1), ssb_->text());
    // Each level doubles the cleaned text that the level before it was left
    // with, so the ratio of the first two blinds holds throughout.
    for (int j = 2; j <= 26; ++j) {
        ctl::setText(small(j), App::bignums(schedule::doubled(small(j - 1)->text())));
        ctl::setText(big(j), App::bignums(schedule::doubled(big(j - 1)->text())));
    }
    // All antes start at "0", so with kNoAntes, or a start level outside 1 to 26, every ante stays
    // 0.
    for (int i = 1; i <= 26; ++i)
        ctl::setText(ante(i), QStringLiteral("0"));
    if (antestart_->text() == schedule::kNoAntes) return;
    const qint64 s = num::intVal(antestart_->text());
    if (s < 1 || s > 26) return;
    // The starting ante goes to level s, and each later level doubles the one before; with a start
    // of 5, levels 1 to 4 keep 0. The range check above keeps ante(s) within the 26 fields
    // whatever the label reads.
    ctl::setText(ante(s), saa_->text());
    for (qint64 i = s + 1; i <= 26; ++i)
        ctl::setText(ante(i), App::bignums(schedule::doubled(ante(i - 1)->text())));
}

// Row 4 first sets levels 1 and 2 to 25 and doubles the smalls onward. Any preset lists then
// overwrite as many levels as they hold, at most 26. Rows 1 and 2 keep the preset antes and rows 3
// and 4 end with every ante at 0. Every other row ends with each ante at schedule::tenth of its
// level's big blind.
void custominput::PopupMenu1_Change() {
    const int row = PopupMenu1_->currentIndex();
    // Index -1 means no row is chosen, as in an empty list; nothing changes.
    if (row < 0) return;
    if (row == 4) {
        ctl::setText(small(1), QStringLiteral("25"));
        ctl::setText(big(1), QStringLiteral("25"));
        ctl::setText(small(2), QStringLiteral("25"));
        for (int k = 3; k <= 26; ++k)
            ctl::setText(small(k), App::bignums(schedule::doubled(small(k - 1)->text())));
    }
    const QStringList smalls = schedule::presetSmallBlinds(row);
    for (int i = 1; i <= smalls.size() && i <= 26; ++i)
        ctl::setText(small(i), smalls[i - 1]);
    const QStringList antes = schedule::presetAntes(row);
    for (int i = 1; i <= antes.size() && i <= 26; ++i)
        ctl::setText(ante(i), antes[i - 1]);
    if (row == 1 || row == 2) return;
    for (int k = 1; k <= 26; ++k)
        ctl::setText(ante(k), App::bignums(schedule::tenth(big(k)->text())));
    if (row == 3 || row == 4)
        for (int k = 1; k <= 26; ++k)
            ctl::setText(ante(k), QStringLiteral("0"));
}

// Standard enables the preset list and disables the ten custom controls, and custom does the
// reverse, so only one way of filling is open at a time.
void custominput::RadioButton1_Action(StructureButton* me) {
    const bool custom = me->Index != 0;
    PopupMenu1_->setEnabled(!custom);
    for (QWidget* w : customControls())
        w->setEnabled(custom);
}

void custominput::Timer1_Action() {
    // Hands the window its own bar again; its visibility stays as it was.
    if (QLayout* l = layout()) l->setMenuBar(l->menuBar());
}
