/*
 * Loads the shipped pictures and the gong sound from a base folder into one process-wide Cache.
 * Each picture accessor goes through picture(), which first evicts the backgrounds not asked for,
 * then reads and converts the file on a miss. setFolder replaces both the base and the whole
 * Cache, so later calls read afresh from the new place.
 */
#include "app/builtin.h"
#include "builtinfiles.h"
#include "platform/platform.h"
#include "platform/safefile.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <memory>

namespace builtin {

namespace {

// A function-local static, so the base exists on first use whatever order statics start in; it
// always ends in a slash.
QString& base() {
    static QString b = QStringLiteral(":/res/");
    return b;
}

struct Cache {
    QHash<QString, std::shared_ptr<QImage>> pictures;
    platform::SoundRef permaSound;
    bool loaded = false;
};

Cache& cache() {
    static Cache c;
    return c;
}

// The clock's backgrounds are big (a few megabytes each) and the clock shows
// one at a time; every caller takes its own reference at once. Only the one
// handed out last is kept, so that the rotation through all of them does not
// keep every one.
void dropOtherBackgrounds(const QString& file) {
    // Eviction only follows a request for one of these four; asking for the settings picture
    // leaves the kept background alone.
    static const char* const backgrounds[] = {file::bk1, file::bk2b, file::feltb, file::bk4d};
    bool isBackground = false;
    for (const char* b : backgrounds)
        isBackground = isBackground || file == QLatin1String(b);
    if (!isBackground) return;
    for (const char* b : backgrounds)
        if (file != QLatin1String(b)) cache().pictures.remove(QString::fromLatin1(b));
}

QImage* picture(const char* name, bool whiteIsTransparent = false) {
    const QString file = QString::fromLatin1(name);
    dropOtherBackgrounds(file);
    // operator[] adds an empty slot for a new name; an empty slot means not read yet.
    auto& slot = cache().pictures[file];
    if (!slot) {
        QImage img = platform::readPicture(base() + file);
        // The slot stays empty, so a later call tries the file again.
        if (img.isNull()) return nullptr;
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (whiteIsTransparent) makeWhiteTransparent(img);
        slot = std::make_shared<QImage>(std::move(img));
    }
    return slot.get();
}

} // namespace

void makeWhiteTransparent(QImage& img) {
    if (img.isNull()) return;
    if (img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Only opaque pure white, 0xffffffff, becomes 0; near-white such as 0xfffefefe or
        // half-transparent white stays as it is.
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xffffffu) == 0xffffffu && qAlpha(line[x]) == 255) line[x] = 0;
    }
}

QString folder() {
    return base();
}

void setFolder(const QString& f) {
    // "/tmp/res" becomes "/tmp/res/", so that base() + name forms a path.
    base() = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    // A fresh Cache drops every picture and clears loaded, so the gong is tried again.
    cache() = Cache{};
}

QImage* _x_kvrtitle() {
    return picture(file::kvrtitle);
}
QImage* _x_Blinds24() {
    return picture(file::Blinds24);
}
QImage* _x_Players24() {
    return picture(file::Players24);
}
QImage* _x_Audio24() {
    return picture(file::Audio24);
}
QImage* _x_Breaks24() {
    return picture(file::Breaks24);
}
QImage* _x_Display24() {
    return picture(file::Display24);
}
QImage* _x_Table24() {
    return picture(file::Table24);
}
QImage* _x_play24() {
    return picture(file::play24);
}
QImage* _x_settings() {
    return picture(file::settings);
}
QImage* _x_bk1() {
    return picture(file::bk1);
}
QImage* _x_bk2b() {
    return picture(file::bk2b);
}
QImage* _x_feltb() {
    return picture(file::feltb);
}
QImage* _x_bk4d() {
    return picture(file::bk4d);
}
QImage* _x_pAbout2() {
    return picture(file::pAbout2);
}
// The maker's logo is drawn with its white see-through from its first use on.
QImage* _x_QZMLogo2x1() {
    return picture(file::QZMLogo2x1, true);
}
QImage* _x_Players16() {
    return picture(file::Players16);
}
QImage* _x_Blinds16() {
    return picture(file::Blinds16);
}
QImage* _x_Breaks16() {
    return picture(file::Breaks16);
}
QImage* _x_Table16() {
    return picture(file::Table16);
}
QImage* _x_Audio16() {
    return picture(file::Audio16);
}
QImage* _x_Display16() {
    return picture(file::Display16);
}

platform::SoundRef _x_gong() {
    Cache& c = cache();
    // loaded is set before the attempt, so a failed load is not repeated until setFolder resets
    // the Cache.
    if (c.loaded) return c.permaSound;
    c.loaded = true;
    const QString path = base() + QString::fromLatin1(file::gong);
    // A base outside the compiled resources that is no folder skips loading and returns the sound
    // as it stands.
    if (!path.startsWith(QLatin1String(":/")) && !QFileInfo(base()).isDir()) return c.permaSound;
    c.permaSound = platform::current().loadSound(path);
    return c.permaSound;
}

} // namespace builtin
