// Prints how long the first start's copy of the old data folder takes when
// that folder holds many empty files beside the auto-save file and a
// settings document, how many items it copied, and whether those two were
// among them. Runs in a temporary home of its own; not a test.
#include "app/modINICheck.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int files = 300000;
    const QStringList args = QCoreApplication::arguments();
    const int at = int(args.indexOf(QStringLiteral("--files")));
    if (at > 0 && at + 1 < args.size()) files = args.at(at + 1).toInt();

    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    const QString old = home.path() + QStringLiteral("/config/Kestrova");
    QDir().mkpath(old);
    for (int i = 0; i < files; ++i) {
        QFile f(old + QStringLiteral("/f%1").arg(i, 6, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly)) return 1;
    }
    // Made last, so that a listing in the order of making has them last.
    const QStringList read{QStringLiteral("allsettings.config"), QStringLiteral("saved.kvr")};
    for (const QString& name : read) {
        QFile settings(old + QLatin1Char('/') + name);
        if (!settings.open(QIODevice::WriteOnly)) return 1;
        settings.write("1.0 - Kestrova Data File\n");
    }

    QElapsedTimer t;
    t.start();
    modINICheck::CheckINILocation(QStringLiteral("Kestrova"));
    const qint64 ms = t.elapsed();
    int copied = 0;
    for (QDirIterator it(home.path() + QStringLiteral("/share/Kestrova"),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++copied;
    bool both = true;
    for (const QString& name : read)
        both = both && QFile::exists(home.path() + QStringLiteral("/share/Kestrova/") + name);
    std::printf("old folder of %d empty files, the auto-save file and a settings document: "
                "copied %d items in %lld ms, those two %s\n",
                files, copied, static_cast<long long>(ms), both ? "among them" : "NOT among them");
    return 0;
}
