#include "platform/savefile.h"
#include "platform/linkpath.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Where a save lands: the name that is written, once every link on the way
// is followed, or why nothing may be written there.
struct Target {
    QString path;   // an ordinary file or nothing, when the look was made
    QString reason; // set when the save is refused
};

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A reason from the system ("No space left on device") as a sentence: the
// callers name the file before it and may add sentences of their own.
QString sentence(QString reason) {
    reason = reason.trimmed();
    if (reason.isEmpty()) return QStringLiteral("The system gave no reason.");
    reason[0] = reason[0].toUpper();
    if (!reason.endsWith(QLatin1Char('.')) && !reason.endsWith(QLatin1Char('!')) &&
        !reason.endsWith(QLatin1Char('?')))
        reason += QLatin1Char('.');
    return reason;
}

// Why no save file could be made for the file at path. The save file's own
// text for a file that may not be written names the path, which the
// callers name already.
QString openRefused(const QString& path, const QFileDevice& f) {
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            return QStringLiteral("Its permissions do not let it be written.");
        if (error != ENOENT) return sentence(errnoText(error));
    }
    return sentence(f.errorString());
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    return QStringLiteral("something else");
}

// The kernel gives up after as many links in a row.
constexpr int maxLinks = 40;

// Follows the links at path by name, never opening what they lead to:
// opening a FIFO would wait, and opening a device can act on it. Each link
// is followed as the system follows it (linkLeadsTo), so the name found is
// the one a read of path opens, and it is given with its folder resolved
// (realPlace): the save writes there and nowhere else, whatever links its
// folders are reached by. A save goes only to an ordinary file or to a name
// where nothing stands; whatever else is found (a folder, FIFO, socket or
// device, a link to one, to nothing, or round in a loop) is refused and left
// as it is. A link to nothing is refused too rather than followed: what it
// was meant to lead to is not known, and the director learns of it instead
// of finding a new file somewhere else.
Target settle(const QString& path) {
    QString at = path;
    for (int links = 0; links <= maxLinks; ++links) {
        struct stat st {};
        if (::lstat(QFile::encodeName(at).constData(), &st) != 0) {
            const int error = errno;
            // Nothing there, or the writer says why.
            if (links == 0) return {realPlace(at), {}};
            if (error == ENOENT || error == ENOTDIR)
                return {at,
                        QStringLiteral("It is a link to \"%1\", which does not exist; the link is "
                                       "left as it is.")
                            .arg(QDir::toNativeSeparators(at))};
            return {at, QStringLiteral("Where its link leads cannot be looked at: %1.")
                            .arg(errnoText(error))};
        }
        if (S_ISREG(st.st_mode)) return {realPlace(at), {}};
        if (!S_ISLNK(st.st_mode)) {
            if (links == 0)
                return {at, QStringLiteral("It is %1, not an ordinary file, and is left as it is.")
                                .arg(kindOf(st.st_mode))};
            return {at, QStringLiteral("It is a link to \"%1\", %2, not an ordinary file; both are "
                                       "left as they are.")
                            .arg(QDir::toNativeSeparators(at), kindOf(st.st_mode))};
        }
        const QString next = linkLeadsTo(at);
        if (next.isEmpty()) return {at, QStringLiteral("Where its link leads cannot be read.")};
        at = next;
    }
    return {path, QStringLiteral("It is a link that never ends in a file (the links go round in a "
                                 "loop); it is left as it is.")};
}

// The temporary file was refused by the folder, not by the file: the file
// exists, may be written, and its folder may not take a new name.
bool folderRefusesButFileTakes(const QString& path) {
    if (!writableInPlace(path)) return false;
    return ::access(QFile::encodeName(folderOf(path)).constData(), W_OK | X_OK) != 0;
}

// Whether the name still leads where it led, to an ordinary file or to
// nothing, looked at once more just before it is written: a link changed
// meanwhile could make the written file another than the one a read of the
// name opens, and something else put there is not replaced either.
std::optional<QString> changedSince(const QString& original, const Target& target) {
    const Target now = settle(original);
    if (!now.reason.isEmpty()) return now.reason;
    if (now.path == target.path) return std::nullopt;
    return QStringLiteral("Where it leads was changed while it was being saved, so nothing was "
                          "written; it is left as it is.");
}

std::function<void()>& betweenLooks() {
    static std::function<void()> step;
    return step;
}

// The second look, after whatever a test has put between the two.
std::optional<QString> lookAgain(const QString& original, const Target& target) {
    if (betweenLooks()) betweenLooks()();
    return changedSince(original, target);
}

QString shortWrite(const QFileDevice& f) {
    return f.error() != QFileDevice::NoError
               ? sentence(f.errorString())
               : QStringLiteral("The disk did not take the whole file.");
}

} // namespace

std::function<void()> setBetweenLooks(std::function<void()> step) {
    return std::exchange(betweenLooks(), std::move(step));
}

bool writableInPlace(const QString& path) {
    // By the name as given, so the system follows its links: path arithmetic
    // would take a ".." after a link somewhere else.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(native.constData(), W_OK) == 0;
}

QString saveWhole(const QString& path, const QByteArray& data) {
    const Target target = settle(path);
    if (!target.reason.isEmpty()) return target.reason;
    // The name found above is no link, so the save file neither follows one
    // nor looks anywhere else.
    QSaveFile f(target.path);
    // Unbuffered, so that a write cut short (a full disk) is seen here rather
    // than lost in a buffer that commit() would flush without complaint.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (folderRefusesButFileTakes(target.path)) return rewriteInPlace(path, data);
        return openRefused(target.path, f);
    }
    if (f.write(data) != data.size()) {
        const QString reason = shortWrite(f);
        f.cancelWriting();
        return reason;
    }
    if (const auto reason = lookAgain(path, target)) {
        f.cancelWriting();
        return *reason;
    }
    if (!f.commit()) return sentence(f.errorString());
    return QString();
}

QString rewriteInPlace(const QString& path, const QByteArray& data) {
    const Target target = settle(path);
    if (!target.reason.isEmpty()) return target.reason;
    // Not followed and not waited on, should the name have changed since the
    // look; neither truncated nor replaced on opening: the old content stays
    // until the new one is wholly written over it.
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(target.path).constData(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (const auto reason = changedSince(path, target)) return *reason;
        return sentence(errnoText(error));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        if (const auto reason = changedSince(path, target)) return *reason;
        return QStringLiteral("It is not an ordinary file, and is left as it is.");
    }
    // What was opened must still be where the name leads before anything
    // of it is written over.
    if (const auto reason = lookAgain(path, target)) {
        ::close(fd);
        return *reason;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return sentence(f.errorString());
    }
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
