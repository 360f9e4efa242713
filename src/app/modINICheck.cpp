#include "app/modINICheck.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace modINICheck {

namespace {

// Copies as much as it can; a file that fails does not stop the others.
void copyItem(const QString& from, const QString& to) {
    const QFileInfo info(from);
    if (!info.isDir()) {
        QFile::copy(from, to);
        return;
    }
    if (!QDir().mkpath(to)) return;
    const QDir dir(from);
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries)
        copyItem(e.absoluteFilePath(), QDir(to).filePath(e.fileName()));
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
        copyItem(source, target);
    } catch (...) {
        // Nothing found or nothing copied: the program goes on without it.
    }
}

} // namespace modINICheck
