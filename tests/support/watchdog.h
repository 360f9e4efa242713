#pragma once
// For tests of calls that must return at once whatever file they meet: a
// FIFO with no writer at all, and a watchdog that ends the program with a
// failure when a call waits on it. Nothing is timed: a call that returns at
// all passes, however busy the machine; one that opened the FIFO would wait
// for ever, and the watchdog turns that wait into a failure long before
// CTest's own limit. A call that must not read a huge file whole is held to
// the bytes it read, not to the time it took.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace testenv {

// Makes a FIFO that nobody ever writes to (replacing whatever had the name):
// opening it for reading waits until the watchdog ends the program.
inline QString bareFifo(const QString& path) {
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) qFatal("cannot make a FIFO");
    return path;
}

// The bytes this process has read so far, through any file and thread (the
// kernel's count in /proc/self/io).
inline qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read /proc/self/io");
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    qFatal("no rchar in /proc/self/io");
}

class Watchdog {
  public:
    // The limit is far above what any call here takes on a loaded machine;
    // it only has to come before CTest gives up on the program.
    explicit Watchdog(QByteArray what, std::chrono::seconds limit = std::chrono::seconds(60))
        : what_(std::move(what)) {
        thread_ = std::thread([this, limit] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (wake_.wait_for(lock, limit, [this] { return done_; })) return;
            std::fprintf(stderr, "FAIL! %s did not return: it waits on a file\n",
                         what_.constData());
            std::fflush(stderr);
            std::_Exit(2);
        });
    }
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    QByteArray what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace testenv
