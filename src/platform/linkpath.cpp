#include "platform/linkpath.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace platform {

namespace {

// A link's text is at most a path's length; anything longer is no link the
// system follows either.
constexpr qsizetype maxLinkText = PATH_MAX;

// The folder path stands in, resolved by the system; empty when it cannot
// be resolved.
QByteArray realFolder(const QString& path) {
    char* resolved = ::realpath(QFile::encodeName(folderOf(path)).constData(), nullptr);
    if (!resolved) return {};
    QByteArray out(resolved);
    std::free(resolved);
    return out;
}

// The link's text as read from a folder that holds no link and no "..":
// there, and only there, the ".." at the start of the text are the folder's
// parents. Past the first other name nothing is taken away, as that name
// may itself be a link.
QByteArray fromRealFolder(QByteArray folder, const QByteArray& text) {
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('/', at);
        if (end < 0) end = text.size();
        const QByteArray part = text.mid(at, end - at);
        if (part == "..") {
            const qsizetype up = folder.lastIndexOf('/');
            folder.truncate(up <= 0 ? 1 : up); // the root's parent is the root
        } else if (!part.isEmpty() && part != ".") {
            break;
        }
        at = end + 1;
    }
    const QByteArray rest = at < text.size() ? text.mid(at) : QByteArray();
    if (rest.isEmpty()) return folder;
    return folder.endsWith('/') ? folder + rest : folder + '/' + rest;
}

} // namespace

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

QString realPlace(const QString& path) {
    const QByteArray name = QFile::encodeName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    const QByteArray folder = realFolder(path);
    // A name that is no name of its own ("", ".", "..") stays as written:
    // it means the folder itself, or its parent.
    if (folder.isEmpty() || name.isEmpty() || name == "." || name == "..") return path;
    return QFile::decodeName(folder.endsWith('/') ? folder + name : folder + '/' + name);
}

QString finalPlace(const QString& path) {
    QString known = path;
    QString rest;
    for (;;) {
        if (char* real = ::realpath(QFile::encodeName(known).constData(), nullptr)) {
            QString out = QFile::decodeName(real);
            std::free(real);
            if (!rest.isEmpty()) out += QLatin1Char('/') + rest;
            return QDir::cleanPath(out);
        }
        const QString folder = folderOf(known);
        if (folder == known || known.isEmpty()) return QString();
        const QString name = known.mid(known.lastIndexOf(QLatin1Char('/')) + 1);
        rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
        known = folder;
    }
}

QByteArray linkText(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    QByteArray text(maxLinkText + 1, '\0');
    ssize_t n = -1;
    do {
        n = ::readlink(native.constData(), text.data(), size_t(text.size()));
    } while (n < 0 && errno == EINTR);
    if (n <= 0 || n > maxLinkText) return {};
    text.truncate(qsizetype(n));
    return text;
}

QString linkLeadsTo(const QString& path) {
    const QByteArray text = linkText(path);
    if (text.isEmpty() || text.startsWith('/')) return QFile::decodeName(text);
    const QByteArray folder = realFolder(path);
    if (folder.isEmpty()) return {};
    return QFile::decodeName(fromRealFolder(folder, text));
}

} // namespace platform
