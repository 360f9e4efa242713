/*
 * Builds the fixed-size, modal About dialog: a two-page tab panel holding texts, pictures and a
 * clickable web-site label, with an OK button below. Controls on the pages are created with their
 * design rectangle in window coordinates, stored as a property. Each time the dialog is shown,
 * placeTabControls converts those rectangles into page coordinates, because a page's own position
 * is known only then. The web-site label is a PressLabel whose handlers take every left press and,
 * on release, open the label's text as a URL. OK and Escape only hide the dialog, and Event_Open
 * centres it and fills in the version.
 */
#include "help/AboutBox.h"
#include "app/builtin.h"
#include "platform/formkit.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The design rectangle, in window coordinates, of a control on a tab.
const char* const kDesign = "designRect";

} // namespace

void AboutBox::PressLabel::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // Only a left press is taken, and only when a MouseDown handler is set and returns true. Any
    // other press clears taken_ and goes on to QLabel.
    taken_ = e->button() == Qt::LeftButton && MouseDown && MouseDown(at.x(), at.y());
    if (taken_) {
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void AboutBox::PressLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the widget that took the press, wherever the
    // pointer is now; a release of a press that began elsewhere is not ours.
    const QPoint at = e->position().toPoint();
    // taken_ is cleared before MouseUp runs, so a later release without its own taken press is
    // passed on. The coordinates given to MouseUp are in the label's own system and may lie
    // outside it.
    if (e->button() == Qt::LeftButton && taken_) {
        taken_ = false;
        if (MouseUp) MouseUp(at.x(), at.y());
        e->accept();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

AboutBox::AboutBox() {
    Layout();
    CreateControls();
}

void AboutBox::Layout() {
    form::modalDialog(this, "AboutBox", QStringLiteral("Kestrova"));
    setFixedSize(kWidth, kHeight);
}

void AboutBox::placeOnTab(QWidget* w, QRect r) {
    // setGeometry gives the control its size. Its position is still in window coordinates and
    // becomes correct only after placeTabControls moves it.
    w->setProperty(kDesign, r);
    w->setGeometry(r);
}

void AboutBox::placeTabControls() {
    // A tab's page gets its place only once the tab panel is shown; the
    // design gives the controls in window coordinates.
    for (QWidget* page : tabs_) {
        for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect r = w->property(kDesign).toRect();
            // A child without the property reads back as a null rectangle and keeps its own
            // position.
            if (r.isNull()) continue;
            // mapFrom subtracts the page's offset inside the window: with the page's origin at
            // (ox, oy), a control designed at (32, 51) moves to (32 - ox, 51 - oy). Each call
            // starts again from the stored rectangle, so repeating it on every show gives the same
            // result.
            w->move(page->mapFrom(this, r.topLeft()));
        }
    }
}

QLabel* AboutBox::label(int tab, const char* name, QRect r, const QString& text, int px,
                        bool bold) {
    // tab counts from 1, so only 1 and 2 are valid indexes into tabs_.
    QLabel* l = form::label(tabs_[tab - 1], name, r, text,
                            {.px = px, .bold = bold, .align = Qt::AlignLeft | Qt::AlignTop});
    l->setProperty(kDesign, r);
    return l;
}

QLabel* AboutBox::canvas(int tab, const char* name, QRect r, const QImage* picture) {
    auto* c = new QLabel(tabs_[tab - 1]);
    c->setObjectName(QLatin1String(name));
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A picture that could not be loaded leaves the canvas empty.
    if (picture && !picture->isNull()) c->setPixmap(QPixmap::fromImage(*picture));
    placeOnTab(c, r);
    return c;
}

void AboutBox::CreateControls() {
    TabPanel1_ = new QTabWidget(this);
    form::place(TabPanel1_, "TabPanel1", QRect(20, 14, 395, 192));
    // The pages are created without a parent; addTab below reparents them into the tab panel,
    // which then owns them.
    for (int i = 0; i < 2; ++i) {
        tabs_[i] = new QWidget();
        tabs_[i]->setObjectName(QStringLiteral("tab%1").arg(i + 1));
    }
    TabPanel1_->addTab(tabs_[0], QStringLiteral("About"));
    TabPanel1_->addTab(tabs_[1], QStringLiteral("Contact Information"));
    TabPanel1_->setCurrentIndex(0);

    QLabel* l =
        label(1, "StaticText2", QRect(32, 51, 187, 29), QStringLiteral("Programming:"), 12, true);
    l->setWordWrap(true);
    label(1, "StaticText4", QRect(32, 68, 117, 16), QStringLiteral("The developers"), 12);
    l = label(1, "StaticText7", QRect(32, 182, 371, 16),
              QStringLiteral("Copyright \u00a9 2026 The Kestrova developers"), 12);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label(2, "StaticText9", QRect(32, 52, 60, 16), QStringLiteral("E-Mail:"), 12);
    label(2, "StaticText10", QRect(41, 69, 178, 16), QStringLiteral("support@kestrova.example"),
          12);
    label(2, "StaticText11", QRect(32, 97, 60, 16), QStringLiteral("Web Site:"), 12);

    // Made directly rather than through label() so that it can be a PressLabel; placeOnTab still
    // records its design rectangle for placement on show.
    StaticText12_ = new PressLabel(QStringLiteral("https://www.kestrova.example/"), tabs_[1]);
    StaticText12_->setObjectName(QStringLiteral("StaticText12"));
    QFont link = form::pixelFont(12);
    link.setUnderline(true);
    StaticText12_->setFont(link);
    QPalette p = StaticText12_->palette();
    p.setColor(QPalette::WindowText, QColor(24, 34, 205));
    StaticText12_->setPalette(p);
    StaticText12_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText12_->setCursor(Qt::PointingHandCursor);
    placeOnTab(StaticText12_, QRect(41, 114, 277, 16));
    // The lambdas capture this; the label lives in the dialog's own child tree and is destroyed
    // with it.
    StaticText12_->MouseDown = [this](int x, int y) { return StaticText12_MouseDown(x, y); };
    StaticText12_->MouseUp = [this](int x, int y) { StaticText12_MouseUp(x, y); };

    l = label(1, "StaticText1", QRect(179, 45, 224, 30), QStringLiteral("Kestrova"), 18, true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l = label(1, "StaticText3", QRect(32, 96, 187, 21), QStringLiteral("Special Thanks:"), 12,
              true);
    l->setWordWrap(true);
    l = label(1, "StaticText5", QRect(32, 114, 117, 53),
              QStringLiteral("Everyone who\ntested Kestrova"), 12);
    canvas(1, "Canvas1", QRect(264, 78, 64, 64), builtin::_x_pAbout2());
    label(2, "StaticText18", QRect(245, 133, 106, 16), QStringLiteral("Distributed By:"), 12);
    canvas(2, "Canvas2", QRect(245, 158, 156, 36), builtin::_x_QZMLogo2x1());
    Label1_ = label(1, "Label1", QRect(246, 147, 100, 20), QStringLiteral("version"), 10);
    Label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    canvas(2, "Canvas3", QRect(337, 52, 64, 64), builtin::_x_pAbout2());

    // Return presses "OK", as the box's default button.
    PushButton1_ = form::button(this, "PushButton1", QRect(183, 218, 69, 22), QStringLiteral("OK"));
    PushButton1_->setDefault(true);
    PushButton1_->setAutoDefault(true);
    connect(PushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void AboutBox::Event_Open() {
    platform::centreOnMainScreen(this);
    // Refreshed on every open from the application's version, replacing the "version" placeholder
    // text.
    Label1_->setText(QCoreApplication::applicationVersion());
}

bool AboutBox::StaticText12_MouseDown(int, int) {
    return true;
}

void AboutBox::StaticText12_MouseUp(int, int) {
    // The URL opened is whatever the label shows, so changing its text changes the target.
    platform::current().openUrl(StaticText12_->text());
}

void AboutBox::PushButton1_Action() {
    hide();
}

void AboutBox::keyPressEvent(QKeyEvent* e) {
    // Escape presses "OK" as Return does; the box is hidden, not closed.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        PushButton1_->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void AboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Placement follows the base class's show handling, keeping the rule in placeTabControls that
    // a page is placed only once the panel is shown.
    placeTabControls();
}
