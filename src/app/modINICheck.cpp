#include "app/modINICheck.h"
#include "platform/safefile.h"
#include "settings/settingsfile.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
// The bytes do not bound the time: empty files cost nothing against them,
// and each costs a file made and its permissions set. A data folder holds
// the auto-save file and perhaps some saved documents, far fewer than this;
// this many copy in a fraction of a second, so the first start's window
// never waits long, while a folder of some hundred thousand files would
// hold it for many seconds.
constexpr int maxItems = 10000;

// What the copy may still take.
struct Budget {
    qint64 bytes = maxTotalBytes;
    int items = maxItems;
};

void copyFile(const QString& from, const QString& to, Budget& budget) {
    QFile in(from);
    if (platform::openRegularFile(in, std::min(maxFileBytes, budget.bytes)) !=
        platform::Opened::Yes)
        return;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
    // The file may grow while it is copied: the cap holds for what is read.
    const qint64 cap = std::min(maxFileBytes, budget.bytes);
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
    // The program replaces its settings files, which a file it may not
    // write refuses: a copy the owner cannot write would fail every save.
    out.setPermissions(in.permissions() | QFileDevice::WriteOwner);
    budget.bytes -= copied;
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

struct Entry {
    QString name;
    bool isDir = false;
};

// The folder's entries, its own files before its subfolders, each by name:
// the settings at the top come first should the budget run out. More than
// the whole item budget are not read: the rest could not be copied anyway.
std::vector<Entry> entriesOf(const QString& folder) {
    std::vector<Entry> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext() && entries.size() <= size_t(maxItems)) {
        it.next();
        struct stat st {};
        const bool dir =
            ::lstat(QFile::encodeName(it.filePath()).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        entries.push_back({it.fileName(), dir});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.isDir != b.isDir ? !a.isDir : a.name < b.name;
    });
    return entries;
}

// Copies as much as it can; an item that fails does not stop the others.
void copyItem(const QString& from, const QString& to, int depth, Budget& budget) {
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
    for (const Entry& e : entriesOf(from)) {
        // Every item counts, whether it is copied or passed over.
        if (budget.items <= 0) return;
        --budget.items;
        copyItem(QDir(from).filePath(e.name), QDir(to).filePath(e.name), depth + 1, budget);
    }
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
        // Only a folder: anything else copied in its place would stand
        // where the data folder belongs, and no settings could be saved.
        if (real.isEmpty() || !QFileInfo(real).isDir()) return;
        QDir().mkpath(dataBase);
        Budget budget;
        copyItem(real, target, 0, budget);
    } catch (...) {
        // Nothing found or nothing copied: the program goes on without it.
    }
}

QString dataFolderTrouble(const QString& name) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty() || name.isEmpty()) return QString();
    const QString folder = QDir(base).filePath(name);
    const QByteArray native = QFile::encodeName(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        // A link to nothing stands in the way as much as a file does.
        if (::lstat(native.constData(), &st) != 0) {
            if (QDir().mkpath(folder)) return QString();
            return QStringLiteral("Settings cannot be saved: the folder \"%1\" could not be "
                                  "made. Check the folders above it, then start Kestrova again.")
                .arg(shown);
        }
    } else if (S_ISDIR(st.st_mode)) {
        if (::access(native.constData(), W_OK | X_OK) == 0) return QString();
        return QStringLiteral("Settings cannot be saved: the folder \"%1\" cannot be written "
                              "to. Make it writable, then start Kestrova again.")
            .arg(shown);
    }
    return QStringLiteral("Settings cannot be saved: \"%1\" is not a folder. Kestrova keeps its "
                          "settings in a folder of that name; move or rename what is there, then "
                          "start Kestrova again.")
        .arg(shown);
}

} // namespace modINICheck
