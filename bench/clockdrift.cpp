// Measures how far the running clock's displayed time drifts from real time
// (the monotonic clock) over a run on Qt's offscreen platform, once running
// freely and once with the event loop blocked for a while half-way (as by a
// long synchronous read or a stopped process). Qt drops the ticks missed
// during such a stall; the clock must make up the seconds. Goal: within 1 s.
//
//   clockdrift                      600 s runs, a 5 s stall in the second
//   clockdrift --seconds 60         shorter runs
//   clockdrift --stall 10           a longer stall
//   clockdrift --run --stall 5      one run (what the parent starts)
#include "clock/timerwindow.h"
#include "platform/platform.h"
#include "state/defaults.h"
#include "state/variables.h"
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

// The tournament's elapsed time as the clock shows it, in seconds.
qint64 displayedSeconds() {
    using namespace variables;
    return ehour * 3600 + (emins2 * 10 + emins1) * 60 + esec2 * 10 + esec1;
}

int run(int argc, char** argv, int seconds, int stall) {
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(tmp.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", tmp.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);

    defaults::setBuiltin(nullptr);
    variables::audiosetting = 1; // no alert sounds
    variables::audiosetting2 = 1;
    variables::mins = 90;
    variables::gameon = true;
    timerwindow* w = timerwindow::reach();
    const qint64 start = w->Timer1()->startedAt();
    auto realSeconds = [start] {
        return double(platform::current().monotonicMs() - start) / 1000.0;
    };

    int ticks = 0;
    double worst = 0, last = 0;
    auto sample = [&] {
        ++ticks;
        last = realSeconds() - double(displayedSeconds());
        worst = std::max(worst, std::fabs(last));
    };
    // After the window's own handlers: the time as it stands once shown.
    QObject::connect(w->Timer1(), &platform::ModeTimer::Action, sample);
    QObject::connect(w->Timer2(), &platform::ModeTimer::Action, sample);

    QEventLoop loop;
    if (stall > 0)
        QTimer::singleShot(seconds * 500 + 300,
                           [stall] { std::this_thread::sleep_for(std::chrono::seconds(stall)); });
    QTimer::singleShot(seconds * 1000 + 500, &loop, &QEventLoop::quit);
    loop.exec();

    const double real = realSeconds();
    std::printf("  %2d s stall: %6.1f s real, %4lld s shown; drift at the last tick %+5.2f s, "
                "worst %4.2f s; %4d ticks came, %lld s made up\n",
                stall, real, static_cast<long long>(displayedSeconds()), last, worst, ticks,
                static_cast<long long>(displayedSeconds() - ticks));
    std::fflush(stdout);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return worst <= 1.0 ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 600, stall = 5;
    bool one = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        const QByteArray v = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (a == "--seconds")
            seconds = std::max(2, v.toInt()), ++i;
        else if (a == "--stall")
            stall = std::max(0, v.toInt()), ++i;
        else if (a == "--run")
            one = true;
    }
    if (one) return run(argc, argv, seconds, stall);

    std::printf("clock drift against the monotonic clock over %d s of running clock "
                "(goal: within 1 s)\n",
                seconds);
    std::fflush(stdout);
    // Both runs at once, each in a process of its own.
    QProcess free, stalled;
    for (QProcess* p : {&free, &stalled}) {
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QString::fromLocal8Bit(argv[0]),
                 {QStringLiteral("--run"), QStringLiteral("--seconds"), QString::number(seconds),
                  QStringLiteral("--stall"), QString::number(p == &free ? 0 : stall)});
    }
    int status = 0;
    for (QProcess* p : {&free, &stalled}) {
        p->waitForFinished(-1);
        status = std::max(status, p->exitCode());
    }
    return status;
}
