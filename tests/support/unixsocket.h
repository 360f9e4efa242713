#pragma once
// Plain Unix sockets, for tests that play a peer Qt's classes cannot: one
// that listens and never accepts, one that runs as another user.
#include <QFile>
#include <QString>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace unixsocket {

// The address of the socket at path; an empty address when path is too long.
inline sockaddr_un address(const QString& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (size_t(native.size()) < sizeof addr.sun_path)
        memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    return addr;
}

// A socket bound to path that listens with the given backlog and is never
// accepted on; -1 when that fails. The caller closes it.
inline int listener(const QString& path, int backlog) {
    const sockaddr_un addr = address(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, backlog) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace unixsocket
