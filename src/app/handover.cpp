#include "app/handover.h"
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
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

namespace {

// The paths as one hand-over, whole paths only, the end mark included.
QByteArray message(const QStringList& files) {
    QByteArray data;
    for (const QString& f : files) {
        const QByteArray path = QFileInfo(f).absoluteFilePath().toUtf8();
        // An empty path would read as the end.
        if (path.isEmpty() || path.contains('\0')) continue;
        if (data.size() + path.size() + 2 > maxBytes) break;
        data += path;
        data += '\0';
    }
    data += '\0';
    return data;
}

// Where the hand-over in data ends (the index of its end mark), or -1 while
// it is not complete. No path is empty, so the first empty one is the end.
qsizetype endOf(const QByteArray& data) {
    if (data.startsWith('\0')) return 0;
    const qsizetype at = data.indexOf(QByteArrayView("\0\0", 2));
    return at < 0 ? -1 : at + 1;
}

} // namespace

bool sendToRunning(const QStringList& files, const QString& name, int waitMs) {
    if (name.isEmpty()) return false;
    const QByteArray data = message(files);
    enum class Outcome { Waiting, Received, Failed };
    Outcome outcome = Outcome::Waiting;
    QLocalSocket s;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QByteArray reply;
    auto end = [&](Outcome o) {
        if (outcome != Outcome::Waiting) return;
        outcome = o;
        loop.quit();
    };
    // Anything but the one answer byte is no answer of our program's.
    auto settle = [&] {
        if (s.bytesAvailable() > 0) reply += s.readAll();
        if (!reply.isEmpty())
            end(reply == QByteArray(1, received) ? Outcome::Received : Outcome::Failed);
    };
    QObject::connect(&s, &QLocalSocket::connected, &loop, [&] {
        // Our paths go to our own program only.
        if (!peerIsUs(s.socketDescriptor()) || s.write(data) != data.size()) end(Outcome::Failed);
    });
    QObject::connect(&s, &QLocalSocket::readyRead, &loop, settle);
    // Closed or failed before it answered: it may never have read a byte.
    auto gone = [&] {
        settle();
        end(Outcome::Failed);
    };
    QObject::connect(&s, &QLocalSocket::disconnected, &loop, gone);
    QObject::connect(&s, &QLocalSocket::errorOccurred, &loop, gone);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { end(Outcome::Failed); });
    deadline.start(std::max(waitMs, 0));
    s.connectToServer(name);
    if (outcome == Outcome::Waiting) loop.exec();
    // Whatever the program did not take by now, this start opens itself.
    QObject::disconnect(&s, nullptr, &loop, nullptr);
    s.abort();
    return outcome == Outcome::Received;
}

struct Receiver::Connection {
    enum class State { Reading, Answered, Dropped };
    QLocalSocket* socket = nullptr;
    QByteArray buffer;
    State state = State::Reading;
};

Receiver::Receiver(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), watch_(new QTimer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { accept(); });
    watch_->setInterval(1000);
    connect(watch_, &QTimer::timeout, this, [this] { keepListening(); });
}

void Receiver::accept() {
    while (QLocalSocket* c = server_->nextPendingConnection()) {
        if (!peerIsUs(c->socketDescriptor())) {
            c->abort();
            c->deleteLater();
            continue;
        }
        // Make room: the longest waiting goes, unless all it sent has come
        // in meanwhile. A start whose connection goes gets no answer and
        // opens its documents itself.
        while (open_.size() >= size_t(maxConnections)) {
            const ConnectionPtr oldest = open_.front();
            read(oldest);
            if (oldest->state == Connection::State::Reading) drop(oldest);
        }
        auto conn = std::make_shared<Connection>();
        conn->socket = c;
        open_.push_back(conn);
        connect(c, &QLocalSocket::readyRead, this, [this, conn] { read(conn); });
        connect(c, &QLocalSocket::disconnected, this, [this, conn] {
            read(conn);
            drop(conn);
        });
        // A hand-over that takes too long is dropped whole: a start sends
        // everything at once.
        QTimer::singleShot(timeout_, c, [this, conn] { drop(conn); });
        read(conn);
    }
}

void Receiver::read(const ConnectionPtr& conn) {
    if (conn->state != Connection::State::Reading) return;
    QLocalSocket* c = conn->socket;
    if (c->isOpen()) conn->buffer += c->read(maxBytes + 1 - conn->buffer.size());
    const qsizetype end = endOf(conn->buffer);
    if (end >= 0 && end < maxBytes) {
        answer(conn, end);
        return;
    }
    // Too large for one of ours, or closed before its end: dropped whole.
    if (conn->buffer.size() > maxBytes || c->state() == QLocalSocket::UnconnectedState) drop(conn);
}

void Receiver::answer(const ConnectionPtr& conn, qsizetype end) {
    conn->state = Connection::State::Answered;
    release(conn);
    QLocalSocket* c = conn->socket;
    QStringList files;
    for (const QByteArray& part : conn->buffer.left(end).split('\0'))
        if (!part.isEmpty()) files << QString::fromUtf8(part);
    conn->buffer.clear();
    // A start that is gone already opens its documents itself: they are
    // taken only when the answer could be sent.
    const bool told =
        c->state() == QLocalSocket::ConnectedState && c->write(&received, 1) == 1 && c->flush();
    c->disconnectFromServer();
    if (!told) return;
    // From the event loop, after this connection is settled: opening a
    // document may show a box, and more hand-overs arrive meanwhile.
    QMetaObject::invokeMethod(
        this, [this, files] { emit documents(files); }, Qt::QueuedConnection);
}

void Receiver::drop(const ConnectionPtr& conn) {
    if (conn->state == Connection::State::Reading) conn->state = Connection::State::Dropped;
    release(conn);
    conn->socket->abort();
    conn->socket->deleteLater();
}

void Receiver::release(const ConnectionPtr& conn) {
    const auto it = std::find(open_.begin(), open_.end(), conn);
    if (it != open_.end()) open_.erase(it);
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
