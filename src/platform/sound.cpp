#include "platform/sound.h"
#include "platform/platform.h"
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The first bytes of a regular file, or nothing. The file is opened without
// blocking and checked before anything is read: a FIFO would otherwise hold
// the program in open() until a writer comes, and a device or a folder holds
// no sound anyway.
QByteArray head(const QString& path, int size) {
    if (path.startsWith(QLatin1Char(':'))) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.read(size);
    }
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return {};
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return {};
    QByteArray out;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        out.resize(size);
        qsizetype got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, out.data() + got, size_t(size - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        out.truncate(got);
    }
    ::close(fd);
    return out;
}

// A bare MPEG audio frame header: the 11-bit sync, then a version, layer,
// bitrate and sample rate that are not the reserved values.
bool mpegFrame(const QByteArray& h) {
    if (h.size() < 4) return false;
    const auto b1 = quint8(h[1]), b2 = quint8(h[2]);
    if (quint8(h[0]) != 0xFF || (b1 & 0xE0) != 0xE0) return false;
    const int version = (b1 >> 3) & 3, layer = (b1 >> 1) & 3;
    const int bitrate = b2 >> 4, rate = (b2 >> 2) & 3;
    return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

} // namespace

bool looksLikeSound(const QString& path) {
    const QByteArray h = head(path, 12);
    if (h.size() >= 12 && h.startsWith("RIFF") && h.mid(8, 4) == "WAVE") return true;
    if (h.startsWith("ID3") || h.startsWith("OggS") || h.startsWith("fLaC")) return true;
    return mpegFrame(h);
}

SoundRef loadCustomSound(const QString& path) {
    if (path.isEmpty()) return nullptr;
    return current().loadSound(QFileInfo(path).absoluteFilePath(), SoundKind::Media);
}

} // namespace platform
