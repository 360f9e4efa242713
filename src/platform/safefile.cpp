#include "platform/safefile.h"
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isResource(const QString& path) {
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"));
}

Opened openResource(QFile& file, qint64 maxBytes) {
    if (!file.open(QIODevice::ReadOnly)) return Opened::Unusable;
    if (maxBytes >= 0 && file.size() > maxBytes) {
        file.close();
        return Opened::TooLarge;
    }
    return Opened::Yes;
}

} // namespace

Opened openRegularFile(QFile& file, qint64 maxBytes) {
    if (file.isOpen()) file.close();
    const QString path = file.fileName();
    if (path.isEmpty()) return Opened::Unusable;
    if (isResource(path)) return openResource(file, maxBytes);

    const QByteArray native = QFile::encodeName(path);
    // Look before opening: a device is never opened at all, since opening
    // one can act on the device by itself.
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return Opened::Unusable;
    if (maxBytes >= 0 && st.st_size > maxBytes) return Opened::TooLarge;

    // O_NONBLOCK: should the name be swapped for a FIFO after the look,
    // open() still returns at once, and the check below refuses it.
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Opened::Unusable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Opened::Unusable;
    }
    if (maxBytes >= 0 && opened.st_size > maxBytes) {
        ::close(fd);
        return Opened::TooLarge;
    }
    // The descriptor stays non-blocking. A true ordinary file reads the same
    // either way, but some files that call themselves ordinary wait for data
    // that may never come (the kernel's log in /proc): a read of one then
    // fails at once instead of holding the program.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Unusable;
    }
    return Opened::Yes;
}

Opened readRegularFile(const QString& path, qint64 maxBytes, QByteArray& out) {
    out.clear();
    QFile file(path);
    const Opened opened = openRegularFile(file, maxBytes);
    if (opened != Opened::Yes) return opened;
    // The size the file gave may be 0 (files of /proc) or may have grown
    // since: read no more than one byte past the cap, whatever it said.
    const qint64 cap = maxBytes < 0 ? std::numeric_limits<int>::max() - 1 : maxBytes;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 want = std::min<qint64>(qint64(sizeof buffer), cap + 1 - out.size());
        if (want <= 0) break;
        const qint64 n = file.read(buffer, want);
        if (n < 0) {
            // Nothing to read without waiting, or a read error.
            out.clear();
            return Opened::Unusable;
        }
        if (n == 0) break;
        out.append(buffer, n);
    }
    if (out.size() > cap) {
        out.clear();
        return Opened::TooLarge;
    }
    return Opened::Yes;
}

QImage readPicture(const QString& path) {
    QFile file(path);
    if (openRegularFile(file) != Opened::Yes) return QImage();
    QImageReader reader(&file);
    // The name's suffix helps with formats that do not announce themselves.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (QImageReader::supportedImageFormats().contains(suffix)) reader.setFormat(suffix);
    QImage img = reader.read();
    if (img.isNull() && !suffix.isEmpty()) {
        // A file whose name does not match its content.
        file.seek(0);
        QImageReader byContent(&file);
        img = byContent.read();
    }
    return img;
}

} // namespace platform
