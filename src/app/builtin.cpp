#include "app/builtin.h"
#include "platform/platform.h"
#include "platform/safefile.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <memory>

namespace builtin {

namespace {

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

QImage* picture(const QString& file, bool whiteIsTransparent = false) {
    auto& slot = cache().pictures[file];
    if (!slot) {
        QImage img = platform::readPicture(base() + file);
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
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xffffffu) == 0xffffffu && qAlpha(line[x]) == 255) line[x] = 0;
    }
}

QString folder() {
    return base();
}

void setFolder(const QString& f) {
    base() = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    cache() = Cache{};
}

QImage* _x_kvrtitle() {
    return picture(QStringLiteral("kvrtitle.bmp"));
}
QImage* _x_Blinds24() {
    return picture(QStringLiteral("Blinds24.png"));
}
QImage* _x_Players24() {
    return picture(QStringLiteral("Players24.png"));
}
QImage* _x_Audio24() {
    return picture(QStringLiteral("Audio24.png"));
}
QImage* _x_Breaks24() {
    return picture(QStringLiteral("Breaks24.png"));
}
QImage* _x_Display24() {
    return picture(QStringLiteral("Display24.png"));
}
QImage* _x_Table24() {
    return picture(QStringLiteral("Table24.png"));
}
QImage* _x_play24() {
    return picture(QStringLiteral("play24.png"));
}
QImage* _x_settings() {
    return picture(QStringLiteral("settings.bmp"));
}
QImage* _x_bk1() {
    return picture(QStringLiteral("bk1d.bmp"));
}
QImage* _x_bk2b() {
    return picture(QStringLiteral("bk2b.bmp"));
}
QImage* _x_feltb() {
    return picture(QStringLiteral("feltb.bmp"));
}
QImage* _x_bk4d() {
    return picture(QStringLiteral("bk4d.bmp"));
}
QImage* _x_pAbout2() {
    return picture(QStringLiteral("KVRIcon64.bmp"));
}
// The maker's logo is drawn with its white see-through from its first use on.
QImage* _x_QZMLogo2x1() {
    return picture(QStringLiteral("QZMLogo2x1.bmp"), true);
}
QImage* _x_Players16() {
    return picture(QStringLiteral("Players16.png"));
}
QImage* _x_Blinds16() {
    return picture(QStringLiteral("Blinds16.png"));
}
QImage* _x_Breaks16() {
    return picture(QStringLiteral("Breaks16.png"));
}
QImage* _x_Table16() {
    return picture(QStringLiteral("Table16.png"));
}
QImage* _x_Audio16() {
    return picture(QStringLiteral("Audio16.png"));
}
QImage* _x_Display16() {
    return picture(QStringLiteral("Display16.png"));
}

platform::SoundRef _x_gong() {
    Cache& c = cache();
    if (c.loaded) return c.permaSound;
    c.loaded = true;
    const QString path = base() + QStringLiteral("gong.wav");
    if (!path.startsWith(QLatin1String(":/")) && !QFileInfo(base()).isDir()) return c.permaSound;
    c.permaSound = platform::current().loadSound(path);
    return c.permaSound;
}

} // namespace builtin
