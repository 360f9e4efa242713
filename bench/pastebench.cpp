// Prints how long a text field takes to refuse a 16 MB paste, and how long
// a focused field takes to repaint at the longest text it accepts. Runs on
// the offscreen platform; not a test.
#include "fakeplatform.h"
#include "platform/formkit.h"
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    form::prepareApplication();
    platform::FakeGuard fake;
    QLineEdit f;
    form::textLimit(&f);
    f.resize(278, 22);
    f.show();
    f.setFocus();

    QGuiApplication::clipboard()->setText(QString(16 * 1024 * 1024, QLatin1Char('x')));
    QElapsedTimer t;
    t.start();
    form::paste(&f); // Ctrl+V and the Edit menu take this way
    QCoreApplication::processEvents();
    std::printf("16 MB paste refused in %lld ms (field holds %lld characters)\n",
                static_cast<long long>(t.elapsed()), static_cast<long long>(f.text().size()));

    // The field's own check, which every other way of editing meets.
    const QString big(1024 * 1024, QLatin1Char('y'));
    t.restart();
    f.insert(big);
    std::printf("1 MB edit refused by the field's rule in %lld ms\n",
                static_cast<long long>(t.elapsed()));

    QGuiApplication::clipboard()->setText(QString(form::kTextLimit, QLatin1Char('x')));
    f.paste();
    t.restart();
    constexpr int repaints = 200;
    for (int i = 0; i < repaints; ++i)
        f.repaint();
    std::printf("focused field at %d characters: %.3f ms a repaint\n", int(f.text().size()),
                double(t.nsecsElapsed()) / 1e6 / repaints);
    return 0;
}
