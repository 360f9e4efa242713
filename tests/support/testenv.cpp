/*
 * Gives each test program a private temporary home. prepare() makes the folder tree and a fixed
 * screen description. It then points HOME, the XDG folders, the Qt platform plugin and the sound
 * client's configuration into that home. home() and freshDir() depend on prepare() having run;
 * before it, home() is empty. The remaining helpers write fixture files and list a folder's
 * contents exactly as they are on disk.
 */
#include "testenv.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace testenv {

namespace {
// Removed again when the test program ends.
std::unique_ptr<QTemporaryDir>& tmp() {
    // A function-local static, so the folder lasts until static destruction at program exit, when
    // QTemporaryDir deletes it; a second prepare() replaces it and deletes the first one.
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}
} // namespace

void prepare() {
    tmp() =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kestrova-test-XXXXXX"));
    const QString h = tmp()->path();
    QDir(h).mkpath(QStringLiteral(".local/share"));
    QDir(h).mkpath(QStringLiteral(".config"));
    QDir(h).mkpath(QStringLiteral("runtime"));
    // XDG_RUNTIME_DIR must be accessible to its owner only (0700); with other modes Qt warns about
    // the runtime folder.
    QFile(h + QStringLiteral("/runtime"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The offscreen plugin reads its screens from this file: one 1920 x 1080 screen at 96 dpi with
    // a pixel ratio of 1, so sizes and positions come out the same on every machine.
    QFile screen(h + QStringLiteral("/screen.json"));
    if (screen.open(QIODevice::WriteOnly))
        screen.write(R"({"screens":[{"name":"S","x":0,"y":0,"width":1920,"height":1080,)"
                     R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    screen.close();
    // A test that finds no sound server must not start one: libpulse would
    // otherwise spawn a daemon for every test program of a user who is not
    // root, each left behind in a runtime folder that is then removed. The
    // one test that needs a server starts its own.
    QFile pulse(h + QStringLiteral("/pulse-client.conf"));
    if (pulse.open(QIODevice::WriteOnly)) pulse.write("autospawn = no\n");
    pulse.close();
    qputenv("PULSE_CLIENTCONFIG", (h + QStringLiteral("/pulse-client.conf")).toLocal8Bit());
    qunsetenv("PULSE_SERVER"); // nor reach the desktop's: tests make no sound
    // These are set only after the folders exist, so nothing started afterwards finds a missing
    // home or config folder.
    qputenv("HOME", h.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (h + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (h + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM",
            (QStringLiteral("offscreen:configfile=") + h + QStringLiteral("/screen.json"))
                .toLocal8Bit());
    // Turns off every logging category under qt.multimedia.
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
}

QString home() {
    return tmp() ? tmp()->path() : QString();
}

// Making the folder, removing it whole and making it again empties an existing folder of that name
// and creates a missing one; the path is returned either way.
QString freshDir(const QString& name) {
    QDir d(home());
    d.mkpath(name);
    QDir sub(d.filePath(name));
    sub.removeRecursively();
    d.mkpath(name);
    return d.filePath(name);
}

QString outputDir() {
    // The folder comes from a macro compiled into the tests, not from the temporary home, so the
    // pictures remain after the run.
    const QString out = QStringLiteral(KESTROVA_TEST_OUT);
    QDir().mkpath(out);
    return out;
}

void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // qFatal ends the whole program, so no test ever goes on without its fixture file.
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write fixture");
    f.write(data);
}

QString sparseFile(const QString& path, qint64 size, const QByteArray& head) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write fixture");
    // The head is written first; resize() then extends the file with a hole, so even 1 GiB takes
    // almost no disk space and reads back as zeros past the head.
    f.write(head);
    if (!f.resize(size)) qFatal("cannot size fixture");
    return path;
}

QMap<QString, QString> folderContents(const QString& dir) {
    QMap<QString, QString> found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Names are relative to dir: with dir "/t" and path "/t/a/b" the key is "a/b".
        const QString name = path.mid(dir.size() + 1);
        const QByteArray native = QFile::encodeName(path);
        struct stat st {};
        // lstat(), not stat(), so a link is reported as a link and its target never appears; an
        // entry that vanishes after listing is shown as "gone".
        if (::lstat(native.constData(), &st) != 0) {
            found[name] = QStringLiteral("gone");
        } else if (S_ISLNK(st.st_mode)) {
            char text[4096];
            // readlink() writes no terminating zero and returns -1 on failure, so exactly n bytes
            // are taken and a failure gives empty text; a target longer than 4096 bytes is cut
            // short.
            const ssize_t n = ::readlink(native.constData(), text, sizeof text);
            found[name] =
                QStringLiteral("link: ") + QFile::decodeName(QByteArray(text, n > 0 ? int(n) : 0));
        } else if (S_ISREG(st.st_mode)) {
            QFile f(path);
            // Bytes are read as Latin-1, one character each, so any content shows and compares
            // exactly; a file that cannot be opened shows "?".
            found[name] = QStringLiteral("file: ") +
                          QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
        } else if (S_ISDIR(st.st_mode)) {
            found[name] = QStringLiteral("folder");
        } else if (S_ISFIFO(st.st_mode)) {
            found[name] = QStringLiteral("FIFO");
        } else if (S_ISSOCK(st.st_mode)) {
            found[name] = QStringLiteral("socket");
        } else {
            found[name] = QStringLiteral("other");
        }
    }
    return found;
}

} // namespace testenv
