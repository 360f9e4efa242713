#include "appearance/audio.h"
#include "app/builtin.h"
#include "app/windows.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "state/variables.h"
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QTextOption>

namespace {

QFont uiFont(int px) {
    QFont f = form::pixelFont(px);
    f.setFamily(QStringLiteral("Liberation Sans"));
    return f;
}

// The four values of one alert. The two groups of the window are twins that
// differ only in which alert they edit.
struct Alert {
    qint64& code;
    bool& testFlag;
    platform::SoundRef& sound;
    QString& path;
};

Alert levelAlert() {
    using namespace variables;
    return {audiosetting, playaudio, tune, sndabs};
}

Alert breakAlert() {
    using namespace variables;
    return {audiosetting2, playaudio2, tune2, sndabs2};
}

void select(Alert a, qint64 index, QPushButton* choose) {
    choose->setEnabled(false);
    switch (index) {
    case 0:
        a.testFlag = true;
        a.sound = builtin::_x_gong();
        a.code = 0;
        break;
    case 1:
        a.testFlag = false;
        a.code = 1;
        break;
    case 2:
        a.code = 2;
        a.testFlag = true;
        choose->setEnabled(true);
        break;
    default:
        break;
    }
}

// Returns false when the dialog was cancelled or the file is not a sound;
// the caller then goes back to the built-in sound.
bool chooseFile(Alert a, QLabel* label) {
    const QString picked = platform::current().openFile(platform::FileFilter{});
    if (picked.isEmpty()) return false;
    platform::SoundRef sound = platform::loadCustomSound(picked);
    if (!sound) return false;
    a.sound = std::move(sound);
    a.testFlag = true;
    a.path = QDir::toNativeSeparators(picked);
    label->setToolTip(a.path);
    label->setText(a.path);
    return true;
}

void testAlert(Alert a) {
    if (a.sound && a.testFlag) a.sound->play();
}

// Selects the member for a stored code. Qt's radio signals run the handler
// only when the selection changes; the form already selects member 0, so
// code 0 runs it here, and a fresh install's test button plays the gong. A
// code with no member selects nothing and runs nothing.
template <class Member, class Handler>
void selectStored(const std::array<Member*, 3>& set, QButtonGroup* group, qint64 code,
                  Handler handler) {
    if (code < 0 || code > 2) {
        group->setExclusive(false);
        for (Member* m : set)
            m->setChecked(false);
        group->setExclusive(true);
        return;
    }
    Member* m = set[size_t(code)];
    if (m->isChecked())
        handler(m);
    else
        m->setChecked(true);
}

} // namespace

void audio::PathLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    QTextOption o(Qt::AlignLeft | Qt::AlignTop);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p.drawText(QRectF(contentsRect()), text(), o);
}

audio::audio() {
    Layout();
    CreateControls();
}

void audio::Layout() {
    setObjectName(QStringLiteral("audio"));
    setWindowTitle(QStringLiteral("Audio Alerts"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    setFixedSize(kWidth, kHeight);
}

void audio::CreateControls() {
    _CreateControls0();
}

void audio::_CreateControls0() {
    const QFont normal = uiFont(12);

    auto groupBox = [&](const char* name, const QString& title, QRect r) {
        auto* g = new QGroupBox(title, this);
        form::place(g, name, r);
        g->setFont(normal);
        return g;
    };
    // Positions inside a group box are given in window coordinates.
    auto inside = [](QGroupBox* g, QRect r) { return r.translated(-g->pos()); };
    auto button = [&](QWidget* parent, const char* name, const QString& caption, QRect r) {
        auto* b = new QPushButton(caption, parent);
        form::place(b, name, r);
        b->setFont(normal);
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    auto pathLabel = [&](QGroupBox* g, const char* name, QRect r) {
        auto* l = new PathLabel(QStringLiteral(" "), g);
        form::place(l, name, inside(g, r));
        l->setFont(uiFont(9));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    const QString captions[3] = {QStringLiteral("Use Built In Sound"), QStringLiteral("None"),
                                 QStringLiteral("Custom")};

    GroupBox1_ = groupBox("GroupBox1", QStringLiteral("Blind Increase Notification Alert:"),
                          QRect(20, 14, 276, 165));
    group1_ = new QButtonGroup(this);
    const QRect radios1[3] = {QRect(48, 44, 138, 20), QRect(48, 69, 53, 20), QRect(48, 94, 70, 20)};
    for (int i = 0; i < 3; ++i) {
        auto* r = new RadioButton1(i, GroupBox1_);
        form::place(r, "RadioButton1", inside(GroupBox1_, radios1[i]));
        r->setText(captions[i]);
        r->setFont(normal);
        group1_->addButton(r, i);
        RadioButton1_[size_t(i)] = r;
    }
    RadioButton1_[0]->setChecked(true);
    choose_ = button(GroupBox1_, "choose", QStringLiteral("Choose Sound..."),
                     inside(GroupBox1_, QRect(132, 91, 129, 22)));
    choose_->setEnabled(false);
    dirtext_ = pathLabel(GroupBox1_, "dirtext", QRect(27, 123, 261, 50));

    GroupBox2_ = groupBox("GroupBox2", QStringLiteral("Break Alert and Two Minute Break Warning:"),
                          QRect(20, 191, 276, 161));
    group2_ = new QButtonGroup(this);
    const QRect radios2[3] = {QRect(48, 221, 130, 20), QRect(48, 246, 130, 20),
                              QRect(48, 271, 79, 20)};
    for (int i = 0; i < 3; ++i) {
        auto* r = new RadioButton2(i, GroupBox2_);
        form::place(r, "RadioButton2", inside(GroupBox2_, radios2[i]));
        r->setText(captions[i]);
        r->setFont(normal);
        group2_->addButton(r, i);
        RadioButton2_[size_t(i)] = r;
    }
    RadioButton2_[0]->setChecked(true);
    choose2_ = button(GroupBox2_, "choose2", QStringLiteral("Choose Sound..."),
                      inside(GroupBox2_, QRect(130, 270, 131, 22)));
    choose2_->setEnabled(false);
    dirtext2_ = pathLabel(GroupBox2_, "dirtext2", QRect(25, 298, 266, 50));

    test_ = button(this, "test", QStringLiteral("Test Blind Audio"), QRect(20, 364, 129, 22));
    test2_ = button(this, "test2", QStringLiteral("Test Break Audio"), QRect(20, 394, 129, 22));
    done_ = button(this, "done", QStringLiteral("OK"), QRect(227, 394, 69, 22));

    // Bound after the form's own selections, which run no handler. A radio
    // selected by the user or from code reports here exactly when the
    // group's selection changes.
    for (RadioButton1* r : RadioButton1_)
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on) RadioButton1_Action(r);
        });
    for (RadioButton2* r : RadioButton2_)
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on) RadioButton2_Action(r);
        });
    connect(choose_, &QPushButton::clicked, this, [this] { choose_Action(); });
    connect(choose2_, &QPushButton::clicked, this, [this] { choose2_Action(); });
    connect(test_, &QPushButton::clicked, this, [this] { test_Action(); });
    connect(test2_, &QPushButton::clicked, this, [this] { test2_Action(); });
    connect(done_, &QPushButton::clicked, this, [this] { done_Action(); });
}

audio::RadioButton2* audio::radioButton2(qint64 index) const {
    return index >= 0 && index <= 2 ? RadioButton2_[size_t(index)] : nullptr;
}

audio::RadioButton1* audio::radioButton1(qint64 index) const {
    return index >= 0 && index <= 2 ? RadioButton1_[size_t(index)] : nullptr;
}

void audio::RadioButton2_Action(RadioButton2* member) {
    select(breakAlert(), member->Index, choose2_);
}

void audio::choose2_Action() {
    if (chooseFile(breakAlert(), dirtext2_)) return;
    RadioButton2_[0]->setChecked(true);
    dirtext2_->setText(QString());
}

void audio::RadioButton1_Action(RadioButton1* member) {
    select(levelAlert(), member->Index, choose_);
}

void audio::choose_Action() {
    if (chooseFile(levelAlert(), dirtext_)) return;
    RadioButton1_[0]->setChecked(true);
    dirtext_->setText(QString());
}

void audio::test_Action() {
    testAlert(levelAlert());
}

void audio::done_Action() {
    close();
}

void audio::test2_Action() {
    testAlert(breakAlert());
}

void audio::Event_Open() {
    using namespace variables;
    windows::placeSettingWindow(this, menuBarFlag);

    selectStored(RadioButton1_, group1_, audiosetting,
                 [this](RadioButton1* m) { RadioButton1_Action(m); });
    if (!RadioButton1_[2]->isChecked()) choose_->setEnabled(false);
    if (audiosetting == 2) dirtext_->setText(sndabs);

    selectStored(RadioButton2_, group2_, audiosetting2,
                 [this](RadioButton2* m) { RadioButton2_Action(m); });
    if (!RadioButton2_[2]->isChecked()) choose2_->setEnabled(false);
    if (audiosetting2 == 2) dirtext2_->setText(sndabs2);
}
