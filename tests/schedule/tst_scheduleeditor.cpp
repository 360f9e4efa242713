/*
 * Qt Test cases for the blind and ante schedule editor, run against a fake platform that init
 * installs and cleanup removes. Each test opens the editor with custominput::reach() on the
 * built-in state, then drives its level fields, structure pane, buttons or timer. It then checks
 * the field texts, the notes the fake platform recorded and the arrays in variables. The rules
 * checked: typing is limited but ctl::setText is not; OK stores only when every level parses;
 * Cancel and the close box store nothing; a confirmed schedule is what the clock then shows.
 */
#include "app/MenuBar1.h"
#include "clock/timerwindow.h"
#include "platform/ctl.h"
#include "platform/littlearrows.h"
#include "platform/modetimer.h"
#include "schedulefixture.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWheelEvent>
#include <memory>

using namespace schedulefixture;
using schedule::Column;

// Qt Test runs each private slot as one test, with init before it and cleanup after it, so fake_
// holds a fresh fake platform for each test.
class TestScheduleEditor : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void editorOpensCentredWithStoredSchedule();
    void editorCentringTruncatesTowardZero();
    void editorDuringTournamentStaysInPlace();
    void editorLayoutAndTabOrder();
    void fieldChecks_data();
    void fieldChecks();
    void typingIsLimitedButCodeIsNot();
    void pastedCommasAreTakenOut();
    void typingRuleHoldsOverAStoredText();
    void longTextsAreKeptAndShowTheirStart();
    void wheelOverUnfocusedPopupsChangesNothing();
    void editorCaptions();
    void okListsFailingLevels();
    void okStoresTruncatedValues();
    void okAcceptsLoadedScheduleUnchanged();
    void cancelAndCloseBoxStoreNothing();
    void returnAndEscapePressNothing();
    void timerKeepsMenuBar();
    void confirmedScheduleIsWhatTheClockRuns();

  private:
    // Dereferences the guard to reach the fake platform; only valid between init and cleanup,
    // while fake_ is set.
    platform::FakePlatform& fake() { return **fake_; }
    std::unique_ptr<platform::FakeGuard> fake_;
};

void TestScheduleEditor::init() {
    // The guard is made first and the built-in state set after it, so every test starts from a new
    // fake and the same schedule.
    fake_ = std::make_unique<platform::FakeGuard>();
    builtinState();
}

void TestScheduleEditor::cleanup() {
    // Windows are closed while the fake is still installed; the guard is dropped last.
    closeWindows();
    fake_.reset();
}

void TestScheduleEditor::editorOpensCentredWithStoredSchedule() {
    // The screen size is set before reach(), and the expected corner fits halving the spare room
    // and dropping the fraction: (1440 − 703) / 2 = 368.5 gives 368, and (900 − 585) / 2 = 157.5
    // gives 157.
    fake().screen = QSize(1440, 900);
    variables::bigblind[9] = 777; // not twice its small blind
    custominput* w = custominput::reach();
    QCOMPARE(w->windowTitle(), QString("Tournament Blind And Ante Schedule"));
    QVERIFY(w->isModal());
    QCOMPARE(w->geometry().topLeft(), QPoint(368, 157));
    QVERIFY(w->menuBar()->isVisibleTo(w));
    QCOMPARE(w->content()->size(), QSize(703, 585));
    // A second reach() while the editor is open returns the same window, not a new one.
    QCOMPARE(custominput::reach(), w);

    QCOMPARE(levelTexts(w, 1), (QStringList{"25", "25", "0"}));
    // The stored 777 is shown as it is; opening does not recompute the big blind from the small
    // one.
    QCOMPARE(w->big(9)->text(), QString("777"));
    for (int i = 1; i <= 26; ++i) {
        QCOMPARE(w->small(i)->text(), n(variables::smallblind[size_t(i)]));
        QCOMPARE(w->big(i)->text(), n(variables::bigblind[size_t(i)]));
        QCOMPARE(w->ante(i)->text(), n(variables::currentante[size_t(i)]));
        // Each small field carries its own level number in Index.
        QCOMPARE(w->small(i)->Index, qint64(i));
        QVERIFY(w->ante(i)->validator());
    }
    // The mismatched level 9 raises no note on opening.
    QVERIFY(fake().messages.isEmpty());

    // The structure pane starts afresh.
    QVERIFY(w->RadioButton1(0)->isChecked());
    QVERIFY(!w->RadioButton1(1)->isChecked());
    QCOMPARE(w->PopupMenu1()->currentText(), QString("Choose A Preset..."));
    QVERIFY(w->PopupMenu1()->isEnabled());
    QCOMPARE(w->fsb()->text(), QString());
    QCOMPARE(w->ssb()->text(), QString());
    QCOMPARE(w->saa()->text(), QString("25"));
    QCOMPARE(w->antestart()->text(), QString("No Antes"));
    // While the first radio button is checked, every auto-fill control stays disabled; the object
    // name in the failure text tells which one.
    for (QWidget* c :
         {static_cast<QWidget*>(w->fsb()), static_cast<QWidget*>(w->ssb()),
          static_cast<QWidget*>(w->saa()), static_cast<QWidget*>(w->PushButton2()),
          static_cast<QWidget*>(w->LittleArrows1()), static_cast<QWidget*>(w->antestart())})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));

    // The bar is built from the one shared set of items.
    QList<QAction*> shown;
    // Only the items of top-level menus are gathered, one level deep; contains() compares
    // pointers, so Quit must be the very action from MenuBar1::shared().
    for (QAction* m : w->menuBar()->actions())
        if (m->menu()) shown += m->menu()->actions();
    QVERIFY(shown.contains(MenuBar1::shared()->item("FileQuit")));
}

void TestScheduleEditor::editorCentringTruncatesTowardZero() {
    // A screen shorter than the content gives a negative corner: (480 − 585) / 2 = −52.5 is
    // truncated toward zero to −52, not floored to −53; the width is unchanged, so x stays 368.
    fake().screen = QSize(1440, 480);
    custominput* w = custominput::reach();
    QCOMPARE(w->geometry().topLeft(), QPoint(368, -52));
}

void TestScheduleEditor::editorDuringTournamentStaysInPlace() {
    variables::gameon = true; // the clock is not full screen: bar as designed
    custominput* w = custominput::reach();
    QVERIFY(w->geometry().topLeft() != QPoint(608, 247));
    QVERIFY(w->menuBar()->isVisibleTo(w));
    QCOMPARE(levelTexts(w, 2), (QStringList{n(variables::smallblind[2]), n(variables::bigblind[2]),
                                            n(variables::currentante[2])}));
}

void TestScheduleEditor::editorLayoutAndTabOrder() {
    custominput* w = custominput::reach();
    // Levels 1 to 26, no more.
    for (const char* column : {"small", "big", "ante"})
        QCOMPARE(w->findChildren<QLineEdit*>(column).size(), 26);
    // Lookups outside levels 1 to 26 return null, so there is no level 0 and no level 27.
    QVERIFY(w->small(1) && w->ante(26) && !w->small(0) && !w->big(27));
    QCOMPARE(w->small(6)->geometry(), QRect(58, 177, 80, 22));
    QCOMPARE(w->big(6)->geometry(), QRect(156, 178, 80, 22));
    QCOMPARE(w->big(19)->geometry(), QRect(512, 177, 80, 22));
    QCOMPARE(w->ante(26)->geometry(), QRect(606, 387, 80, 22));
    QCOMPARE(w->PushButton1()->geometry(), QRect(614, 546, 69, 22));
    QCOMPARE(w->PushButton3()->geometry(), QRect(534, 546, 69, 22));
    QCOMPARE(w->GroupBox1()->geometry(), QRect(25, 430, 451, 138));
    // Group box children stand where the window coordinates say.
    auto at = [w](QWidget* c) { return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size()); };
    QCOMPARE(at(w->fsb()), QRect(173, 504, 42, 20));
    QCOMPARE(at(w->PopupMenu1()), QRect(126, 455, 333, 21));
    QCOMPARE(at(w->antestart()).topLeft(), QPoint(399, 530)); // grows with a wide font
    QCOMPARE(at(w->RadioButton1(1)), QRect(33, 517, 21, 20));

    // The chosen labels cover the st, nd and rd endings, the 11th to 13th exceptions, 21st to
    // 23rd, and the last level.
    QStringList ordinals;
    for (int number : {1, 4, 5, 11, 12, 13, 14, 25, 26, 27, 30}) {
        auto* l = w->findChild<QLabel*>(QStringLiteral("StaticText%1").arg(number));
        QVERIFY(l);
        ordinals << l->text();
    }
    QCOMPARE(ordinals, (QStringList{"1st", "2nd", "3rd", "10th", "11th", "12th", "13th", "21st",
                                    "22nd", "23rd", "26th"}));
    QCOMPARE(w->findChild<QLabel*>("StaticText32")->text(), QString("Ante"));

    // Tab order runs across a row, small then big then ante, and then on to the next level's small
    // field; after level 26 it moves to PushButton1.
    QCOMPARE(nextTabStop(w->small(1)), w->big(1));
    QCOMPARE(nextTabStop(w->ante(1)), w->small(2));
    QCOMPARE(nextTabStop(w->ante(13)), w->small(14));
    QCOMPARE(nextTabStop(w->ante(26)), w->PushButton1());
}

void TestScheduleEditor::fieldChecks_data() {
    // Each row sets one level field through ctl::setText. It then gives the text left in that
    // field, the big blind of that level and the notes raised, in order.
    QTest::addColumn<Column>("column");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("bigAfter"); // empty: the big blind is not checked
    QTest::addColumn<QStringList>("messages");
    // The note for a small blind field; the big and ante rows spell out their own.
    const QString small = "Small Blind Fields May Not Contain Spaces, Letters or Commas.";
    // The comma is removed silently and the big blind follows at twice the value: 1500 gives 3000.
    QTest::newRow("comma taken out") << Column::Small << 4 << "1,500"
                                     << "1500"
                                     << "3000" << QStringList();
    // A letter stays in the text, raises one note and sets the big blind to 0; emptying the field
    // also gives 0, with no note.
    QTest::newRow("letters") << Column::Small << 2 << "abc"
                             << "abc"
                             << "0" << QStringList{small};
    // A decimal is left as typed, and the big blind keeps its stored 25 instead of following.
    QTest::newRow("decimal truncates") << Column::Small << 1 << "12.7"
                                       << "12.7"
                                       << "25" << QStringList();
    QTest::newRow("emptied") << Column::Small << 5 << ""
                             << ""
                             << "0" << QStringList();
    // The comma comes out and leaves 1a, which still fails; this row expects the note twice and a
    // big blind of 2.
    QTest::newRow("still no number after comma") << Column::Small << 3 << "1,a"
                                                 << "1a"
                                                 << "2" << QStringList{small, small};
    // In the big column the bad text stays, and only the big blind note appears.
    QTest::newRow("big letters")
        << Column::Big << 3 << "x"
        << "x"
        << "x" << QStringList{"Big Blind Fields May Not Contain Spaces, Letters or Commas."};
    QTest::newRow("ante comma") << Column::Ante << 2 << "2,000"
                                << "2000"
                                << "" << QStringList();
    // A space is not removed the way a comma is: the text stays and the ante note is raised.
    QTest::newRow("ante blank") << Column::Ante << 9 << "1 0"
                                << "1 0"
                                << ""
                                << QStringList{
                                       "Ante Fields May Not Contain Spaces, Letters or Commas."};
}

void TestScheduleEditor::fieldChecks() {
    QFETCH(Column, column);
    QFETCH(int, level);
    QFETCH(QString, typed);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, bigAfter);
    QFETCH(QStringList, messages);
    custominput* w = custominput::reach();
    // Read before the edit, so an edit in another column can be shown not to touch the small
    // field.
    const QString smallBefore = w->small(level)->text();
    ctl::setText(levelField(w, column, level), typed);
    QCOMPARE(levelField(w, column, level)->text(), fieldAfter);
    if (!bigAfter.isEmpty()) QCOMPARE(w->big(level)->text(), bigAfter);
    if (column != Column::Small) QCOMPARE(w->small(level)->text(), smallBefore);
    // Notes are compared as an ordered list, so a second note for one edit makes the test fail.
    QCOMPARE(fake().messageTexts(), messages);
    // Every note from these edits must use the Note icon.
    for (const platform::Message& m : fake().messages)
        QCOMPARE(m.icon, platform::Icon::Note);
}

void TestScheduleEditor::typingIsLimitedButCodeIsNot() {
    custominput* w = custominput::reach();
    QLineEdit* f = w->small(3);
    f->clear();
    // Typed keys pass through the field's input rule: the letter, the comma and the space are
    // dropped, and typing stops at ten digits.
    QTest::keyClicks(f, "12a,3 4567890123");
    QCOMPARE(f->text(), QString("1234567890")); // digits only, ten at most
    // The big blind follows at twice the value: 1234567890 × 2 = 2469135780.
    QCOMPARE(w->big(3)->text(), QString("2469135780"));
    // ctl::setText skips the typing rule, so all twelve digits stay and the big blind is 2 ×
    // 123456789012 = 246913578024, with no note.
    ctl::setText(w->small(4), "123456789012");
    QCOMPARE(w->small(4)->text(), QString("123456789012"));
    QCOMPARE(w->big(4)->text(), QString("246913578024"));
    QVERIFY(fake().messages.isEmpty());
}

void TestScheduleEditor::pastedCommasAreTakenOut() {
    custominput* w = custominput::reach();
    QLineEdit* f = w->small(4);
    // Selecting all and then inserting replaces the whole text in one step, so the comma rule sees
    // the full pasted string.
    f->selectAll();
    f->insert("1,500"); // what a paste does
    QCOMPARE(f->text(), QString("1500"));
    // The big blind is worked out from the cleaned text: 1500 gives 3000.
    QCOMPARE(w->big(4)->text(), QString("3000"));
    // The ante field cleans a pasted comma the same way, without a note.
    w->ante(4)->selectAll();
    w->ante(4)->insert("2,000");
    QCOMPARE(w->ante(4)->text(), QString("2000"));
    QVERIFY(fake().messages.isEmpty());
}

void TestScheduleEditor::typingRuleHoldsOverAStoredText() {
    // A file may hold blinds the mask could never take: eleven digits, or
    // a minus sign. The director still types digits only, and no more of
    // them.
    variables::smallblind[5] = 12345678901;
    variables::bigblind[5] = -50;
    custominput* w = custominput::reach();
    QLineEdit* small = w->small(5);
    QLineEdit* big = w->big(5);
    QCOMPARE(small->text(), QString("12345678901"));
    QCOMPARE(big->text(), QString("-50"));
    // With the cursor after the eleven stored digits, none of 7, x or space is accepted, so the
    // text is unchanged.
    QTest::keyClick(small, Qt::Key_End);
    QTest::keyClicks(small, "7x ");
    QCOMPARE(small->text(), QString("12345678901"));
    // On −50 the letter and the minus are refused but the digit goes in, giving −500.
    QTest::keyClick(big, Qt::Key_End);
    QTest::keyClicks(big, "a-0");
    QCOMPARE(big->text(), QString("-500"));
    // Home and Delete remove the leading minus; typing it again at the start is refused, so 500
    // stays.
    QTest::keyClick(big, Qt::Key_Home);
    QTest::keyClick(big, Qt::Key_Delete);
    QCOMPARE(big->text(), QString("500"));
    QTest::keyClicks(big, "-");
    QCOMPARE(big->text(), QString("500"));
    QVERIFY(fake().messages.isEmpty());
}

void TestScheduleEditor::longTextsAreKeptAndShowTheirStart() {
    // Both fields show kMax in full, and the cursor rests at 0 so the start of a long number is
    // what shows.
    variables::smallblind[1] = kMax;
    variables::bigblind[2] = kMax;
    custominput* w = custominput::reach();
    QCOMPARE(w->small(1)->text(), n(kMax));
    QCOMPARE(w->small(1)->cursorPosition(), 0);
    QCOMPARE(w->big(2)->cursorPosition(), 0);
    // Row 3 of the pop-up is the 5-10 preset; the big blind it fills at level 26 also shows from
    // its start.
    ctl::setIndex(w->PopupMenu1(), 3); // the big blinds follow the small ones
    QCOMPARE(w->big(26)->text(), QString("20000000"));
    QCOMPARE(w->big(26)->cursorPosition(), 0);

    // No length limit: what a field is given, it keeps.
    const QString digits(40000, '1');
    ctl::setText(w->ante(3), digits);
    QCOMPARE(w->ante(3)->text(), digits);
    // The editor is closed before the breaks window is opened.
    closeWindows();

    // A break message of 40000 characters with a marked end goes round whole: it is shown from its
    // start, then stored unchanged by PushButton1_Action.
    const QString message = QString(40000, 'x') + "end";
    variables::breaktext[1] = message;
    breaks* b = breaks::reach();
    QCOMPARE(b->EditField1()->text(), message);
    QCOMPARE(b->EditField1()->cursorPosition(), 0);
    b->PushButton1_Action();
    QCOMPARE(variables::breaktext[1], message);
}

void TestScheduleEditor::wheelOverUnfocusedPopupsChangesNothing() {
    // Sends one downward wheel notch (angle delta −120) at the widget's centre, straight to it and
    // without giving it focus.
    auto turn = [](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    custominput* w = custominput::reach();
    const QStringList typed = levelTexts(w, 1);
    turn(w->PopupMenu1());
    // The pop-up stays on its first row, and the level fields keep their texts.
    QCOMPARE(w->PopupMenu1()->currentIndex(), 0);
    QCOMPARE(levelTexts(w, 1), typed);
    closeWindows();

    // Breaks are switched on before the breaks window opens; its length pop-up also ignores the
    // turn, and bmins stays at 5.
    variables::enablebreaks = true;
    breaks* b = breaks::reach();
    turn(b->popupMenu1());
    QCOMPARE(b->popupMenu1()->currentText(), QString("5 Mins"));
    QCOMPARE(variables::bmins, qint64(5));
}

void TestScheduleEditor::editorCaptions() {
    custominput* w = custominput::reach();
    // Looks for a label first and then a button, and for a missing widget yields a marker with its
    // name, so the comparison shows which one is absent instead of dereferencing null.
    auto text = [w](const char* name) {
        if (auto* l = w->findChild<QLabel*>(name)) return l->text();
        if (auto* b = w->findChild<QAbstractButton*>(name)) return b->text();
        return QString("(no %1)").arg(name);
    };
    const QStringList names{"StaticText2",  "StaticText3",  "StaticText31", "StaticText17",
                            "StaticText18", "StaticText32", "StaticText33", "StaticText34",
                            "StaticText35", "StaticText36", "StaticText37", "StaticText38",
                            "antestart",    "PushButton1",  "PushButton2",  "PushButton3"};
    QStringList texts;
    for (const QString& name : names)
        texts << text(qPrintable(name));
    // The list is compared whole, so order, the two spaces in the SB caption and the line breaks
    // in the structure captions all count.
    QCOMPARE(texts,
             (QStringList{"Small", "Big", "Ante", "Small", "Big", "Ante", "1st  SB:", "1st BB:",
                          "Antes Start at Level:", "Starting Ante:", "Standard\nStructure",
                          "Custom\nStructure", "No Antes", "OK", "Auto Fill Now", "Cancel"}));
    QCOMPARE(w->GroupBox1()->title(), QString("Optional Auto Fill Pre-Sets"));
    QStringList rows;
    // Every row of the preset pop-up in order; row 0 is the prompt.
    for (int i = 0; i < w->PopupMenu1()->count(); ++i)
        rows << w->PopupMenu1()->itemText(i);
    QCOMPARE(rows,
             (QStringList{"Choose A Preset...", "Standard WSOP 500 Buy-in Structure",
                          "Standard WSOP 10000 Buy-in Structure", "5-10 Blind Structure - No Antes",
                          "25 - 25 And Then Double Structure - No Antes"}));
}

void TestScheduleEditor::okListsFailingLevels() {
    custominput* w = custominput::reach();
    // A copy of the whole array taken before any edit, to show that OK stored nothing.
    const auto before = variables::smallblind;
    ctl::setText(w->small(3), "x");
    ctl::setText(w->big(7), "y");
    ctl::setText(w->ante(7), "z");
    // Notes raised by the edits themselves are cleared, so only OK's note is compared.
    fake().messages.clear();
    w->PushButton1_Action();
    // OK lists one number per failing field, in field order, so level 7 appears twice, once for
    // its big field and once for its ante; the list follows a carriage return.
    QCOMPARE(fake().messageTexts(),
             QStringList{"Blinds and Ante Fields May Not Contain Spaces, Letters or Commas.\r"
                         "Please Review Blind Number(s):  3 7 7"});
    // A failed OK keeps the window open with the bad text still in place.
    QVERIFY(custominput::isOpen());
    QCOMPARE(w->small(3)->text(), QString("x"));
    QVERIFY(variables::smallblind == before);
}

void TestScheduleEditor::okStoresTruncatedValues() {
    custominput* w = custominput::reach();
    // OK stores whole numbers: 12.7 becomes 12, 007 becomes 7 and an empty ante becomes 0. The
    // level 1 big blind stays 25 because the decimal did not update it, and level 26 stores 2 ×
    // 123456789012.
    ctl::setText(w->small(1), "12.7");
    ctl::setText(w->ante(1), "007");
    ctl::setText(w->small(26), "123456789012");
    ctl::setText(w->ante(2), "");
    press(w, "PushButton1");
    QVERIFY(fake().messages.isEmpty());
    QVERIFY(!custominput::isOpen());
    QCOMPARE(variables::smallblind[1], qint64(12));
    QCOMPARE(variables::bigblind[1], qint64(25));
    QCOMPARE(variables::currentante[1], qint64(7));
    QCOMPARE(variables::currentante[2], qint64(0));
    QCOMPARE(variables::bigblind[26], qint64(246913578024));
    closeWindows();
    // Reopening shows the stored values, not the texts as they were typed.
    custominput* again = custominput::reach();
    QCOMPARE(levelTexts(again, 1), (QStringList{"12", "25", "7"}));
}

void TestScheduleEditor::okAcceptsLoadedScheduleUnchanged() {
    // Antes of 0 from the built-in schedule, and one left blank.
    custominput* w = custominput::reach();
    ctl::setText(w->ante(3), "");
    // Equal arrays before and after show that OK wrote back the same values.
    const auto small = variables::smallblind;
    w->PushButton1_Action();
    QVERIFY(fake().messages.isEmpty());
    QVERIFY(!custominput::isOpen());
    QVERIFY(variables::smallblind == small);
}

void TestScheduleEditor::cancelAndCloseBoxStoreNothing() {
    // Copies of all three arrays, compared after both Cancel and the close box.
    const auto small = variables::smallblind;
    const auto big = variables::bigblind;
    const auto ante = variables::currentante;
    custominput* w = custominput::reach();
    // A preset is chosen and then cancelled; the next opening shows the pop-up back at row 0 and
    // the stored level 7.
    ctl::setIndex(w->PopupMenu1(), 2);
    press(w, "PushButton3");
    QVERIFY(!custominput::isOpen());
    closeWindows();

    w = custominput::reach();
    QCOMPARE(w->PopupMenu1()->currentIndex(), 0);
    QCOMPARE(w->small(7)->text(), n(small[7]));
    // The custom structure is filled and auto-filled into the fields, then the window is closed;
    // none of it reaches the arrays.
    w->RadioButton1(1)->click();
    w->fsb()->setText("5");
    w->ssb()->setText("10");
    w->PushButton2_Action();
    QVERIFY(w->close()); // the close box
    closeWindows();
    QVERIFY(variables::smallblind == small);
    QVERIFY(variables::bigblind == big);
    QVERIFY(variables::currentante == ante);

    // The next opening resets the structure pane again.
    w = custominput::reach();
    QVERIFY(w->RadioButton1(0)->isChecked());
    QCOMPARE(w->fsb()->text(), QString());
    QVERIFY(!w->fsb()->isEnabled());
    QCOMPARE(w->small(1)->text(), n(small[1]));
}

void TestScheduleEditor::returnAndEscapePressNothing() {
    custominput* w = custominput::reach();
    ctl::setText(w->small(2), "7");
    // No button is default or auto-default, so Return and Enter press none of them.
    for (auto* b : {w->PushButton1(), w->PushButton2(), w->PushButton3()})
        QVERIFY(!b->isDefault() && !b->autoDefault());
    QTest::keyClick(w->small(2), Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Enter);
    // Escape, in the field or on the window, does not close the editor either.
    QTest::keyClick(w->small(2), Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(custominput::isOpen());
    QVERIFY(w->isVisible());
    // The typed 7 was not stored, which shows that OK did not run.
    QVERIFY(variables::smallblind[2] != 7);
}

void TestScheduleEditor::timerKeepsMenuBar() {
    custominput* w = custominput::reach();
    QCOMPARE(w->Timer1()->Mode(), 1);
    QCOMPARE(w->Timer1()->Period(), 10);
    w->menuBar()->hide(); // as when the clock fills the screen
    QMenuBar* bar = w->menuBar();
    // A timer tick keeps the same menu bar in the layout and leaves its visibility as it found it:
    // hidden stays hidden, shown stays shown.
    w->Timer1_Action();
    QCOMPARE(w->layout()->menuBar(), bar);
    QVERIFY(!bar->isVisibleTo(w));
    w->menuBar()->show();
    w->Timer1_Action();
    QVERIFY(bar->isVisibleTo(w));
}

void TestScheduleEditor::confirmedScheduleIsWhatTheClockRuns() {
    custominput* w = custominput::reach();
    ctl::setText(w->small(2), QStringLiteral("30")); // its big blind follows: 60
    ctl::setText(w->ante(2), QStringLiteral("5"));
    // A real click on OK stores level 2 as 30, 60 and 5 and closes the editor.
    w->PushButton1()->click();
    QVERIFY(!custominput::isOpen());
    variables::gameon = true;
    timerwindow* clock = timerwindow::reach();
    // One increase moves the clock from level 1 to level 2, which must show the confirmed values.
    clock->doincrease();
    QCOMPARE(variables::currentblind, qint64(2));
    QCOMPARE(clock->core().sblindstext, QStringLiteral("Blinds: 30 - 60"));
    QCOMPARE(clock->core().sblindstext2, QStringLiteral("Ante: 5"));
    // The game is stopped before the clock closes, and any deferred deletions run at once so none
    // is left for the next test.
    variables::gameon = false;
    clock->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

KESTROVA_TEST_MAIN(TestScheduleEditor)
#include "tst_scheduleeditor.moc"
