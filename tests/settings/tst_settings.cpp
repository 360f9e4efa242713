#include "settings/FileTypes.h"
#include "testenv.h"

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void fileTypes();
};

void TestSettings::fileTypes() {
    FileTypes::_Initialize();
    const FileType* kvr = FileTypes::VantoroVantoro();
    QCOMPARE(kvr, FileTypes::VantoroVantoro());
    QCOMPARE(kvr->Name, QStringLiteral("Kestrova"));
    QCOMPARE(kvr->Extensions, QStringLiteral(".kvr"));
    QCOMPARE(kvr->MacType, QStringLiteral("QKVR"));
    QCOMPARE(kvr->MacCreator, QStringLiteral("QKVR"));
    QCOMPARE(kvr->filter().text(), QStringLiteral("Kestrova (*.kvr)"));
    QStringList names;
    for (const FileType* t : FileTypes::pAllFileTypes()) {
        names << t->Name;
        QVERIFY(t->Imported);
        QVERIFY(t->MimeType.isEmpty());
    }
    QCOMPARE(names, (QStringList{"text", "GIF", "JPEG", "BMP", "PICT", "Kestrova", "PNG"}));
    QCOMPARE(FileTypes::Text()->MacCreator, QStringLiteral("R*ch"));
    QCOMPARE(FileTypes::PICT()->MacCreator, QStringLiteral("????"));
}

KESTROVA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
