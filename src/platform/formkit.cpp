#include "platform/formkit.h"
#include "platform/placement.h"
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

namespace form {

QFont pixelFont(int px, bool bold) {
    QFont f = QApplication::font();
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void place(QWidget* w, const char* name, QRect r) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(r);
}

void fitLabel(QLabel* label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) return;
    const int wanted = label->sizeHint().width();
    if (wanted > label->width()) label->resize(wanted, label->height());
}

Opening opening(bool gameon, bool clockFullScreen) {
    if (!gameon) return {true, true};
    if (clockFullScreen) return {false, false};
    return {false, std::nullopt};
}

void MenuBarFlag::setMenuBarVisible(bool on) {
    visible_ = on;
    if (bar_) bar_->setVisible(on);
}

void MenuBarFlag::attach(QMenuBar* bar) {
    bar_ = bar;
    if (bar_) bar_->setVisible(visible_);
}

void openSettingWindow(QWidget* w, MenuBarFlag& flag, Opening o) {
    if (o.menuBarVisible) flag.setMenuBarVisible(*o.menuBarVisible);
    if (o.centre) platform::centreOnMainScreen(w);
}

QString oneLine(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QChar(0x2028), QLatin1Char(' '));
    t.replace(QChar(0x2029), QLatin1Char(' '));
    return t;
}

} // namespace form
