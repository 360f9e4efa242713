#include "platform/savefile.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

namespace platform {

namespace {

// The temporary file was refused by the folder, not by the file: the file
// exists, may be written, and its folder may not take a new name.
bool folderRefusesButFileTakes(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    const QByteArray file = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    return ::access(folder.constData(), W_OK | X_OK) != 0 && ::access(file.constData(), W_OK) == 0;
}

QString shortWrite(const QFileDevice& f) {
    return f.error() != QFileDevice::NoError
               ? f.errorString()
               : QStringLiteral("the disk did not take the whole file.");
}

} // namespace

QString saveWhole(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    // Unbuffered, so that a write cut short (a full disk) is seen here rather
    // than lost in a buffer that commit() would flush without complaint.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (folderRefusesButFileTakes(path)) return rewriteInPlace(path, data);
        return f.errorString();
    }
    if (f.write(data) != data.size()) {
        const QString reason = shortWrite(f);
        f.cancelWriting();
        return reason;
    }
    if (!f.commit()) return f.errorString();
    return QString();
}

QString rewriteInPlace(const QString& path, const QByteArray& data) {
    QFile f(path);
    // Neither truncated nor replaced on opening: the old content stays until
    // the new one is wholly written over it.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return f.errorString();
    const qint64 oldSize = f.size();
    const QByteArray oldHead = f.read(qMin<qint64>(oldSize, data.size()));
    if (oldHead.size() != qMin<qint64>(oldSize, data.size())) return shortWrite(f);
    auto putBack = [&] {
        const bool restored =
            f.seek(0) && f.write(oldHead) == oldHead.size() && f.resize(oldSize) && f.flush();
        return restored ? QString()
                        : QStringLiteral(" The file could not be put back as it was either.");
    };
    if (!f.seek(0) || f.write(data) != data.size()) {
        const QString reason = shortWrite(f);
        return reason + putBack();
    }
    if (!f.resize(data.size()) || !f.flush() || ::fsync(f.handle()) != 0) {
        const QString reason = shortWrite(f);
        return reason + putBack();
    }
    return QString();
}

} // namespace platform
