#include "app/modINICheck.h"
#include "platform/safefile.h"
#include "settings/settingsfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace modINICheck {

namespace {

// The old data folder holds a settings file or two; a tree deeper than this
// is no data folder of ours and is not copied further down.
constexpr int maxDepth = 16;
// Only what the program can read back is copied: a file larger than a
// settings file may be is left behind, and so is everything past a total
// far above any real data folder, so the first start stays quick and
// writes little whatever the old folder holds.
constexpr qint64 maxFileBytes = settingsfile::maxFileBytes;
constexpr qint64 maxTotalBytes = 16 * maxFileBytes;

void copyFile(const QString& from, const QString& to, qint64& budget) {
    QFile in(from);
    if (platform::openRegularFile(in, std::min(maxFileBytes, budget)) != platform::Opened::Yes)
        return;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
    // The file may grow while it is copied: the cap holds for what is read.
    const qint64 cap = std::min(maxFileBytes, budget);
    qint64 copied = 0;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n == 0) break;
        copied += std::max<qint64>(n, 0);
        if (n < 0 || copied > cap || out.write(buffer, n) != n) {
            out.remove();
            return;
        }
    }
    out.close();
    out.setPermissions(QFileInfo(from).permissions());
    budget -= copied;
}

// A symbolic link is copied as the same link, never followed: links to a
// folder above would otherwise copy without end. Only folders, ordinary
// files and links are copied; a FIFO or a device is passed over.
void copyLink(const QString& from, const QString& to) {
    QByteArray target(4096, '\0');
    const ssize_t n =
        ::readlink(QFile::encodeName(from).constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size()) return;
    target.truncate(int(n));
    ::symlink(target.constData(), QFile::encodeName(to).constData());
}

// Copies as much as it can; an item that fails does not stop the others.
void copyItem(const QString& from, const QString& to, int depth, qint64& budget) {
    struct stat st {};
    if (::lstat(QFile::encodeName(from).constData(), &st) != 0) return;
    if (S_ISLNK(st.st_mode)) {
        copyLink(from, to);
        return;
    }
    if (S_ISREG(st.st_mode)) {
        copyFile(from, to, budget);
        return;
    }
    if (!S_ISDIR(st.st_mode) || depth > maxDepth) return;
    if (!QDir().mkdir(to)) return;
    // A folder's own files before its subfolders: the settings at the top
    // come first should the total run out.
    const QStringList entries =
        QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name | QDir::DirsLast);
    for (const QString& e : entries)
        copyItem(QDir(from).filePath(e), QDir(to).filePath(e), depth + 1, budget);
}

} // namespace

void CheckINILocation(const QString& name) {
    try {
        const QString dataBase =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (dataBase.isEmpty() || name.isEmpty()) return;
        const QString target = QDir(dataBase).filePath(name);
        const QFileInfo t(target);
        if (t.exists() || t.isSymLink()) return;
        const QString prefsBase =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (prefsBase.isEmpty()) return;
        const QString source = QDir(prefsBase).filePath(name);
        if (!QFileInfo::exists(source)) return;
        // The old folder itself may be reached through a link; below it,
        // links are copied as links.
        const QString real = QFileInfo(source).canonicalFilePath();
        if (real.isEmpty()) return;
        QDir().mkpath(dataBase);
        qint64 budget = maxTotalBytes;
        copyItem(real, target, 0, budget);
    } catch (...) {
        // Nothing found or nothing copied: the program goes on without it.
    }
}

} // namespace modINICheck
