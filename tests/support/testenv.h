#pragma once
// Every test program runs on Qt's offscreen platform with a 1920 x 1080
// screen and its own empty HOME and XDG folders, so no test touches the
// user's files or needs a display; nor does any reach or start a sound
// server unless it starts one of its own.
#include "platform/formkit.h"
#include <QApplication>
#include <QMap>
#include <QString>
#include <QtTest>

namespace testenv {

// Sets the environment; must run before the QApplication is created.
void prepare();

// The temporary home of this test run.
QString home();

// A fresh empty folder under the temporary home.
QString freshDir(const QString& name);

// Folder for images a test writes for people to look at (build/test-output).
QString outputDir();

// Writes a fixture file, making its folder first.
void writeFile(const QString& path, const QByteArray& data);

// Makes a file of the given size without writing it (a sparse file).
QString sparseFile(const QString& path, qint64 size, const QByteArray& head = QByteArray());

// Everything under dir, links not followed: each name with its kind and,
// for a file, its bytes; for a link, its text.
QMap<QString, QString> folderContents(const QString& dir);

} // namespace testenv

#define KESTROVA_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        testenv::prepare();                                                                        \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        form::prepareApplication();                                                                \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
