#include "worksheet/tablelayoutfile.h"
#include "app/num.h"
#include "platform/safefile.h"
#include "platform/savefile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace layoutfile {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {

QString tooLong(qint64 line) {
    return QStringLiteral("Line %1 is longer than a cell takes (%2 characters).")
        .arg(line)
        .arg(num::grouped(cellLimit));
}

// The bytes of the file up to the end of its 500th line, read in pieces so
// that a line that never ends is given up on at lineLimit. Returns the line
// that was too long, or 0.
qint64 readLines(QFile& f, QByteArray& data) {
    int ended = 0;        // lines ended so far
    qint64 lineStart = 0; // where the current line began in data
    bool afterCr = false; // the last byte seen was a CR (a LF may follow)
    while (ended < cellCount) {
        const QByteArray chunk = f.read(64 * 1024);
        if (chunk.isEmpty()) break;
        const qint64 base = data.size();
        data += chunk;
        const char* bytes = data.constData();
        for (qint64 i = base; i < data.size() && ended < cellCount; ++i) {
            const char c = bytes[i];
            if (c == '\n' && afterCr) {
                afterCr = false;
                lineStart = i + 1;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\n' || c == '\r') {
                if (i - lineStart > lineLimit) return ended + 1;
                ++ended;
                lineStart = i + 1;
            }
        }
        if (ended < cellCount && data.size() - lineStart > lineLimit) return ended + 1;
    }
    if (ended == cellCount) {
        // A CRLF split by the stop keeps its LF out of line 501's way.
        data.truncate(lineStart);
    }
    return 0;
}

} // namespace

QByteArray compose(const QStringList& cells) {
    QByteArray data;
    for (int k = 0; k < cellCount; ++k) {
        if (k < cells.size()) data += form::oneLine(cells.at(k)).toUtf8();
        data += '\n';
    }
    return data;
}

QStringList parse(const QByteArray& data) {
    QStringList cells;
    cells.reserve(cellCount);
    qsizetype at = 0;
    const qsizetype end = data.size();
    while (cells.size() < cellCount && at < end) {
        qsizetype stop = at;
        while (stop < end && data[stop] != '\n' && data[stop] != '\r')
            ++stop;
        cells << QString::fromUtf8(data.constData() + at, stop - at);
        if (stop < end && data[stop] == '\r' && stop + 1 < end && data[stop + 1] == '\n') ++stop;
        at = stop + 1;
    }
    while (cells.size() < cellCount)
        cells << QString();
    return cells;
}

void write(const QString& path, const QStringList& cells) {
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& reason) {
        return Error(
            QStringLiteral("The table layout could not be saved to \"%1\": %2").arg(shown, reason));
    };
    // What is written must open again whole.
    for (int k = 0; k < cellCount && k < cells.size(); ++k)
        if (form::oneLine(cells.at(k)).size() > cellLimit)
            throw fail(QStringLiteral("Cell %1 holds more than a cell takes (%2 characters).")
                           .arg(k + 1)
                           .arg(num::grouped(cellLimit)));
    const QString reason = platform::saveWhole(path, compose(cells));
    if (!reason.isEmpty()) throw fail(reason);
}

QStringList read(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& reason) {
        return Error(QStringLiteral("The table layout could not be opened from \"%1\": %2")
                         .arg(shown, reason));
    };
    QFile f(path);
    if (platform::openRegularFile(f) != platform::Opened::Yes) {
        // Only to word the message: the name is not opened again.
        const QFileInfo info(path);
        if (!info.exists()) throw fail(QStringLiteral("No such file."));
        if (!info.isFile()) throw fail(QStringLiteral("It is not an ordinary file."));
        throw fail(QStringLiteral("It could not be read."));
    }
    QByteArray data;
    if (const qint64 line = readLines(f, data)) throw fail(tooLong(line));
    if (f.error() != QFileDevice::NoError) throw fail(f.errorString());
    const QStringList cells = parse(data);
    for (int k = 0; k < cellCount; ++k)
        if (cells.at(k).size() > cellLimit) throw fail(tooLong(k + 1));
    return cells;
}

} // namespace layoutfile
