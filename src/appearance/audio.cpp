#include "appearance/audio.h"
#include "app/builtin.h"
#include "app/windows.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "state/variables.h"
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>
#include <tuple>
#include <type_traits>

namespace {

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

// A chosen file that has gone since, or whose name now belongs to something
// that is no file (a FIFO), plays the built-in sound, as the clock does.
void testAlert(Alert a) {
    if (a.testFlag) platform::playOr(a.sound, builtin::_x_gong);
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

bool audio::PathLabel::event(QEvent* e) {
    // Qt takes a tooltip that looks like markup for markup; handed over as
    // markup that spells the path out, it shows the path's every character.
    if (e->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                           Qt::convertFromPlainText(toolTip(), Qt::WhiteSpacePre), this, QRect(),
                           toolTipDuration());
        return true;
    }
    return QLabel::event(e);
}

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
    form::modalDialog(this, "audio", QStringLiteral("Audio Alerts"));
    setFixedSize(kWidth, kHeight);
}

void audio::CreateControls() {
    const QFont normal = form::pixelFont(12);

    auto groupBox = [&](const char* name, const QString& title, QRect r) {
        auto* g = new QGroupBox(title, this);
        form::place(g, name, r);
        g->setFont(normal);
        return g;
    };
    const QString captions[3] = {QStringLiteral("Use Built In Sound"), QStringLiteral("None"),
                                 QStringLiteral("Custom")};
    // Positions inside a group box are given in window coordinates.
    auto inside = [](QGroupBox* g, QRect r) { return r.translated(-g->pos()); };
    auto pathLabel = [&](QGroupBox* g, const char* name, QRect r) {
        auto* l = new PathLabel(QStringLiteral(" "), g);
        form::place(l, name, inside(g, r));
        l->setFont(form::pixelFont(9));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setTextFormat(Qt::PlainText);
        return l;
    };

    // The two groups are twins: three choices, the first of them selected,
    // the button that picks a file and the file's path.
    auto alert = [&](QGroupBox* g, auto& set, const char* setName,
                     const std::array<QRect, 3>& rects, const char* chooseName, QRect chooseRect,
                     const char* pathName, QRect pathRect) {
        using Radio = std::remove_pointer_t<std::decay_t<decltype(set[0])>>;
        auto* group = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i) {
            auto* r = new Radio(i, g);
            form::place(r, setName, inside(g, rects[size_t(i)]));
            r->setText(captions[i]);
            r->setFont(normal);
            group->addButton(r, i);
            set[size_t(i)] = r;
        }
        set[0]->setChecked(true);
        QPushButton* choose =
            form::button(g, chooseName, inside(g, chooseRect), QStringLiteral("Choose Sound..."));
        choose->setEnabled(false);
        return std::tuple(group, choose, pathLabel(g, pathName, pathRect));
    };

    GroupBox1_ = groupBox("GroupBox1", QStringLiteral("Blind Increase Notification Alert:"),
                          QRect(20, 14, 276, 165));
    std::tie(group1_, choose_, dirtext_) =
        alert(GroupBox1_, RadioButton1_, "RadioButton1",
              {QRect(48, 44, 138, 20), QRect(48, 69, 53, 20), QRect(48, 94, 70, 20)}, "choose",
              QRect(132, 91, 129, 22), "dirtext", QRect(27, 123, 261, 50));

    GroupBox2_ = groupBox("GroupBox2", QStringLiteral("Break Alert and Two Minute Break Warning:"),
                          QRect(20, 191, 276, 161));
    std::tie(group2_, choose2_, dirtext2_) =
        alert(GroupBox2_, RadioButton2_, "RadioButton2",
              {QRect(48, 221, 130, 20), QRect(48, 246, 130, 20), QRect(48, 271, 79, 20)}, "choose2",
              QRect(130, 270, 131, 22), "dirtext2", QRect(25, 298, 266, 50));

    test_ = form::button(this, "test", QRect(20, 364, 129, 22), QStringLiteral("Test Blind Audio"));
    test2_ =
        form::button(this, "test2", QRect(20, 394, 129, 22), QStringLiteral("Test Break Audio"));
    done_ = form::button(this, "done", QRect(227, 394, 69, 22), QStringLiteral("OK"));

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
