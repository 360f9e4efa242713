#include "worksheet/tablelayoutfile.h"
#include "platform/formkit.h"
#include "platform/savefile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace layoutfile {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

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
    const QByteArray data = compose(cells);
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& reason) {
        return Error(
            QStringLiteral("The table layout could not be saved to \"%1\": %2").arg(shown, reason));
    };
    const QString reason = platform::saveWhole(path, data);
    if (!reason.isEmpty()) throw fail(reason);
}

QStringList read(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& reason) {
        return Error(QStringLiteral("The table layout could not be opened from \"%1\": %2")
                         .arg(shown, reason));
    };
    const QFileInfo info(path);
    if (!info.exists()) throw fail(QStringLiteral("No such file."));
    if (!info.isFile()) throw fail(QStringLiteral("It is not an ordinary file."));
    if (info.size() > sizeLimit)
        throw fail(QStringLiteral("The file is too large for a table layout."));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw fail(f.errorString());
    // The size may have changed since it was looked at: read one byte past
    // the limit to notice.
    const QByteArray data = f.read(sizeLimit + 1);
    if (f.error() != QFileDevice::NoError) throw fail(f.errorString());
    if (data.size() > sizeLimit)
        throw fail(QStringLiteral("The file is too large for a table layout."));
    return parse(data);
}

} // namespace layoutfile
