/*
 * Builds and runs the appearance settings window: a colour, size and position grid laid out from
 * look::kGrid, two message fields, two options, two pop-ups for background and animation, and a
 * preview canvas whose text samples are clipped to it. Event_Open loads every control from the
 * variables namespace and places the samples. Colour picks and the size and position arrows write
 * their variables at once, and the arrows also notify a running clock. The texts, pop-up indexes
 * and options are stored only by done_Action. The justopened flag, set while opening, lets the
 * background pop-up reload the saved custom file instead of asking for one.
 */
#include "appearance/textncolors.h"
#include "app/App.h"
#include "app/builtin.h"
#include "app/windows.h"
#include "appearance/look.h"
#include "clock/background.h"
#include "platform/ctl.h"
#include "platform/littlearrows.h"
#include "platform/platform.h"
#include "platform/safefile.h"
#include "state/variables.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace look {

namespace {

// Beyond a quarter of the clock's largest drawn size a sample only costs.
constexpr double kMaxSample = 1000;

} // namespace

Swatch::Swatch(QWidget* parent) : QWidget(parent) {
    // With no focus, the swatch is worked by the mouse alone and stays out of the tab chain.
    setFocusPolicy(Qt::NoFocus);
}

void Swatch::setFillColor(const QColor& c) {
    // The stored fill is what Oval1_MouseUp writes back into the settings.
    fill_ = c;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill_);
    // Inset by half a pixel so the 1-pixel antialiased outline lies wholly inside the widget
    // instead of being cut at its edges.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Swatch::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // A press counts only if a MouseDown handler is set and returns true. Otherwise the event is
    // ignored and passes to the parent, and the matching release is dropped.
    pressed_ = MouseDown && MouseDown(at.x(), at.y());
    if (pressed_)
        e->accept();
    else
        e->ignore();
}

void Swatch::mouseReleaseEvent(QMouseEvent* e) {
    // Only a release that follows an accepted press reaches MouseUp. pressed_ is cleared first, so
    // one press yields at most one MouseUp.
    if (!pressed_) return;
    pressed_ = false;
    const QPoint at = e->position().toPoint();
    if (MouseUp) MouseUp(at.x(), at.y());
}

Frame::Frame(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    setFocusPolicy(Qt::NoFocus);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(Qt::black);
    // The outline is drawn one pixel in from the right and bottom edges so the whole 1-pixel
    // border stays inside rect().
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    // A null backdrop, as selectNone sets, paints nothing, leaving what lies beneath the canvas
    // visible.
    if (backdrop_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, backdrop_);
}

Sample::Sample(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Plain text, so a message typed by the director is shown as typed and never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Transparent for the mouse, so samples lying over other controls never take clicks meant for
    // what lies beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its place and size follow the director's settings, as on the clock,
    // where texts may lie over one another; the caption check knows it so.
    setProperty("sampleText", true);
}

void Sample::setTextSize(double px) {
    // The size is kept even when it is not positive so that paintEvent can hide the sample; only a
    // positive size changes the font.
    size_ = px;
    // Points are pixels here: a fractional pixel size goes through the
    // point size at the widget's own resolution.
    if (px > 0) {
        QFont f = font();
        // For example, 35 px at 96 dpi becomes 35 * 72 / 96 = 26.25 points. Sizes above kMaxSample
        // are capped at 1000 px, and max(1, dpi) avoids a division by zero.
        f.setPointSizeF(std::min(px, kMaxSample) * 72.0 / std::max(1, logicalDpiY()));
        setFont(f);
    }
    update();
}

QColor Sample::textColor() const {
    return palette().color(QPalette::WindowText);
}

void Sample::setTextColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void Sample::paintEvent(QPaintEvent* e) {
    // A size of zero or below hides the text while the widget keeps its place and geometry.
    if (size_ <= 0) return;
    QLabel::paintEvent(e);
}

void Sample::clipTo(const QWidget* area) {
    area_ = area;
    // From here on, each move or resize of the sample recomputes its mask against the area.
    updateClip();
}

void Sample::moveEvent(QMoveEvent* e) {
    QLabel::moveEvent(e);
    updateClip();
}

void Sample::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    updateClip();
}

void Sample::updateClip() {
    // Before clipTo is called, no mask is set and the sample shows unclipped.
    if (!area_) return;
    // Both rectangles are in the parent's coordinates, which may lie far out
    // (a position from a file): intersect them there, then shift.
    const QRect shown = area_->geometry() & geometry();
    // An empty mask would mean no mask at all; a sample wholly off the area
    // gets a mask that covers none of it.
    setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(shown.translated(-pos())));
}

} // namespace look

namespace {

// A tournament runs and its clock is open, checked afresh each time: the
// clock may close while a dialog of this window is up.
bool clockRunning() {
    return variables::gameon && windows::clockOpen();
}

// The form's captions: 12 pixels, centred on their line.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect r, bool bold,
              Qt::Alignment align) {
    // Every caption is centred vertically, whatever horizontal alignment is asked for.
    return form::label(parent, name, r, text, {.bold = bold, .align = align | Qt::AlignVCenter});
}

look::Sample* sample(QWidget* parent, const char* name, const QString& text, QRect r, int px,
                     bool multiLine) {
    auto* s = new look::Sample(text, parent);
    form::place(s, name, r);
    s->setFont(form::pixelFont(px, true));
    // setTextSize turns the form's pixel size into the point size Sample uses, so the pixel font
    // set on the line before supplies the rest of the font.
    s->setTextSize(px);
    s->setWordWrap(multiLine);
    // Only the caption over the countdown keeps the form's size; its line
    // is taller than the form's box for it.
    form::fitLabel(s);
    return s;
}

// The colour of the grid's column heads Color, Size and Position.
const QColor kHeadColour(0, 45, 119);

} // namespace

textncolors::textncolors() {
    // Layout runs first so the window's name, title and fixed size are set before any child is
    // placed.
    Layout();
    CreateControls();
}

void textncolors::Layout() {
    form::modalDialog(this, "textncolors", QStringLiteral("Appearance Settings"));
    setFixedSize(kWidth, kHeight);
}

void textncolors::CreateControls() {
    // The frame is one pixel larger on each side than the canvas at 335,45, so its black outline
    // borders the 280 x 200 preview.
    Rectangle1_ = new look::Frame(QColor(230, 230, 230), this);
    form::place(Rectangle1_, "Rectangle1", QRect(334, 44, 282, 202));
    preview_ = new look::Canvas(this);
    form::place(preview_, "preview", QRect(335, 45, 280, 200));

    // The samples lie on the canvas and show only there, however far the
    // director's positions move them; their places stay in the window's
    // coordinates, as the positions are computed.
    previewtop_ =
        sample(this, "previewtop", QStringLiteral("Label:"), QRect(335, 46, 280, 29), 10, true);
    previewtimer_ =
        sample(this, "previewtimer", QStringLiteral("01:15"), QRect(335, 80, 280, 53), 35, false);
    previewblinds_ = sample(this, "previewblinds", look::blindsSample(false),
                            QRect(335, 133, 280, 48), 16, true);
    previewplayers_ = sample(this, "previewplayers", QStringLiteral("22/35 Players"),
                             QRect(335, 185, 280, 24), 15, false);
    previewbottom_ = sample(this, "previewbottom", QStringLiteral("Label:"),
                            QRect(335, 217, 280, 28), 10, false);
    lblTimeRemaining_ = sample(this, "lblTimeRemaining", QStringLiteral("Time Remaining"),
                               QRect(335, 71, 280, 8), 10, false);
    // Clipping is set once all six samples exist. After that, each move made by DrawPreview
    // reclips the sample through its moveEvent.
    for (look::Sample* s : {previewtop_, previewtimer_, previewblinds_, previewplayers_,
                            previewbottom_, lblTimeRemaining_})
        s->clipTo(preview_);

    done_ = form::button(this, "done", QRect(551, 411, 69, 22), QStringLiteral("OK"));
    connect(done_, &QPushButton::clicked, this, [this] { done_Action(); });

    StaticText7_ =
        label(this, "StaticText7", QStringLiteral("Timer Window Text Colors and Position:"),
              QRect(28, 131, 273, 25), true, Qt::AlignHCenter);

    for (const look::GridRow& row : look::kGrid) {
        // One swatch per grid row, stored under the row's colour index rather than its row order:
        // the Top Text row fills Oval1_[4].
        auto* o = new Oval(row.colour, this);
        form::place(o, "Oval1", QRect(109, row.colourTop, 23, 23));
        // Captures o so the handlers receive the swatch that was pressed.
        o->MouseDown = [this, o](int x, int y) { return Oval1_MouseDown(o, x, y); };
        o->MouseUp = [this, o](int x, int y) { Oval1_MouseUp(o, x, y); };
        Oval1_[row.colour] = o;
    }

    StaticText9_ =
        label(this, "StaticText9", QStringLiteral("Extra Message For Bottom Rotating Text:"),
              QRect(28, 74, 276, 20), true, Qt::AlignLeft);
    scroll_ = form::field(this, "scroll", QRect(28, 98, 276, 22));
    // Each keystroke in either field updates its preview sample at once; the text itself is stored
    // only by done_Action.
    ctl::onText(scroll_, [this] { scroll_TextChange(); });
    StaticText1_ = label(this, "StaticText1", QStringLiteral("Message For Top Of Timer Window:"),
                         QRect(28, 20, 221, 25), true, Qt::AlignLeft);
    EditField1_ = form::field(this, "EditField1", QRect(28, 45, 278, 22));
    ctl::onText(EditField1_, [this] { EditField1_TextChange(); });
    Separator1_ = form::separator(this, "Separator1", QRect(28, 126, 273, 4));

    // The row captions, created in this order by the form.
    auto caption = [this](const char* name) {
        // Looks a caption up by its form name in kGrid; a name with no row gives nullptr.
        for (const look::GridRow& row : look::kGrid)
            if (qstrcmp(row.captionName, name) == 0)
                return label(this, name, QLatin1String(row.caption),
                             QRect(20, row.captionTop, 80, row.captionHeight), false,
                             Qt::AlignRight);
        return static_cast<QLabel*>(nullptr);
    };
    // Four of the rows are made here in form order. StaticText12, the Bottom Text row, is made
    // further down by hand with the same text and rectangle as its kGrid row.
    StaticText2_ = caption("StaticText2");
    StaticText3_ = caption("StaticText3");
    StaticText4_ = caption("StaticText4");
    StaticText5_ = caption("StaticText5");
    StaticText6_ = label(this, "StaticText6", QStringLiteral("Preview:"), QRect(335, 23, 100, 20),
                         true, Qt::AlignLeft);
    StaticText8_ = label(this, "StaticText8", QStringLiteral("Timer Window Background:"),
                         QRect(340, 286, 276, 20), true, Qt::AlignHCenter);

    for (const look::GridRow& row : look::kGrid) {
        // Size arrows are made for all five rows and kept under each row's size index; Up and Down
        // go to stepSize.
        auto* a = new Arrows(row.size, this);
        form::place(a, "LittleArrows1", QRect(161, row.sizeArrowTop, 13, 22));
        connect(a, &platform::LittleArrows::Up, this, [this, a] { LittleArrows1_Up(a); });
        connect(a, &platform::LittleArrows::Down, this, [this, a] { LittleArrows1_Down(a); });
        LittleArrows1_[row.size] = a;
    }

    StaticText11_ =
        form::label(this, "StaticText11", QRect(339, 251, 281, 37),
                    QStringLiteral("Tip: Text size of blinds may need to be made smaller "
                                   "on low resolution monitors when blinds are past "
                                   "1,000,000."),
                    {.px = 10, .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true});
    // Disabled so that the tip is drawn greyed out.
    StaticText11_->setEnabled(false);

    Separator2_ = form::separator(this, "Separator2", QRect(340, 277, 266, 4));

    for (const look::GridRow& row : look::kGrid) {
        // The Bottom Text row has position 0 and gets no position arrows or box, so LittleArrows2_
        // and posbox_ are filled at indexes 1 to 4 only.
        if (row.position == 0) continue;
        auto* a = new Arrows(row.position, this);
        form::place(a, "LittleArrows2", QRect(251, row.positionArrowTop, 13, 22));
        connect(a, &platform::LittleArrows::Up, this, [this, a] { LittleArrows2_Up(a); });
        connect(a, &platform::LittleArrows::Down, this, [this, a] { LittleArrows2_Down(a); });
        LittleArrows2_[row.position] = a;
    }

    StaticText12_ = label(this, "StaticText12", QStringLiteral("Bottom Text"),
                          QRect(20, 305, 80, 23), false, Qt::AlignRight);
    auto head = [this](const char* name, const char* text, int left, int width) {
        // The column heads all sit at top 161, over the grid's colour, size and position columns.
        return form::label(
            this, name, QRect(left, 161, width, 20), QLatin1String(text),
            {.bold = true, .align = Qt::AlignHCenter | Qt::AlignVCenter, .colour = kHeadColour});
    };
    StaticText13_ = head("StaticText13", "Color", 101, 39);
    StaticText14_ = head("StaticText14", "Size", 170, 39);
    StaticText15_ = head("StaticText15", "Position", 249, 69);

    // The boxes show each row's size and position as the clock reads them.
    auto box = [this](qint64 index, const char* name, QRect r) {
        auto* b = new Box(index, this);
        form::place(b, name, r);
        // The text Label: stays only until Event_Open writes the stored value.
        b->setText(QStringLiteral("Label:"));
        b->setFont(form::pixelFont(12));
        b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return b;
    };
    for (const look::GridRow& row : look::kGrid)
        sizebox_[row.size] = box(row.size, "sizebox", QRect(181, row.sizeBoxTop, 35, 22));
    for (const look::GridRow& row : look::kGrid)
        if (row.position != 0)
            posbox_[row.position] =
                box(row.position, "posbox", QRect(271, row.positionBoxTop, 35, 20));

    PopupMenu1_ = new QComboBox(this);
    form::place(PopupMenu1_, "PopupMenu1", QRect(334, 311, 281, 22));
    PopupMenu1_->setFont(form::pixelFont(12));
    // The row number is the stored code bkc. Row 5 is the custom file and row 6 is rotation, which
    // rebuildForClock leaves as it is.
    PopupMenu1_->addItems({QStringLiteral("None"), QStringLiteral("Brushed Metal"),
                           QStringLiteral("Brushed Blue"), QStringLiteral("Green Table Felt"),
                           QStringLiteral("Fiery Clouds"), QStringLiteral("Custom..."),
                           QStringLiteral("Rotate Through Backgrounds")});
    PopupMenu1_->setCurrentIndex(0);
    // Connected only after the items and index are set, so building the list never runs the
    // handler.
    ctl::onIndex(PopupMenu1_, [this] { PopupMenu1_Change(); });

    PopupMenu2_ = new QComboBox(this);
    form::place(PopupMenu2_, "PopupMenu2", QRect(334, 345, 281, 22));
    PopupMenu2_->setFont(form::pixelFont(12));
    PopupMenu2_->addItems({QStringLiteral("No Animation"), QStringLiteral("Background Animation")});
    PopupMenu2_->setCurrentIndex(0);
    // Connected only after the items and index are set, as for the background pop-up.
    ctl::onIndex(PopupMenu2_, [this] { PopupMenu2_Change(); });

    cbShowBlindNumber_ = form::checkBox(this, "cbShowBlindNumber", QRect(28, 347, 195, 20),
                                        QStringLiteral("Show Blind Number"));
    // clicked, not toggled: only the director's clicks redraw the preview, not the setChecked
    // calls in Event_Open.
    connect(cbShowBlindNumber_, &QCheckBox::clicked, this, [this] { cbShowBlindNumber_Action(); });

    cbHideTimeRemaining_ = form::checkBox(this, "cbHideTimeRemaining", QRect(28, 379, 195, 20),
                                          QStringLiteral("Hide Time Remaining Label"));
    connect(cbHideTimeRemaining_, &QCheckBox::clicked, this,
            [this] { cbHideTimeRemaining_Action(); });

    // Tab order starts at OK, then goes through the two text fields, the pop-ups and the options;
    // the swatches and samples take no focus.
    QWidget::setTabOrder(done_, scroll_);
    QWidget::setTabOrder(scroll_, EditField1_);
    QWidget::setTabOrder(EditField1_, PopupMenu1_);
    QWidget::setTabOrder(PopupMenu1_, PopupMenu2_);
    QWidget::setTabOrder(PopupMenu2_, cbShowBlindNumber_);
    QWidget::setTabOrder(cbShowBlindNumber_, cbHideTimeRemaining_);
}

// ---- opening and OK ----------------------------------------------------------

void textncolors::Event_Open() {
    using namespace variables;
    // Indexes 1 to 5 match textsize, and sampleSize shows each at a quarter: a stored 140 gives a
    // 35-pixel sample.
    for (qint64 i = 1; i <= 5; ++i)
        sampleOfSize(i)->setTextSize(look::sampleSize(textsize[size_t(i)]));

    windows::placeSettingWindow(this, menuBarFlag);

    ctl::setText(EditField1_, welcometext);
    cbShowBlindNumber_->setChecked(ShowBlindNumber);
    cbHideTimeRemaining_->setChecked(HideTimeRemaining);
    ctl::setText(scroll_, scrolltext);
    for (qint64 i = 1; i <= 5; ++i)
        Oval1_[i]->setFillColor(thetextcolor[size_t(i)]);
    // The samples follow the fields just set; the bottom one shows the elapsed line while the
    // message is empty.
    previewtop_->setText(EditField1_->text());
    previewbottom_->setText(look::bottomSample(scroll_->text()));

    // While this is set, PopupMenu1_Change treats row 5 as the saved file at picabs rather than
    // opening a file dialog. It is cleared again before the window is handed to the director.
    justopened = true;
    // A stored code outside the pop-up's rows, such as 9, shows row 0, None.
    ctl::setIndex(PopupMenu1_, look::rowForCode(bkc, PopupMenu1_->count()));
    ctl::setIndex(PopupMenu2_, look::rowForCode(BackgroundAnimation, PopupMenu2_->count()));
    setSampleColours();
    // Size boxes run over 1 to 5 and position boxes over 1 to 4, matching the arrays the arrows
    // change.
    for (qint64 i = 1; i <= 5; ++i)
        sizebox_[i]->setText(App::bignums(textsize[size_t(i)]));
    for (qint64 i = 1; i <= 4; ++i)
        posbox_[i]->setText(App::bignums(textv[size_t(i)]));
    // Places the samples from textv and sets the blinds text and the caption's visibility from the
    // checkboxes just set.
    DrawPreview();
    justopened = false;
}

void textncolors::done_Action() {
    using namespace variables;
    // The settings file keeps one value a line.
    welcometext = form::oneLine(EditField1_->text());
    // The bottom sample shows kElapsedSample when the field is empty or holds that very text.
    // Either way the field is emptied, so the sample line itself is never stored as a message.
    if (previewbottom_->text() == look::kElapsedSample) ctl::setText(scroll_, QString());
    scrolltext = form::oneLine(scroll_->text());
    // currentIndex is -1 on an empty pop-up; max keeps the stored code at 0 or more.
    bkc = std::max(0, PopupMenu1_->currentIndex());
    BackgroundAnimation = std::max(0, PopupMenu2_->currentIndex());
    ShowBlindNumber = cbShowBlindNumber_->isChecked();
    HideTimeRemaining = cbHideTimeRemaining_->isChecked();
    // Only while a tournament is on does OK rebuild the clock's pictures, and rebuildForClock may
    // replace custompic with the built-in picture.
    if (gameon) {
        const bool repaint = look::rebuildForClock(bkc, platform::current().screenSize());
        // The clock is told only if rebuildForClock asked for a repaint and the clock is still
        // open at this moment.
        if (repaint && clockRunning()) windows::clockBackgroundChanged();
    }
    close();
}

// ---- colours -------------------------------------------------------------------

bool textncolors::Oval1_MouseDown(Oval*, int, int) {
    // Accepts every press, so each release reaches Oval1_MouseUp.
    return true;
}

void textncolors::Oval1_MouseUp(Oval* swatch, int, int) {
    const qint64 i = swatch->Index;
    // Only colour indexes 1 to 5 map to thetextcolor entries.
    if (i < 1 || i > 5) return;
    // The QPointer turns null if the window is deleted while the picker runs.
    const QPointer<textncolors> self(this);
    const auto picked =
        platform::current().pickColor(swatch->fillColor(), QStringLiteral("Choose a color"));
    // The window (and the clock) may have closed while the picker was up.
    if (!self) return;
    if (picked && picked->isValid()) swatch->setFillColor(*picked);
    // A cancelled or invalid pick leaves the swatch as it was, yet its colour is still written
    // back, so the stored value matches the swatch.
    variables::thetextcolor[size_t(i)] = swatch->fillColor();
    // The clock draws its texts in the stored colours: the change shows at
    // its next repaint, without one asked for here.
    setSampleColours();
}

void textncolors::setSampleColours() {
    // The countdown and its Time Remaining caption share colour 1; then 2 is players, 3 blinds, 4
    // top and 5 bottom, an order that differs from sampleOfSize's.
    const auto& c = variables::thetextcolor;
    previewtimer_->setTextColor(c[1]);
    lblTimeRemaining_->setTextColor(c[1]);
    previewplayers_->setTextColor(c[2]);
    previewblinds_->setTextColor(c[3]);
    previewtop_->setTextColor(c[4]);
    previewbottom_->setTextColor(c[5]);
}

// ---- messages and options ----------------------------------------------------

void textncolors::scroll_TextChange() {
    previewbottom_->setText(look::bottomSample(scroll_->text()));
}

void textncolors::EditField1_TextChange() {
    previewtop_->setText(EditField1_->text());
}

// The animation choice has nothing to preview; done_Action stores it.
void textncolors::PopupMenu2_Change() {}

void textncolors::cbShowBlindNumber_Action() {
    // DrawPreview rereads both checkboxes, so either click redraws the blinds text and the
    // caption's visibility.
    DrawPreview();
}

void textncolors::cbHideTimeRemaining_Action() {
    DrawPreview();
}

// ---- sizes and positions -----------------------------------------------------

look::Sample* textncolors::sampleOfSize(qint64 index) const {
    // The size order is 1 top, 2 timer, 3 blinds, 4 players, 5 bottom. Any other index falls
    // through to the bottom sample, so callers check the range first.
    switch (index) {
    case 1:
        return previewtop_;
    case 2:
        return previewtimer_;
    case 3:
        return previewblinds_;
    case 4:
        return previewplayers_;
    default:
        return previewbottom_;
    }
}

void textncolors::stepSize(Arrows* arrows, bool up) {
    const qint64 i = arrows->Index;
    // Only size indexes 1 to 5 are handled; an arrow with any other index does nothing.
    if (i < 1 || i > 5) return;
    auto& size = variables::textsize[size_t(i)];
    // For example, Down on 15 stores 14, shows 14 and gives a 3.5-pixel sample, while Down on 14
    // changes nothing and only redraws a running clock.
    if (const auto next = look::sizeStep(size, up)) {
        size = *next;
        sizebox_[i]->setText(App::bignums(size));
        // repaint paints the box immediately rather than at the next pass of the event loop.
        sizebox_[i]->repaint();
        sampleOfSize(i)->setTextSize(look::sampleSize(size));
        // A running clock is told to lay out its texts again for the new size.
        if (clockRunning()) windows::clockTextLayoutChanged();
    } else if (clockRunning()) {
        windows::redrawClock();
    }
}

void textncolors::LittleArrows1_Up(Arrows* arrows) {
    stepSize(arrows, true);
}

void textncolors::LittleArrows1_Down(Arrows* arrows) {
    stepSize(arrows, false);
}

void textncolors::stepPosition(Arrows* arrows, bool up) {
    const qint64 i = arrows->Index;
    // Positions exist for indexes 1 to 4 only; the bottom text has none.
    if (i < 1 || i > 4) return;
    auto& v = variables::textv[size_t(i)];
    // For example, Up on 30 stores 22, and the top text's preview top becomes trunc(22/3 + 40) =
    // 47.
    v = look::positionStep(v, up);
    posbox_[i]->setText(App::bignums(v));
    posbox_[i]->repaint();
    // DrawPreview moves every sample from textv, not only the one stepped.
    DrawPreview();
    if (clockRunning()) windows::clockTextLayoutChanged();
}

void textncolors::LittleArrows2_Up(Arrows* arrows) {
    stepPosition(arrows, true);
}

void textncolors::LittleArrows2_Down(Arrows* arrows) {
    stepPosition(arrows, false);
}

void textncolors::DrawPreview() {
    // Only vertical places change, and each sample keeps its x. The bottom sample never moves,
    // having no position.
    const look::PreviewTops t = look::previewTops(variables::textv);
    previewtop_->move(previewtop_->x(), t.top);
    previewtimer_->move(previewtimer_->x(), t.timer);
    // The caption takes the countdown's top, as previewTops sets it.
    lblTimeRemaining_->move(lblTimeRemaining_->x(), t.caption);
    previewblinds_->move(previewblinds_->x(), t.blinds);
    previewplayers_->move(previewplayers_->x(), t.players);
    // Each move has already reclipped its sample through moveEvent; update only schedules the
    // repaint.
    for (QWidget* w :
         {static_cast<QWidget*>(previewtop_), static_cast<QWidget*>(previewtimer_),
          static_cast<QWidget*>(previewblinds_), static_cast<QWidget*>(previewplayers_)})
        w->update();
    // The blinds text and the caption's visibility come from the checkboxes, not the stored
    // settings, so an unsaved click shows here.
    previewblinds_->setText(look::blindsSample(cbShowBlindNumber_->isChecked()));
    lblTimeRemaining_->setVisible(!cbHideTimeRemaining_->isChecked());
}

// ---- background ----------------------------------------------------------------

void textncolors::selectNone() {
    // Signals are blocked so that setting row 0 does not run PopupMenu1_Change again; the blocker
    // lasts to the end of the function.
    const QSignalBlocker block(PopupMenu1_);
    PopupMenu1_->setCurrentIndex(0);
    // custompic is left as it was; only the preview is cleared.
    preview_->setBackdrop(QImage());
}

void textncolors::brushedMetalInstead() {
    // Shows the built-in picture as row 1 without storing any path.
    variables::custompic = look::popupPicture(builtin::_x_bk1());
    {
        // Blocked only around the index change, so the handler does not run again and rebuild
        // custompic.
        const QSignalBlocker block(PopupMenu1_);
        PopupMenu1_->setCurrentIndex(1);
    }
    // custompic2 holds the 280 x 200 preview copy that the canvas draws.
    variables::custompic2 = look::previewPicture(variables::custompic);
    preview_->setBackdrop(variables::custompic2);
}

void textncolors::PopupMenu1_Change() {
    using variables::custompic;
    // currentIndex is -1 when nothing is selected; max treats that as row 0, None.
    int r = std::max(0, PopupMenu1_->currentIndex());
    switch (r) {
    case 0:
        selectNone();
        break;
    case 1:
        // Rows 1 to 4 each build custompic from their built-in picture at the pop-up's 640 x 425
        // size.
        custompic = look::popupPicture(builtin::_x_bk1());
        break;
    case 2:
        custompic = look::popupPicture(builtin::_x_bk2b());
        break;
    case 3:
        custompic = look::popupPicture(builtin::_x_feltb());
        break;
    case 4:
        custompic = look::popupPicture(builtin::_x_bk4d());
        break;
    case 5:
        // On opening, row 5 means the saved file at picabs, and no dialog is shown.
        if (justopened) {
            const background::PathState state = background::locate(variables::picabs);
            // A path that names no item falls back to Brushed Metal and returns at once, since
            // brushedMetalInstead has already set the preview.
            if (state == background::PathState::NoItem) {
                brushedMetalInstead();
                return;
            }
            // Only a path that is present is read; any other state gives a null picture here.
            const QImage pic = state == background::PathState::Present
                                   ? platform::readPicture(variables::picabs)
                                   : QImage();
            // An unreadable file keeps the previous custompic if there is one. With none, the
            // pop-up falls back to None and r becomes 0, so no preview is drawn below.
            if (!pic.isNull()) {
                custompic = background::copyOf(&pic);
            } else if (custompic.isNull()) {
                selectNone();
                r = 0;
            }
        } else {
            // Choosing row 5 by hand opens a file dialog; the QPointer guards against the window
            // being deleted while it is open.
            const QPointer<textncolors> self(this);
            const QString path = platform::current().openFile(platform::FileFilter{});
            if (!self) return;
            const QImage pic = path.isEmpty() ? QImage() : platform::readPicture(path);
            // A cancelled dialog (empty path) or a file that is no picture sets None, and picabs
            // and custompic keep their values.
            if (pic.isNull()) {
                selectNone();
                r = 0;
            } else {
                // The path is stored with native separators, and only for a readable picture.
                variables::picabs = QDir::toNativeSeparators(path);
                custompic = background::copyOf(&pic);
            }
        }
        break;
    default: // "Rotate Through Backgrounds" shows what was built last
        break;
    }
    // Row 0 or a null custompic leaves the preview as it is. Otherwise custompic2 and the canvas
    // get the 280 x 200 copy, which for row 6 is the picture built last.
    if (r != 0 && !custompic.isNull()) {
        variables::custompic2 = look::previewPicture(custompic);
        preview_->setBackdrop(variables::custompic2);
    }
}
