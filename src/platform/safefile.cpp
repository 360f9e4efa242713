#include "platform/safefile.h"
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <fcntl.h>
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
    // An ordinary file never makes a read wait; back to plain reads.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Unusable;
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
