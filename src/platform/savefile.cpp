#include "platform/savefile.h"
#include <QSaveFile>

namespace platform {

QString saveWhole(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    // Unbuffered, so that a write cut short (a full disk) is seen here rather
    // than lost in a buffer that commit() would flush without complaint.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return f.errorString();
    if (f.write(data) != data.size()) {
        const QString reason = f.error() != QFileDevice::NoError
                                   ? f.errorString()
                                   : QStringLiteral("the disk did not take the whole file.");
        f.cancelWriting();
        return reason;
    }
    if (!f.commit()) return f.errorString();
    return QString();
}

} // namespace platform
