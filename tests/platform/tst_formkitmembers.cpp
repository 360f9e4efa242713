#include "platform/formkit.h"
#include "testenv.h"
#include <QLabel>
#include <QLineEdit>

// A control set's members are made by their window and dressed by the kit:
// they must come out as the kit's own controls do.
class TestFormKitMembers : public QObject {
    Q_OBJECT
  private slots:
    void memberLabelIsDressedAsALabel();
    void memberFieldKeepsTheLengthRule();
};

void TestFormKitMembers::memberLabelIsDressedAsALabel() {
    QWidget w;
    auto* member = new form::Member<QLabel>(7, &w);
    form::Caption c;
    c.bold = true;
    c.colour = QColor(0, 0, 0);
    c.fit = false;
    QLabel* l =
        form::asLabel(member, "ranktext", QRect(286, 37, 14, 20), QStringLiteral("<b>$</b>"), c);
    QCOMPARE(l, member);
    QCOMPARE(member->Index, 7);
    QCOMPARE(l->objectName(), QStringLiteral("ranktext"));
    QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(l->text(), QStringLiteral("<b>$</b>"));
    QCOMPARE(l->geometry(), QRect(286, 37, 14, 20));
    QCOMPARE(l->font().pixelSize(), 12);
    QVERIFY(l->font().bold());
    QCOMPARE(l->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QVERIFY(l->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestFormKitMembers::memberFieldKeepsTheLengthRule() {
    QWidget w;
    auto* member = new form::Member<QLineEdit>(3, &w);
    QLineEdit* e = form::asField(member, "money", QRect(322, 37, 80, 22), QStringLiteral("1"));
    QCOMPARE(e, member);
    QCOMPARE(e->objectName(), QStringLiteral("money"));
    QCOMPARE(e->text(), QStringLiteral("1"));
    QCOMPARE(e->geometry(), QRect(322, 37, 80, 22));
    QCOMPARE(e->font().pixelSize(), 12);
    // Text the program writes goes in whole, past what a line edit keeps.
    const QString longText(40000, QLatin1Char('9'));
    e->setText(longText);
    QCOMPARE(e->text().size(), 40000);
}

KESTROVA_TEST_MAIN(TestFormKitMembers)
#include "tst_formkitmembers.moc"
