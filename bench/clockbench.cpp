// Measures what the running clock costs: the time of one render of the
// whole clock (with and without the bubble), of a level tick, of a render
// together with its paint, and the process CPU time per wall second while
// the clock runs by itself. Each screen size runs in a process of its own
// on Qt's offscreen platform.
//
//   clockbench                      both sizes, 60 s of running clock each
//   clockbench --seconds 10         shorter runs
//   clockbench --size 1920x1080     one size only (what the parent runs)
//   clockbench --size 1920x1080 --only-running 1
//                                   one running phase (0 or 1: animation)
//                                   alone, for profiling
//   clockbench --hold 10            show the clock on the current display
//                                   for 10 s (for screenshots)
//
// Each size also reports the resident set of the process: after an hour of
// level ticks (driven one after the other, each with its render and paint)
// and after the running phases, and the cost of the longest texts a
// settings file can hold (a 16 MB top message and bottom message).
#include "app/startup.h"
#include "clock/timerwindow.h"
#include "state/defaults.h"
#include "state/variables.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) / 1e6 +
           double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) / 1e6;
}

// The resident set of this process now, in MB (from /proc).
double residentMB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

struct Stats {
    double median = 0, p95 = 0;
};

template <class F> Stats timeIt(int runs, F&& f) {
    std::vector<double> ms;
    ms.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.95))]};
}

void startTournament() {
    defaults::setBuiltin(nullptr);
    variables::gameon = true;
}

int runSize(int argc, char** argv, QSize size, int seconds, int renders, int onlyAnim) {
    QTemporaryDir tmp;
    QFile cfg(tmp.filePath(QStringLiteral("screen.json")));
    if (!cfg.open(QIODevice::WriteOnly)) return 1;
    cfg.write(QStringLiteral(R"({"screens":[{"name":"S","x":0,"y":0,"width":%1,"height":%2,)"
                             R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                  .arg(size.width())
                  .arg(size.height())
                  .toUtf8());
    cfg.close();
    QDir(tmp.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(tmp.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + cfg.fileName()).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", tmp.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    startTournament();
    const double before = residentMB();
    timerwindow* w = timerwindow::reach();
    QCoreApplication::processEvents();
    std::printf("\n%dx%d (window %dx%d), resident set %.1f MB before the clock opens, %.1f MB "
                "after\n",
                size.width(), size.height(), w->width(), w->height(), before, residentMB());
    std::printf("  %-36s %9s %9s\n", "", "median", "p95");

    // The clock's own timers rest while single renders are timed.
    for (platform::ModeTimer* t : {w->Timer1(), w->Timer2(), w->Timer3(), w->Timer4()})
        t->setMode(0);
    for (int anim : {0, 1}) {
        if (onlyAnim >= 0) break;
        variables::BackgroundAnimation = anim;
        auto frame = [&] {
            if (anim) w->myBubble->Animate();
            w->drawthescreen();
        };
        for (int i = 0; i < 20; ++i)
            frame(); // warm up
        const Stats render = timeIt(renders, frame);
        // The render and the paint of what it changed, as the event loop does it.
        const Stats painted = timeIt(renders, [&] {
            frame();
            QCoreApplication::processEvents();
        });
        // A render and paint with nothing kept from the previous one, as
        // after a resize or a new background: two backgrounds taken in turn.
        const QImage pictures[2] = {variables::custompic3, variables::custompic3.copy()};
        int turn = 0;
        const Stats full = timeIt(renders / 5 + 1, [&] {
            variables::custompic3 = pictures[turn ^= 1];
            frame();
            QCoreApplication::processEvents();
        });
        variables::custompic3 = pictures[0];
        const char* mode = anim ? "animation on " : "animation off";
        std::printf("  full render, %s           %7.2f ms %7.2f ms\n", mode, full.median, full.p95);
        std::printf("  drawthescreen, %s        %7.2f ms %7.2f ms\n", mode, render.median,
                    render.p95);
        std::printf("  drawthescreen + paint, %s%7.2f ms %7.2f ms\n", mode, painted.median,
                    painted.p95);
    }
    if (onlyAnim < 0) {
        variables::BackgroundAnimation = 0;
        // A level tick: new countdown and elapsed texts, then the render.
        const Stats tick = timeIt(renders, [&] {
            w->Timer1_Action();
            QCoreApplication::processEvents();
        });
        std::printf("  level tick + paint                     %7.2f ms %7.2f ms\n", tick.median,
                    tick.p95);
    }

    // An hour of a level running with the animation off: 3600 level ticks,
    // each with its render and paint, one after the other. The resident set
    // after the first minute and after the hour.
    {
        variables::BackgroundAnimation = 0;
        variables::mins = 90; // one level: no level change on the way
        w->startingtimertext();
        double afterMinute = 0;
        const double cpu0 = cpuSeconds();
        for (int i = 1; i <= 3600; ++i) {
            w->Timer1_Action();
            QCoreApplication::processEvents();
            if (i == 60) afterMinute = residentMB();
        }
        const double cpu = cpuSeconds() - cpu0;
        std::printf("  an hour of level ticks: %.2f ms CPU per tick; resident set %.1f MB after "
                    "a minute, %.1f MB after the hour\n",
                    1000.0 * cpu / 3600.0, afterMinute, residentMB());
    }

    // The longest texts a settings file can hold: a 16 MB top message and
    // bottom message. What the render costs that first shows each (a new
    // text every time, as the bottom line's rotation brings the message back
    // after the renderer has let it go), and the clock's open.
    {
        QString huge;
        const QString words = QStringLiteral("Welcome to the Friday tournament, good luck! ");
        while (huge.size() < 16 * 1024 * 1024)
            huge += words;
        std::vector<QString> texts;
        for (int i = 0; i < 3; ++i)
            texts.push_back(QString::number(i) + huge);
        size_t next = 0;
        const Stats bottom = timeIt(3, [&] {
            w->core().sbottomtext = texts[next++];
            w->drawthescreen();
        });
        texts.clear();
        w->core().sbottomtext = QStringLiteral("Start!");
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startTournament();
        variables::welcometext = huge;
        QElapsedTimer t;
        t.start();
        w = timerwindow::reach();
        const double openMs = double(t.nsecsElapsed()) / 1e6;
        std::printf("  16 MB bottom message: first render %.2f ms; 16 MB top message: open "
                    "%.2f ms\n",
                    bottom.median, openMs);
        variables::welcometext.clear();
    }

    // The clock running by itself: its timers tick, it renders and paints.
    for (int anim : {0, 1}) {
        if (onlyAnim >= 0 && anim != onlyAnim) continue;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startTournament();
        variables::BackgroundAnimation = anim;
        w = timerwindow::reach();
        QCoreApplication::processEvents();
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // A loop of its own: the application's quit would close the clock.
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = cpuSeconds() - cpu0;
        const double s = double(wall.nsecsElapsed()) / 1e9;
        std::printf("  running %2d s, %s: CPU %.3f s per wall second = %.2f%% of one core; "
                    "resident set %.1f MB\n",
                    seconds, anim ? "animation on " : "animation off", cpu / s, 100.0 * cpu / s,
                    residentMB());
    }
    std::fflush(stdout);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

int hold(int argc, char** argv, int seconds) {
    QApplication app(argc, argv);
    startTournament();
    timerwindow::reach();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    startup::prepareProcess(); // the program's own memory settings
    int seconds = 60, renders = 300, holdFor = -1, onlyAnim = -1;
    QSize only;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        const QByteArray v = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (a == "--seconds")
            seconds = v.toInt(), ++i;
        else if (a == "--renders")
            renders = std::max(1, v.toInt()), ++i;
        else if (a == "--hold")
            holdFor = v.toInt(), ++i;
        else if (a == "--only-running")
            onlyAnim = v.toInt(), ++i;
        else if (a == "--size") {
            const QList<QByteArray> wh = v.split('x');
            if (wh.size() == 2) only = QSize(wh[0].toInt(), wh[1].toInt());
            ++i;
        }
    }
    if (holdFor >= 0) return hold(argc, argv, holdFor);
    if (only.isValid()) return runSize(argc, argv, only, seconds, renders, onlyAnim);

    std::printf("clock benchmark: %d renders per figure, %d s of running clock per mode\n", renders,
                seconds);
    std::fflush(stdout);
    for (const char* s : {"1920x1080", "3840x2160"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromLocal8Bit(argv[0]),
                {QStringLiteral("--size"), QString::fromLatin1(s), QStringLiteral("--seconds"),
                 QString::number(seconds), QStringLiteral("--renders"), QString::number(renders)});
        p.waitForFinished(-1);
        if (p.exitCode() != 0) return p.exitCode();
    }
    return 0;
}
