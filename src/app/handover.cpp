#include "app/handover.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace handover {

namespace {

// A folder nobody but us can put a socket in or reach one through: a real
// folder (not a link), ours, closed to everyone else.
bool isPrivateFolder(const QString& dir) {
    struct stat st {};
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString socketFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) return runtime;
    // The shared temporary folder only through a folder of our own: made
    // here with no access for others, or found so. One someone else made
    // first is not used.
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("kestrova-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (isPrivateFolder(own)) return own;
    return QString();
}

// The other end of a connected local socket runs as this user.
bool peerIsUs(qintptr fd) {
    if (fd < 0) return false;
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::geteuid();
}

} // namespace

bool isStale(const QString& name) {
    const QByteArray native = QFile::encodeName(name);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof addr.sun_path) return false;
    memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    // Non-blocking: a listener whose queue is full answers EAGAIN at once
    // rather than making us wait for it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int rc = -1;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    const int error = rc == 0 ? 0 : errno;
    ::close(fd);
    // Refused: a socket with no listener, or no socket at all (a file left
    // in its place). Gone: nothing to take over.
    return error == ECONNREFUSED || error == ENOENT;
}

QString serverName() {
    const QString dir = socketFolder();
    if (dir.isEmpty()) return QString();
    return QDir(dir).filePath(QStringLiteral("Kestrova-%1.socket").arg(::getuid()));
}

bool sendToRunning(const QStringList& files, const QString& name) {
    if (name.isEmpty()) return false;
    QLocalSocket s;
    s.connectToServer(name);
    if (!s.waitForConnected(1000)) return false;
    // Our paths go to our own program only.
    if (!peerIsUs(s.socketDescriptor())) return false;
    // Paths may hold any character but NUL.
    QByteArray data;
    for (const QString& f : files) {
        const QByteArray path = QFileInfo(f).absoluteFilePath().toUtf8() + '\0';
        if (data.size() + path.size() > maxBytes) break;
        data += path;
    }
    if (!data.isEmpty()) {
        s.write(data);
        if (!s.waitForBytesWritten(2000)) return false;
    }
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(2000);
    return true;
}

Receiver::Receiver(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), watch_(new QTimer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { accept(); });
    watch_->setInterval(1000);
    connect(watch_, &QTimer::timeout, this, [this] { keepListening(); });
}

void Receiver::accept() {
    while (QLocalSocket* c = server_->nextPendingConnection()) {
        // Each connection holds a descriptor until it ends: past the cap a
        // local flood is refused at once instead of using them all up.
        if (connections_ >= maxConnections || !peerIsUs(c->socketDescriptor())) {
            c->abort();
            c->deleteLater();
            continue;
        }
        ++connections_;
        connect(c, &QObject::destroyed, this, [this] { --connections_; });
        auto buffer = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        // A hand-over that grows too large or takes too long is dropped
        // whole: it is not one of ours.
        auto drop = [c, done] {
            if (*done) return;
            *done = true;
            c->abort();
            c->deleteLater();
        };
        auto take = [c, buffer, drop] {
            *buffer += c->read(maxBytes + 1 - buffer->size());
            if (buffer->size() > maxBytes) drop();
        };
        auto finish = [this, c, buffer, done, take] {
            if (*done) return;
            take();
            if (*done) return;
            *done = true;
            c->deleteLater();
            // Every path ends with a NUL: a tail without one was cut off.
            QList<QByteArray> parts = buffer->split('\0');
            parts.removeLast();
            QStringList files;
            for (const QByteArray& part : parts)
                if (!part.isEmpty()) files << QString::fromUtf8(part);
            emit documents(files);
        };
        connect(c, &QLocalSocket::readyRead, c, take);
        connect(c, &QLocalSocket::disconnected, this, finish);
        QTimer::singleShot(timeout_, c, drop);
        if (c->state() == QLocalSocket::UnconnectedState) finish();
    }
}

bool Receiver::listen(const QString& name) {
    if (name.isEmpty()) return false;
    name_ = name;
    watch_->start();
    return listenIfFree();
}

bool Receiver::listenIfFree() {
    // Qt makes the socket elsewhere and renames it over whatever has the
    // name, a running program's socket too: two programs would then run,
    // the first never reached again. A socket is taken over only when
    // nothing listens on it; one whose program is merely slow to answer
    // stays, and this program runs without a hand-over.
    if (!isStale(name_)) return false;
    QLocalServer::removeServer(name_);
    return server_->listen(name_);
}

bool Receiver::isListening() const {
    return server_->isListening();
}

bool Receiver::keepListening() {
    if (server_->isListening()) return true;
    if (name_.isEmpty()) return false;
    // Only once the name is free: a look at a socket every second would
    // reach its program as a start each time and bring its window forward.
    struct stat st {};
    if (::lstat(QFile::encodeName(name_).constData(), &st) == 0) return false;
    return server_->listen(name_);
}

void Inbox::take(const QStringList& files) {
    waiting_ += files;
    if (busy_ || waiting_.isEmpty()) return;
    busy_ = true;
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{busy_};
    while (!waiting_.isEmpty()) {
        const QString last = waiting_.last();
        waiting_.clear();
        open_(last);
    }
}

} // namespace handover
