/*
 * Tests the form helpers every window builds its controls with, each on a throwaway parent made on
 * the stack. Each test checks the object name, box, font and looks the helper sets. It also checks
 * behaviour: labels draw markup as typed and let mouse clicks through, and buttons answer only a
 * mouse click, never Return, Enter or Escape. A bevel button's picture is placed by counting red
 * pixels on a grabbed image. A MenuModel turns one table of rows into named actions, and every bar
 * built from it shares those same actions.
 */
#include "platform/bevelbutton.h"
#include "platform/formkit.h"
#include "testenv.h"
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

// The kit's controls: what every window builds its forms from.
class TestFormKit : public QObject {
    Q_OBJECT
  private slots:
    void labelShowsTextAsTyped();
    void labelLooksAsAsked();
    void buttonIsNeverPressedByReturn();
    void fieldAndSeparator();
    void wrappedLabelKeepsItsBox();
    void bevelButton_data();
    void bevelButton();
    void menuModelBuildsBarsFromOneTable();
};

void TestFormKit::labelShowsTextAsTyped() {
    // Plain text format means the tags and the entity are drawn literally. The size hint must
    // therefore be wider than the three words a rich rendering would show.
    QWidget w;
    QLabel* l = form::label(&w, "caption", QRect(10, 20, 200, 16),
                            QStringLiteral("<b>Final</b> &amp; <font color=red>x</font>"));
    QCOMPARE(l->objectName(), QStringLiteral("caption"));
    QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(l->text(), QStringLiteral("<b>Final</b> &amp; <font color=red>x</font>"));
    // Drawn as typed, the text is wider than the rich rendering would be.
    QVERIFY(l->sizeHint().width() > QFontMetrics(l->font()).horizontalAdvance("Final & x"));
    QVERIFY(l->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestFormKit::labelLooksAsAsked() {
    QWidget w;
    // The plain call uses the defaults: 12 pixels, not bold, Liberation Sans, left and vertically
    // centred, and the box as given when the text fits.
    QLabel* plain = form::label(&w, "plain", QRect(0, 0, 300, 20), QStringLiteral("Players:"));
    QCOMPARE(plain->geometry(), QRect(0, 0, 300, 20));
    QCOMPARE(plain->font().pixelSize(), 12);
    QCOMPARE(plain->font().bold(), false);
    QCOMPARE(plain->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(plain->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    form::Caption c;
    c.px = 18;
    c.bold = true;
    c.align = Qt::AlignRight | Qt::AlignTop;
    c.colour = QColor(0, 45, 119);
    // fit set to false keeps the 10 by 8 box, which the following check relies on.
    c.fit = false;
    QLabel* styled =
        form::label(&w, "styled", QRect(5, 6, 10, 8), QStringLiteral("Wide caption"), c);
    QCOMPARE(styled->font().pixelSize(), 18);
    QVERIFY(styled->font().bold());
    QCOMPARE(styled->alignment(), Qt::AlignRight | Qt::AlignTop);
    QCOMPARE(styled->palette().color(QPalette::WindowText), QColor(0, 45, 119));
    // Told to keep its box, it does, however wide the text.
    QCOMPARE(styled->geometry(), QRect(5, 6, 10, 8));
    // Fitted, a caption wider than its box grows to the right.
    QLabel* grown = form::label(&w, "grown", QRect(5, 6, 10, 8), QStringLiteral("Wide caption"));
    // The fitted label keeps its position and only widens to at least its size hint.
    QCOMPARE(grown->pos(), QPoint(5, 6));
    QVERIFY(grown->width() >= grown->sizeHint().width());
}

void TestFormKit::buttonIsNeverPressedByReturn() {
    QDialog d;
    QPushButton* b = form::button(&d, "PushButton1", QRect(10, 10, 80, 20), QStringLiteral("OK"));
    QCOMPARE(b->objectName(), QStringLiteral("PushButton1"));
    QCOMPARE(b->text(), QStringLiteral("OK"));
    QCOMPARE(b->geometry(), QRect(10, 10, 80, 20));
    QSignalSpy clicks(b, &QPushButton::clicked);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // A QDialog presses a default or auto-default button on these keys, so no click here means the
    // helper's button is neither.
    QTest::keyClick(&d, Qt::Key_Return);
    QTest::keyClick(&d, Qt::Key_Enter);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void TestFormKit::fieldAndSeparator() {
    QWidget w;
    // A field keeps its starting text, its box and the 12 pixel font of the labels.
    QLineEdit* e = form::field(&w, "EditField1", QRect(1, 2, 100, 22), QStringLiteral("$"));
    QCOMPARE(e->objectName(), QStringLiteral("EditField1"));
    QCOMPARE(e->text(), QStringLiteral("$"));
    QCOMPARE(e->geometry(), QRect(1, 2, 100, 22));
    QCOMPARE(e->font().pixelSize(), 12);
    // The separator is a sunken horizontal line in the box given.
    QFrame* s = form::separator(&w, "Separator1", QRect(20, 40, 330, 4));
    QCOMPARE(s->objectName(), QStringLiteral("Separator1"));
    QCOMPARE(s->frameShape(), QFrame::HLine);
    QCOMPARE(s->frameShadow(), QFrame::Sunken);
    QCOMPARE(s->geometry(), QRect(20, 40, 330, 4));
}

void TestFormKit::wrappedLabelKeepsItsBox() {
    QWidget w;
    form::Caption c;
    // With wrap set, the label wraps its words inside the box instead of growing, and it still
    // lets mouse clicks through.
    c.wrap = true;
    QLabel* l = form::label(&w, "tip", QRect(3, 4, 40, 30),
                            QStringLiteral("A caption far wider than its box"), c);
    QVERIFY(l->wordWrap());
    QCOMPARE(l->geometry(), QRect(3, 4, 40, 30));
    QVERIFY(l->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestFormKit::bevelButton_data() {
    QTest::addColumn<form::PictureAt>("at");
    // Red pixels across the button's middle row, and whether the picture
    // starts at the left edge's offset of 10 pixels.
    QTest::addColumn<int>("redAcross");
    QTest::addColumn<bool>("atEdge");
    // At the edge the 24-pixel picture is drawn full size, so all 24 red pixels cross the middle
    // row, starting at x = 10. Beside the caption it is drawn 16 wide and does not start at 10.
    QTest::newRow("at the edge, full size") << form::PictureAt::Edge << 24 << true;
    QTest::newRow("beside the caption, 16 pixels") << form::PictureAt::BesideCaption << 16 << false;
}

void TestFormKit::bevelButton() {
    QFETCH(form::PictureAt, at);
    QFETCH(int, redAcross);
    QFETCH(bool, atEdge);
    // A solid red picture makes its drawn pixels countable by exact colour.
    QImage picture(24, 24, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QDialog d;
    d.resize(240, 60);
    BevelButton* b = form::bevelButton(&d, "PushButton1", QRect(10, 10, 191, 24),
                                       QStringLiteral("Players/Rebuys/Prizes"), &picture, at);
    QCOMPARE(b->objectName(), QStringLiteral("PushButton1"));
    QCOMPARE(b->geometry(), QRect(10, 10, 191, 24));
    // With no focus, neither Return nor Escape reaches the button; only the mouse click counts.
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QSignalSpy clicks(b, &QPushButton::clicked);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, Qt::Key_Return);
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);

    const QImage shot = b->grab().toImage();
    // For the 24-pixel-high button the middle row is y = 12.
    const int y = shot.height() / 2;
    int red = 0;
    for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y) == QColor(Qt::red)) ++red;
    QCOMPARE(red, redAcross);
    QCOMPARE(shot.pixelColor(10, y) == QColor(Qt::red), atEdge);
    // Nothing left of the offset is red, so the picture never starts before x = 10.
    QCOMPARE(shot.pixelColor(9, y) == QColor(Qt::red), false);
}

// Every window's bar shows the same actions, titles first and each entry
// under the title it names, separators as bare lines.
void TestFormKit::menuModelBuildsBarsFromOneTable() {
    // Each row gives the menu it sits in, a name, a caption and a shortcut. An empty menu marks a
    // bar title, and the caption "-" marks a separator.
    const form::MenuModel model({
        {"", "FileMenu", "&File", ""},
        {"FileMenu", "FileOpen", "Open...", "Cmd+O"},
        {"FileMenu", "Line1", "-", ""},
        {"FileMenu", "FileQuit", "&Quit", "Cmd+Q"},
        {"", "EditMenu", "Edit", ""},
        {"EditMenu", "EditCopy", "Copy", "Cmd+C"},
    });
    QStringList rows;
    for (const auto& i : model.items())
        rows << QStringList{i.menu,
                            i.name,
                            i.caption,
                            i.shortcut,
                            i.action->objectName(),
                            i.action->text(),
                            i.action->shortcut().toString()}
                    .join(QLatin1Char('|'));
    // Title rows start with "|" because their menu is empty. Shortcuts written Cmd+ show as Ctrl+
    // in the action's sequence. The separator's action keeps its name but has no text.
    QCOMPARE(rows, (QStringList{"|FileMenu|&File||FileMenu|&File|",
                                "FileMenu|FileOpen|Open...|Cmd+O|FileOpen|Open...|Ctrl+O",
                                "FileMenu|Line1|-||Line1||",
                                "FileMenu|FileQuit|&Quit|Cmd+Q|FileQuit|&Quit|Ctrl+Q",
                                "|EditMenu|Edit||EditMenu|Edit|",
                                "EditMenu|EditCopy|Copy|Cmd+C|EditCopy|Copy|Ctrl+C"}));
    QVERIFY(model.item("Line1")->isSeparator());
    // Asking for a name not in the table gives nullptr.
    QCOMPARE(model.item("Missing"), nullptr);

    QWidget one, two;
    QMenuBar* a = model.buildBar(&one, "BarOne");
    QMenuBar* b = model.buildBar(&two, "BarTwo");
    QCOMPARE(a->objectName(), QStringLiteral("BarOne"));
    QCOMPARE(a->parentWidget(), &one);
    // Titles come in table order, and each title's menu carries the name given in the table.
    const QList<QAction*> titles = a->actions();
    QCOMPARE(titles.size(), 2);
    QCOMPARE(titles[0]->text(), QStringLiteral("&File"));
    QCOMPARE(titles[0]->menu()->objectName(), QStringLiteral("FileMenu"));
    QCOMPARE(titles[1]->text(), QStringLiteral("Edit"));
    // The comparison is by pointer, so the entries on the bar are the model's own actions, in
    // table order, with the separator in place.
    QCOMPARE(
        titles[0]->menu()->actions(),
        (QList<QAction*>{model.item("FileOpen"), model.item("Line1"), model.item("FileQuit")}));
    QCOMPARE(titles[1]->menu()->actions(), QList<QAction*>{model.item("EditCopy")});
    // The second bar shows the very same actions.
    QCOMPARE(b->actions()[0]->menu()->actions(), titles[0]->menu()->actions());
}

KESTROVA_TEST_MAIN(TestFormKit)
#include "tst_formkit.moc"
