/*
 * Edits the players, buy-in, starting chips, rebuy and addon figures, and the amount and
 * percentage of up to kPlaces paid places. It keeps the prize pool, chip total, payout total and
 * accounting status in step as each field changes. Every field, arrow and button handler runs
 * through act, which groups nested handler runs into one action so note shows each message once
 * per action. Editing a place's amount writes its percentage and the reverse; editingmoney_ and
 * editingpercents_ stop the echo, and doneopening_ stops the cross-writing while loadStored fills
 * the window. Rebuy and addon figures reach variables as they are typed, Cancel puts back the
 * values saved on opening, and OK checks the entries and stores the rest.
 */
#include "payouts/configwindow.h"
#include "app/App.h"
#include "app/Module1.h"
#include "app/num.h"
#include "app/windows.h"
#include "payouts/confirm.h"
#include "payouts/payoutcalc.h"
#include "platform/ctl.h"
#include "platform/littlearrows.h"
#include "state/variables.h"
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>

using payouts::kPlaces;

namespace {

const QColor kGreen(0, 128, 64);
const QColor kDarkBlue(3, 28, 132);
const QColor kDarkRed(128, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// The labels of the payout rows (rank, currency, "=" and "%") are bold,
// keep their boxes and are opaque, so a field's text never shows through them.
void rowLabel(QLabel* l, const QByteArray& name, QRect r, const QString& text) {
    form::Caption c;
    c.bold = true;
    c.colour = Qt::black;
    c.fit = false;
    form::asLabel(l, name.constData(), r, text, c);
    l->setAutoFillBackground(true);
}

// Builds an object name from a base and a number, for example "StaticText" and 14 give
// "StaticText14".
QByteArray numbered(const char* name, int n) {
    return QByteArray(name) + QByteArray::number(n);
}

// Where the payout rows stand. Places 1 to 15 form the left column, 16 to 30
// the right one, one pixel higher; the currency labels keep tops of their own.
constexpr std::array<int, 15> kRowTops{37,  65,  92,  120, 147, 174, 201, 229,
                                       257, 285, 312, 340, 367, 395, 422};
constexpr std::array<int, 15> kCurrencyTops{36,  63,  91,  118, 146, 173, 201, 228,
                                            256, 283, 311, 338, 366, 393, 421};

// The names of each place's "=" and "%" labels.
constexpr std::array<std::array<int, 2>, 31> kSignLabels{{
    {0, 0},   {14, 15}, {17, 19}, {21, 22}, {24, 25}, {27, 28}, {30, 31},   {33, 34},
    {36, 37}, {39, 40}, {42, 43}, {45, 46}, {48, 49}, {51, 52}, {54, 55},   {57, 58},
    {59, 60}, {62, 63}, {65, 66}, {68, 69}, {71, 72}, {74, 75}, {77, 78},   {80, 81},
    {83, 84}, {86, 87}, {89, 90}, {92, 93}, {95, 96}, {98, 99}, {101, 102},
}};

// Holds the x positions of one column's rank label, currency label, amount field, "=" label,
// percentage field and "%" label. The vertical position comes from rowTop.
struct Column {
    int rank, currency, money, equals, percent, sign;
};
constexpr Column kLeft{286, 307, 322, 411, 427, 469};
constexpr Column kRight{518, 540, 554, 643, 659, 701};

// Place 1 gets 37 and place 15 gets 422. Place 16 takes row 1's top less one, 36, and place 30
// takes 421.
int rowTop(int place) {
    return place <= 15 ? kRowTops[size_t(place - 1)] : kRowTops[size_t(place - 16)] - 1;
}
const Column& columnOf(int place) {
    return place <= 15 ? kLeft : kRight;
}

// A narrow field shows the start of a text written into it, not its end:
// "100.00" in a percentage field must not read as "00.00".
void showStart(QLineEdit* f) {
    // Only a field without focus is moved, so the cursor of a field being typed in stays where the
    // user put it.
    if (!f->hasFocus()) f->setCursorPosition(0);
}

QString withoutCommas(const QString& t) {
    QString s = t;
    s.remove(QLatin1Char(','));
    return s;
}

} // namespace

configwindow::configwindow() {
    Layout();
    CreateControls();
}

void configwindow::Layout() {
    form::modalDialog(this, "configwindow", QStringLiteral("Player and Buy-In Configuration"));
    setFixedSize(kWidth, kHeight);
}

// Each text change, typed or written by code through ctl::setText, runs the handler inside act.
// Several handlers write fields and so nest further actions inside this one.
QLineEdit* configwindow::entryField(const char* name, QRect r, const char* text,
                                    void (configwindow::*handler)()) {
    auto* e = form::field(this, name, r, QLatin1String(text));
    // Ten digit positions; the handlers remove the commas.
    form::digitsOnly(e, 10);
    ctl::onText(e, [this, handler] { act([this, handler] { (this->*handler)(); }); });
    return e;
}

QLabel* configwindow::label(const char* name, QRect r, const QString& text, int px, bool bold,
                            QColor colour) {
    form::Caption c;
    c.px = px;
    c.bold = bold;
    c.colour = colour;
    return form::label(this, name, r, text, c);
}

// Both steps run inside act like the other handlers, so a step that rewrites a field and raises
// messages counts as one action.
platform::LittleArrows* configwindow::arrows(const char* name, QRect r, void (configwindow::*up)(),
                                             void (configwindow::*down)()) {
    auto* a = new platform::LittleArrows(this);
    form::place(a, name, r);
    connect(a, &platform::LittleArrows::Up, this,
            [this, up] { act([this, up] { (this->*up)(); }); });
    connect(a, &platform::LittleArrows::Down, this,
            [this, down] { act([this, down] { (this->*down)(); }); });
    return a;
}

QPushButton* configwindow::button(const char* name, QRect r, const QString& caption,
                                  void (configwindow::*action)()) {
    // Return and Escape press no button of this window.
    auto* b = form::button(this, name, r, caption);
    connect(b, &QPushButton::clicked, this,
            [this, action] { act([this, action] { (this->*action)(); }); });
    return b;
}

// Builds one payout row: a rank label, the amount field, "=", the percentage field and "%". Each
// field and label carries its place, and the three are kept at index place, from 1 upward.
void configwindow::createRow(int place) {
    const Column& c = columnOf(place);
    const int top = rowTop(place);
    // kSignLabels is indexed by place, with entry 0 unused; it gives the numbers in the "=" and
    // "%" labels' object names.
    const auto& signs = kSignLabels[size_t(place)];
    auto* rank = new RankLabel(place, this);
    rowLabel(rank, "ranktext", QRect(c.rank, top, 14, 20), QStringLiteral("0"));
    ranktext_[place] = rank;

    auto* m = new PlaceField(place, this);
    form::asField(m, "money", QRect(c.money, top, 80, 22));
    money_[place] = m;
    // The lambda captures its own field, so one handler per kind of field serves every place.
    ctl::onText(m, [this, m] { act([this, m] { money_TextChange(m); }); });

    rowLabel(new QLabel(this), numbered("StaticText", signs[0]), QRect(c.equals, top, 8, 20),
             QStringLiteral("="));

    auto* p = new PlaceField(place, this);
    form::asField(p, "perce", QRect(c.percent, top, 34, 22));
    perce_[place] = p;
    ctl::onText(p, [this, p] { act([this, p] { perce_TextChange(p); }); });

    rowLabel(new QLabel(this), numbered("StaticText", signs[1]), QRect(c.sign, top, 17, 20),
             QStringLiteral("%"));
}

void configwindow::CreateControls() {
    // The order of creation is the order of Tab.
    players_ = entryField("players", {182, 20, 42, 21}, "10", &configwindow::players_TextChange);
    buyin_ = entryField("buyin", {183, 47, 79, 22}, "25", &configwindow::buyin_TextChange);
    chipsperplayer_ = entryField("chipsperplayer", {182, 75, 80, 22}, "2500",
                                 &configwindow::chipsperplayer_TextChange);
    StaticText113_ = entryField("StaticText113", {182, 102, 44, 22}, "",
                                &configwindow::StaticText113_TextChange);
    EditField2_ =
        entryField("EditField2", {182, 130, 80, 22}, "", &configwindow::EditField2_TextChange);
    EditField3_ =
        entryField("EditField3", {182, 157, 80, 22}, "", &configwindow::EditField3_TextChange);
    Statictext108_ = entryField("Statictext108", {182, 183, 44, 22}, "",
                                &configwindow::Statictext108_TextChange);
    EditField4_ =
        entryField("EditField4", {182, 211, 80, 22}, "", &configwindow::EditField4_TextChange);
    EditField5_ =
        entryField("EditField5", {182, 237, 80, 22}, "", &configwindow::EditField5_TextChange);
    payouts_ = entryField("payouts", {183, 322, 41, 22}, "", &configwindow::payouts_TextChange);

    label("StaticText1", {27, 21, 152, 20}, QStringLiteral("Total Number Of Players:"));
    LittleArrows1_ = arrows("LittleArrows1", {229, 20, 13, 22}, &configwindow::LittleArrows1_Up,
                            &configwindow::LittleArrows1_Down);
    label("StaticText2", {27, 49, 142, 20}, QStringLiteral("Player Buy-In Amount:"));
    StaticText3_ = label("StaticText3", {170, 48, 12, 20}, QStringLiteral("$"));
    label("StaticText4", {27, 324, 128, 20}, QStringLiteral("Number of Payouts:"), 12, true);
    label("StaticText5", {26, 273, 117, 20}, QStringLiteral("Total Prize Pool:"), 14, true, kGreen);
    prizepool_ = label("prizepool", {184, 273, 100, 20}, QStringLiteral("$250"), 14, true, kGreen);
    LittleArrows2_ = arrows("LittleArrows2", {233, 322, 13, 22}, &configwindow::LittleArrows2_Up,
                            &configwindow::LittleArrows2_Down);
    label("StaticText6", {27, 298, 140, 20}, QStringLiteral("Total Chips On Table:"));
    totalchips_ =
        label("totalchips", {184, 298, 100, 20}, QStringLiteral("25000"), 12, true, kDarkBlue);
    label("StaticText8", {27, 76, 151, 20}, QStringLiteral("Starting Chips Per Player:"));
    autofill_ =
        button("autofill", {20, 351, 242, 22}, QStringLiteral("Auto Calc Payouts and Percentages"),
               &configwindow::autofill_Action);
    label("StaticText18", {26, 384, 114, 20}, QStringLiteral("Total Pay Out:"), 14, true, kGreen);
    totalpayout_ =
        label("totalpayout", {184, 383, 100, 20}, QStringLiteral("$0"), 14, true, kGreen);
    done_ = button("done", {639, 457, 69, 22}, QStringLiteral("OK"), &configwindow::done_Action);
    warning_ = label("warning", {27, 455, 288, 20},
                     QStringLiteral("Please Enter Payout Information"), 12, true, kBlue);
    QLabel* rank = label("StaticText7", {272, 14, 42, 20}, QStringLiteral("Rank"), 12, true, kBlue);
    rank->setAlignment(Qt::AlignCenter);

    // The rows are created after the entry fields, so in Tab order all the amount and percentage
    // fields come after them.
    for (int place = 1; place <= kPlaces; ++place)
        createRow(place);

    rank = label("StaticText11", {505, 14, 42, 20}, QStringLiteral("Rank"), 12, true, kBlue);
    rank->setAlignment(Qt::AlignCenter);
    Separator1_ = form::separator(this, "Separator1", {23, 263, 236, 4});
    label("StaticText12", {27, 433, 133, 20}, QStringLiteral("Accounting Status:"), 12, true);
    label("StaticText13", {26, 410, 114, 20}, QStringLiteral("Total % Used:"), 14, true, kDarkRed);
    totalpercent_ =
        label("totalpercent", {187, 410, 100, 20}, QStringLiteral("0%"), 14, true, kDarkRed);
    PushButton1_ = button("PushButton1", {559, 457, 69, 22}, QStringLiteral("Cancel"),
                          &configwindow::PushButton1_Action);

    label("StaticText103", {27, 102, 151, 21}, QStringLiteral("# Of Rebuys So Far:"));
    label("StaticText110", {27, 129, 100, 20}, QStringLiteral("Rebuy Amount:"));
    label("StaticText111", {27, 157, 111, 19}, QStringLiteral("Additional Chips:"));
    StaticText112_ = label("StaticText112", {170, 131, 12, 20}, QStringLiteral("$"));
    // The opaque background keeps a field's text from showing through this label, as with the row
    // labels.
    StaticText112_->setAutoFillBackground(true);
    LittleArrows3_ = arrows("LittleArrows3", {231, 102, 13, 22}, &configwindow::LittleArrows3_Up,
                            &configwindow::LittleArrows3_Down);
    label("StaticText114", {27, 181, 128, 20}, QStringLiteral("# Of Addons So Far:"));
    label("StaticText115", {28, 208, 100, 20}, QStringLiteral("Addon Amount:"));
    label("StaticText116", {28, 236, 115, 19}, QStringLiteral("Additional Chips:"));
    LittleArrows4_ = arrows("LittleArrows4", {231, 183, 13, 22}, &configwindow::LittleArrows4_Up,
                            &configwindow::LittleArrows4_Down);
    StaticText118_ = label("StaticText118", {170, 212, 12, 20}, QStringLiteral("$"));
    StaticText118_->setAutoFillBackground(true);

    // Currency labels carry 0 to kPlaces − 1 but are stored from index 1. k % 15 gives both
    // columns the same heights, so k 0 and k 15 both use top 36.
    for (int k = 0; k < kPlaces; ++k) {
        auto* l = new CurrencyLabel(k, this);
        const Column& c = columnOf(k + 1);
        // The currency symbol is the director's: shown as typed.
        rowLabel(l, "StaticText9", QRect(c.currency, kCurrencyTops[size_t(k % 15)], 12, 21),
                 QStringLiteral("$"));
        StaticText9_[k + 1] = l;
    }
}

// ---------------------------------------------------------------- opening

void configwindow::Event_Open() {
    // Loading runs as one action, so a message raised by several fields' handlers while the window
    // fills shows once.
    act([this] { loadStored(); });
}

void configwindow::loadStored() {
    // The rank labels number themselves as they open.
    for (int i = 1; i <= kPlaces; ++i)
        ranktext_Open(ranktext(i));

    windows::placeSettingWindow(this, menuBarFlag);

    // While this is false, the amount and percentage handlers only clean their text and do not
    // write each other, so the saved amounts and percentages load unchanged.
    doneopening_ = false;
    // Every text written here runs its field's handler, which recomputes
    // the totals: the order of the steps decides what the window shows.
    ctl::setText(players_, QString::number(variables::nplayers));
    totalpayout_->setText(variables::gcurrency + App::bignums(variables::ntotalprize));
    totalchips_->setText(App::bignums(variables::ntotalchips));
    // Writing the payout count runs payouts_TextChange, which enables rows and fills percentages
    // from the table. The two loops below then overwrite those percentages with the stored texts.
    ctl::setText(payouts_, QString::number(variables::nnumberpayouts));
    for (int i = 1; i <= kPlaces; ++i)
        ctl::setText(money(i), variables::npayout[size_t(i)]);
    QStringList percents;
    for (int i = 1; i <= kPlaces; ++i) {
        ctl::setText(perce(i), variables::npercents[size_t(i)]);
        percents << perce(i)->text();
    }
    // On opening, the total percent is formatted with 'g' and up to 15 significant digits. audit
    // later formats the same sum through App::bignums2.
    totalpercent_->setText(QString::number(payouts::sum(percents), 'g', 15) + QLatin1Char('%'));
    // Rows beyond the stored payout count are disabled only after being filled, so their saved
    // texts stay in the fields.
    for (qint64 i = 1; i <= kPlaces; ++i) {
        if (i <= variables::nnumberpayouts) continue;
        money(i)->setEnabled(false);
        perce(i)->setEnabled(false);
    }
    ctl::setText(buyin_, App::bignums(variables::nbuyin));
    ctl::setText(chipsperplayer_, App::bignums(variables::nccp));
    showStatus();

    // Each snapshot is taken after the field's handler wrote the value back.
    struct Snapshot {
        QLineEdit* field;
        qint64* value;
    };
    const Snapshot snapshots[] = {
        {EditField2_, &variables::rebuyamount},   {EditField3_, &variables::rebuychips},
        {EditField4_, &variables::addonamount},   {EditField5_, &variables::addonchips},
        {StaticText113_, &variables::noofrebuys}, {Statictext108_, &variables::noofaddons},
    };
    // olddata is filled from index 1 in this array's order: rebuy amount, rebuy chips, addon
    // amount, addon chips, rebuys, addons. PushButton1_Action restores by the same indices, so the
    // two orders must match.
    size_t k = 1;
    for (const Snapshot& s : snapshots) {
        ctl::setText(s.field, App::bignums(*s.value));
        variables::olddata[k++] = *s.value;
    }

    for (int i = 0; i < kPlaces; ++i)
        StaticText9(i)->setText(variables::gcurrency);
    StaticText3_->setText(variables::gcurrency);
    StaticText112_->setText(variables::gcurrency);
    StaticText118_->setText(variables::gcurrency);
    // From here on, a change to an amount or a percentage writes its partner field and re-audits
    // the totals.
    doneopening_ = true;
}

// Each call renumbers every rank label from 1 to kPlaces, widens it to 18 and colours it blue,
// whichever label it was called for. loadStored's kPlaces calls therefore all leave the same
// result.
void configwindow::ranktext_Open(RankLabel* me) {
    Q_UNUSED(me);
    for (int i = 1; i <= kPlaces; ++i) {
        RankLabel* l = ranktext(i);
        l->setText(QString::number(i));
        l->resize(18, l->height());
        form::setTextColour(l, kBlue);
    }
}

// Cancel restores only the six rebuy and addon values. Their handlers write these into variables
// while the window is open; every other value waits for store.
void configwindow::PushButton1_Action() {
    variables::rebuyamount = variables::olddata[1];
    variables::rebuychips = variables::olddata[2];
    variables::addonamount = variables::olddata[3];
    variables::addonchips = variables::olddata[4];
    variables::noofrebuys = variables::olddata[5];
    variables::noofaddons = variables::olddata[6];
    close();
}

// ---------------------------------------------------------------- entries

void configwindow::removeCommas(QLineEdit* f) {
    // Runs the field's handler again for the cleaned text before going on.
    if (f->text().contains(QLatin1Char(','))) ctl::setText(f, withoutCommas(f->text()));
}

// After commas are removed, the pool, the chip total and the paid rows' amounts are computed
// again.
void configwindow::players_TextChange() {
    removeCommas(players_);
    updateamount();
}

void configwindow::buyin_TextChange() {
    removeCommas(buyin_);
    updateamount();
}

// The starting chips feed only the chip total, so the prize pool is left alone.
void configwindow::chipsperplayer_TextChange() {
    removeCommas(chipsperplayer_);
    setChips();
}

// Stores the whole-number value of the cleaned text, then recomputes the totals. If removeCommas
// rewrote the text, the nested handler run has already done this once for the clean text, and it
// runs again here.
void configwindow::storeCount(QLineEdit* f, qint64& into) {
    removeCommas(f);
    into = num::intVal(f->text());
    updateamount();
}

void configwindow::StaticText113_TextChange() {
    storeCount(StaticText113_, variables::noofrebuys);
}
void configwindow::EditField2_TextChange() {
    storeCount(EditField2_, variables::rebuyamount);
}
void configwindow::EditField3_TextChange() {
    storeCount(EditField3_, variables::rebuychips);
}
void configwindow::Statictext108_TextChange() {
    storeCount(Statictext108_, variables::noofaddons);
}
void configwindow::EditField4_TextChange() {
    storeCount(EditField4_, variables::addonamount);
}
void configwindow::EditField5_TextChange() {
    storeCount(EditField5_, variables::addonchips);
}

// Up adds one through num::addSat. Down lowers only while the value is above floor: with a floor
// of 1, players "3" becomes "2" and "1" stays; rebuys and addons stop at 0. The new text runs the
// field's own handler, which recomputes the totals.
void configwindow::stepCount(QLineEdit* f, bool up, double floor) {
    const double v = num::val(f->text());
    if (up)
        ctl::setText(f, App::bignums(num::addSat(num::toInteger(v), 1)));
    else if (v > floor)
        ctl::setText(f, App::bignums(num::toInteger(v - 1)));
    f->repaint();
}

void configwindow::LittleArrows1_Up() {
    stepCount(players_, true, 1);
}
void configwindow::LittleArrows1_Down() {
    stepCount(players_, false, 1);
}
void configwindow::LittleArrows3_Up() {
    stepCount(StaticText113_, true, 0);
}
void configwindow::LittleArrows3_Down() {
    stepCount(StaticText113_, false, 0);
}
void configwindow::LittleArrows4_Up() {
    stepCount(Statictext108_, true, 0);
}
void configwindow::LittleArrows4_Down() {
    stepCount(Statictext108_, false, 0);
}

// Stops at kPlaces: at 30 nothing is written, but the totals are still recomputed. A written count
// runs payouts_TextChange, which re-enables the rows and refills the percentages.
void configwindow::LittleArrows2_Up() {
    const double v = num::val(payouts_->text());
    if (v < kPlaces) ctl::setText(payouts_, App::bignums(num::toInteger(v) + 1));
    updateamount();
}

void configwindow::LittleArrows2_Down() {
    const double v = num::val(payouts_->text());
    // At 1 nothing is written, so the count never goes below one place.
    if (v > 1) ctl::setText(payouts_, App::bignums(num::toInteger(v - 1)));
    updateamount();
}

// ---------------------------------------------------------------- payout rows

void configwindow::payouts_TextChange() {
    // A count below 1 becomes "1" and one above kPlaces, such as 45, becomes "30". Each rewrite
    // re-enters this handler, which runs with the clamped text before this run goes on.
    removeCommas(payouts_);
    if (num::val(payouts_->text()) < 1) ctl::setText(payouts_, QStringLiteral("1"));
    if (num::val(payouts_->text()) > kPlaces) ctl::setText(payouts_, QStringLiteral("30"));
    const double n = num::val(payouts_->text());
    for (int i = 1; i <= kPlaces; ++i) {
        // Compares against the numeric count, so a count of 2.5 enables places 1 and 2.
        money(i)->setEnabled(i <= n);
        perce(i)->setEnabled(i <= n);
    }
    autofillpush();
}

// A fractional count fills nothing. Otherwise the table row for that count is written into the
// percentage fields from place 1, and places past the row's length keep their text.
void configwindow::doautocalc() {
    const double v = num::val(payouts_->text());
    if (v != std::trunc(v)) return;
    const QStringList row = payouts::tableRow(num::toInteger(v));
    for (int p = 1; p <= row.size(); ++p)
        ctl::setText(perce(p), row[p - 1]);
}

void configwindow::autofillpush() {
    doautocalc();
    const double v = num::val(payouts_->text());
    // At kPlaces there are no places to clear. With a count of 3, places 4 to 30 get kCleared; max
    // makes a count below 0 start clearing at place 1.
    if (!(v < kPlaces)) return;
    const qint64 first = std::max<qint64>(1, num::toInteger(v) + 1);
    for (qint64 p = first; p <= kPlaces; ++p)
        ctl::setText(perce(p), payouts::kCleared);
}

void configwindow::autofill_Action() {
    autofillpush();
}

// Shared by both kinds of row field: show the start of the text, take out the commas, then report
// text that is not a payout number.
void configwindow::cleanRowField(PlaceField* me) {
    showStart(me);
    removeCommas(me);
    // An emptied field is being retyped: only OK refuses it.
    const QString t = me->text();
    if (!t.isEmpty() && !payouts::isPayoutNumber(t)) note(payouts::kFieldMessage);
}

void configwindow::money_TextChange(PlaceField* me) {
    const qint64 i = me->Index;
    // Acts only when this field is the one registered for its place.
    if (money(i) != me) return;
    cleanRowField(me);
    // The percentage written below runs perce_TextChange, which sees editingmoney_ and stops after
    // cleaning its text, so nothing is written back into this amount.
    if (!doneopening_ || editingpercents_) return;
    editingmoney_ = true;
    ctl::setText(perce(i), payouts::percentFor(num::val(me->text()), pool()));
    editingmoney_ = false;
    audit();
}

void configwindow::perce_TextChange(PlaceField* me) {
    const qint64 i = me->Index;
    if (perce(i) != me) return;
    cleanRowField(me);
    if (!doneopening_ || editingmoney_) return;
    editingpercents_ = true;
    // The amount is written even for a percentage over 100; the over-100 note follows it.
    ctl::setText(money(i), payouts::amountFor(pool(), num::val(me->text())));
    if (num::val(me->text()) > 100) note(payouts::kOver100);
    editingpercents_ = false;
    audit();
}

// ---------------------------------------------------------------- messages

void configwindow::act(const std::function<void()>& work) {
    // Scope lowers the depth even if work throws. The outermost act clears the shown set, so a new
    // action can show a message that an earlier action already showed.
    struct Scope {
        configwindow* w;
        ~Scope() { --w->actionDepth_; }
    } scope{this};
    if (actionDepth_++ == 0) shownInAction_.clear();
    work();
}

void configwindow::note(const QString& message) {
    // One box for each fault of one action: a paste or key whose commas the
    // field's handler takes out runs that handler twice over the same text,
    // and the rows a recalculation or the opening checks on the way may
    // share a fault.
    if (actionDepth_ > 0 && shownInAction_.contains(message)) return;
    // Outside any action the set is still filled but never checked, so a note given there always
    // shows.
    shownInAction_.insert(message);
    Module1::ShowMessageBox(message, 0);
}

// ---------------------------------------------------------------- totals

double configwindow::pool() const {
    // Read back from the prize-pool label, so the value is the one the last updateamount wrote.
    return payouts::moneyValue(prizepool_->text(), variables::gcurrency);
}

QString configwindow::sumOfMoney() const {
    QStringList amounts;
    for (int i = 1; i <= kPlaces; ++i)
        amounts << money(i)->text();
    return variables::gcurrency + App::bignums2(payouts::sum(amounts));
}

void configwindow::setChips() {
    // The total comes from the players and chips-per-player fields, plus the rebuy and addon
    // counts and chip amounts held in variables, which storeCount keeps current.
    totalchips_->setText(App::bignums(payouts::total(
        num::val(players_->text()), num::val(chipsperplayer_->text()), variables::noofrebuys,
        variables::rebuychips, variables::noofaddons, variables::addonchips)));
}

void configwindow::showStatus() {
    // Compares the shown total payout with the pool. Only the kEqual status is shown in blue; any
    // other is red.
    const QString s =
        payouts::status(payouts::moneyValue(totalpayout_->text(), variables::gcurrency), pool());
    warning_->setText(s);
    form::setTextColour(warning_, s == payouts::kEqual ? kBlue : kRed);
}

void configwindow::updateamount() {
    // The pool comes from the players and buy-in fields plus the rebuy and addon counts and
    // amounts held in variables.
    const qint64 pool =
        payouts::total(num::val(players_->text()), num::val(buyin_->text()), variables::noofrebuys,
                       variables::rebuyamount, variables::noofaddons, variables::addonamount);
    prizepool_->setText(variables::gcurrency + App::bignums(pool));
    setChips();
    // Each paid place's percentage is written again, so its amount follows
    // the new pool; the number of places is read anew before each.
    for (int i = 1; i <= kPlaces && i <= num::val(payouts_->text()); ++i)
        ctl::setText(perce(i), perce(i)->text());
    totalpayout_->setText(sumOfMoney());
    showStatus();
}

void configwindow::audit() {
    // Runs after each cross-write between an amount and its percentage, and repaints both totals
    // at once.
    totalpayout_->setText(sumOfMoney());
    totalpayout_->repaint();
    QStringList percents;
    for (int i = 1; i <= kPlaces; ++i)
        percents << perce(i)->text();
    totalpercent_->setText(App::bignums2(payouts::sum(percents)) + QLatin1Char('%'));
    totalpercent_->repaint();
    showStatus();
}

// ---------------------------------------------------------------- OK

QString configwindow::checkEntries(bool all) const {
    // failingPlaces names the places whose amount or percentage text fails. The four rebuy and
    // addon amount fields are always checked; the counts, players, buy-in and chip fields are
    // checked only when all is true. Any failure returns the okRefusal text, and an empty string
    // means the entries pass.
    payouts::PlaceTexts amounts, percents;
    for (int i = 1; i <= kPlaces; ++i) {
        amounts[size_t(i)] = money(i)->text();
        percents[size_t(i)] = perce(i)->text();
    }
    const QString places = payouts::failingPlaces(amounts, percents);
    bool failed = !places.isEmpty();
    QList<QLineEdit*> fields{EditField2_, EditField3_, EditField4_, EditField5_};
    if (all)
        fields << players_ << buyin_ << chipsperplayer_ << StaticText113_ << Statictext108_
               << payouts_;
    // The entry fields hold whole numbers; an empty one stores 0.
    for (QLineEdit* f : fields)
        if (!f->text().isEmpty() && !num::isNumber(f->text())) failed = true;
    return failed ? payouts::okRefusal(places) : QString();
}

void configwindow::store() {
    variables::nplayers = num::intVal(players_->text());
    // The stored total prize and starting prize pool come from the sum of the row amounts, not
    // from the computed pool. The rebuy and addon counts are not written here because their
    // handlers already stored them.
    variables::ntotalprize =
        num::toInteger(payouts::moneyValue(totalpayout_->text(), variables::gcurrency));
    variables::startingprizepool = variables::ntotalprize;
    variables::ntotalchips = num::intVal(totalchips_->text());
    variables::startingchips = variables::ntotalchips;
    variables::nnumberpayouts = num::intVal(payouts_->text());
    variables::nbuyin = num::intVal(buyin_->text());
    variables::nccp = num::intVal(chipsperplayer_->text());
    for (int i = 1; i <= kPlaces; ++i)
        variables::npayout[size_t(i)] = money(i)->text();
    for (int i = 1; i <= kPlaces; ++i)
        variables::npercents[size_t(i)] = perce(i)->text();
    variables::rebuyamount = num::intVal(EditField2_->text());
    variables::rebuychips = num::intVal(EditField3_->text());
    variables::addonamount = num::intVal(EditField4_->text());
    variables::addonchips = num::intVal(EditField5_->text());
}

void configwindow::done_Action() {
    // Checked first: for example, 5 payouts with 4 players is refused before any other check.
    if (num::val(payouts_->text()) > num::val(players_->text())) {
        Module1::ShowMessageBox(payouts::kTooManyPayouts, 0);
        return;
    }
    // Asks only when the status reads kNotEqual and noerror is 0. The answer's callback runs
    // done2, which checks the row texts and the four rebuy and addon amount fields but not the
    // other entry fields.
    if (warning_->text() == payouts::kNotEqual && variables::noerror == 0) {
        // Only a window still open stores: the question may outlive it.
        payouts::askNotEqual(this, [w = QPointer<configwindow>(this)] {
            if (w) w->done2();
        });
        return;
    }
    checkAndStore(true);
}

void configwindow::done2() {
    checkAndStore(false);
}

void configwindow::checkAndStore(bool all) {
    const QString refusal = checkEntries(all);
    // A refusal is shown and the window stays open with nothing stored.
    if (!refusal.isEmpty()) {
        Module1::ShowMessageBox(refusal, 0);
        return;
    }
    store();
    close();
}
