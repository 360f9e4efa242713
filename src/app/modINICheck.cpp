#include "app/modINICheck.h"
#include "platform/linkpath.h"
#include "platform/safefile.h"
#include "platform/savefile.h"
#include "settings/FileTypes.h"
#include "settings/settingsfile.h"
#include "state/defaults.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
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
// Finding the settings documents at the top means reading names past the
// item cap, though only names: the system lists them quickly, about a
// million in the time the capped copy takes. Past that many, a document
// stays behind rather than hold the first start longer.
constexpr long maxNamesRead = 1000000;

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

// Where leads (what a link leads to) finally ends, relative to root (the
// old folder's real place), when that lies inside root: "." for root
// itself. Null when it ends out of root or leads is empty.
QString within(const QString& root, const QString& leads) {
    if (leads.isEmpty()) return QString();
    const QString place = platform::finalPlace(leads);
    if (place.isEmpty()) return QString();
    if (place == root) return QStringLiteral(".");
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!place.startsWith(prefix)) return QString();
    return place.mid(prefix.size());
}

// A symbolic link is copied as a link, never followed: links to a folder
// above would otherwise copy without end. Only folders, ordinary files and
// links are copied; a FIFO or a device is passed over. A link the program
// reads through (the auto-save file, a settings document) must lead to the
// same file from its new place: one that leads within the old folder
// (root) leads to that file within the copy, since the old folder is left
// behind; a relative one that leads out is copied as where it leads, read
// from the old folder's real place. Other links keep their text, so links
// within the folder lead within the copy. Read-through links stand at the
// top, so a path relative to root is a text from the link's own folder.
void copyLink(const QString& from, const QString& to, const QString* root) {
    QByteArray target = platform::linkText(from);
    if (target.isEmpty()) return;
    if (root) {
        const QString leads = platform::linkLeadsTo(from);
        const QString inside = within(*root, leads);
        if (!inside.isNull())
            target = QFile::encodeName(inside);
        else if (!target.startsWith('/'))
            target = QFile::encodeName(leads);
    }
    if (target.isEmpty()) return;
    ::symlink(target.constData(), QFile::encodeName(to).constData());
}

// How an entry of a folder is copied.
enum class Kind { File, Link, Folder, Other };

Kind kindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return Kind::File;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;
}

// The listing names the kind of most entries; where it does not, one look.
Kind kindOf(DIR* folder, const dirent* e) {
    switch (e->d_type) {
    case DT_REG:
        return Kind::File;
    case DT_LNK:
        return Kind::Link;
    case DT_DIR:
        return Kind::Folder;
    case DT_UNKNOWN:
        break;
    default:
        return Kind::Other;
    }
    struct stat st {};
    if (::fstatat(::dirfd(folder), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return Kind::Other;
    return kindOf(st);
}

// A folder opened as it is: a link put in its place since it was looked at
// is not followed.
DIR* openFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    DIR* folder = ::fdopendir(fd);
    if (!folder) ::close(fd);
    return folder;
}

// A name the program opens as a settings document: the document type's
// extension, in any case, as the desktop matches it.
bool isDocumentName(const char* name, const QByteArray& extension) {
    const size_t n = std::strlen(name);
    const size_t e = size_t(extension.size());
    return e > 0 && n >= e && qstrnicmp(name + (n - e), extension.constData(), e) == 0;
}

// What the program reads of its old data folder: the auto-save file, and
// the settings documents kept beside it. Other names are looked at only
// after these, so no order of the folder's listing leaves them behind.
struct ReadFirst {
    QByteArray autoSave;  // its name
    QByteArray extension; // of the settings documents
    QString root;         // the old folder's real place
};

// How the entry name of the folder at path is copied; Other when there is
// none.
Kind kindAt(const QString& path, const QString& name) {
    struct stat st {};
    const QByteArray file = QFile::encodeName(QDir(path).filePath(name));
    return ::lstat(file.constData(), &st) == 0 ? kindOf(st) : Kind::Other;
}

// The first name of a path relative to a folder, and the rest below it.
std::pair<QString, QString> splitFirst(const QString& relative) {
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    if (slash < 0) return {relative, QString()};
    return {relative.left(slash), relative.mid(slash + 1)};
}

// The names of a folder in the order they are copied: what the program
// reads first (only at the top, given readFirst), then `next` (the name on
// the way to the file the auto-save leads to), then the settings documents
// (only at the top), then the folder's own files before its subfolders,
// each by name. More than the whole item budget are not kept: the rest
// could not be copied anyway.
std::vector<QString> copyOrder(const QString& path, const ReadFirst* readFirst,
                               const QString& next) {
    std::vector<QString> order;
    // Looked up by their names: wherever the listing puts them, they come
    // first.
    if (readFirst) {
        const QString autoSave = QFile::decodeName(readFirst->autoSave);
        const Kind k = kindAt(path, autoSave);
        if (k == Kind::File || k == Kind::Link) order.push_back(autoSave);
    }
    if (!next.isEmpty() && next != QLatin1String(".") &&
        std::find(order.begin(), order.end(), next) == order.end() &&
        kindAt(path, next) != Kind::Other)
        order.push_back(next);
    std::vector<QByteArray> taken;
    for (const QString& name : order)
        taken.push_back(QFile::encodeName(name));
    DIR* folder = openFolder(path);
    if (!folder) return order;
    std::vector<QString> documents;
    std::vector<std::pair<bool, QString>> rest; // is a folder, name
    const size_t keep = size_t(maxItems);
    // Below the top, the listing ends once the budget's worth is kept; at
    // the top it goes on for documents, but never past maxNamesRead.
    const long limit = readFirst ? maxNamesRead : long(maxItems);
    long read = 0;
    while (read < limit) {
        const dirent* e = ::readdir(folder);
        if (!e) break;
        const char* name = e->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        ++read;
        if (std::find(taken.begin(), taken.end(), name) != taken.end()) continue;
        if (readFirst) {
            if (isDocumentName(name, readFirst->extension)) {
                const Kind k = kindOf(folder, e);
                if (k == Kind::File || k == Kind::Link) {
                    if (documents.size() < keep) documents.push_back(QFile::decodeName(name));
                    continue;
                }
            }
        }
        if (rest.size() < keep)
            rest.emplace_back(kindOf(folder, e) == Kind::Folder, QFile::decodeName(name));
        else if (!readFirst || documents.size() >= keep)
            break;
    }
    ::closedir(folder);
    std::sort(documents.begin(), documents.end());
    std::sort(rest.begin(), rest.end());
    order.insert(order.end(), documents.begin(), documents.end());
    for (auto& r : rest)
        order.push_back(std::move(r.second));
    return order;
}

// Copies as much as it can; an item that fails does not stop the others.
// readFirst: given for the old folder itself. ahead: the path, below this
// folder, to the file the auto-save leads to, copied before the rest.
// readThroughRoot: given when the item is one the program reads (see
// copyLink).
void copyItem(const QString& from, const QString& to, int depth, Budget& budget,
              const ReadFirst* readFirst, const QString& ahead,
              const QString* readThroughRoot = nullptr) {
    struct stat st {};
    if (::lstat(QFile::encodeName(from).constData(), &st) != 0) return;
    switch (kindOf(st)) {
    case Kind::Link:
        copyLink(from, to, readThroughRoot);
        return;
    case Kind::File:
        copyFile(from, to, budget);
        return;
    case Kind::Other:
        return;
    case Kind::Folder:
        break;
    }
    if (depth > maxDepth) return;
    if (!QDir().mkdir(to)) return;
    const auto [next, below] = splitFirst(ahead);
    for (const QString& name : copyOrder(from, readFirst, next)) {
        // Every item counts, whether it is copied or passed over.
        if (budget.items <= 0) return;
        --budget.items;
        const QByteArray native = QFile::encodeName(name);
        const bool read = readFirst && (native == readFirst->autoSave ||
                                        isDocumentName(native.constData(), readFirst->extension));
        copyItem(QDir(from).filePath(name), QDir(to).filePath(name), depth + 1, budget, nullptr,
                 name == next ? below : QString(), read ? &readFirst->root : nullptr);
    }
}

// The name of the auto-save file in the data folder.
QString autoSaveName() {
    return QFileInfo(defaults::autoSaveFile()).fileName();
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
        const ReadFirst readFirst{QFile::encodeName(autoSaveName()),
                                  QFile::encodeName(FileTypes::VantoroVantoro()->Extensions), real};
        // An auto-save that leads to a file of the folder is no use without
        // that file, however many entries the folder lists before it.
        const QString ahead =
            within(real, platform::linkLeadsTo(QDir(real).filePath(autoSaveName())));
        copyItem(real, target, 0, budget, &readFirst, ahead);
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
        // Every save still goes through over the auto-save file itself.
        if (platform::writableInPlace(QDir(folder).filePath(autoSaveName()))) return QString();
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
