/*
 * Builds a fixed table of seven file types on first use and hands out pointers into it, with one
 * accessor per type and a list of all seven. Every accessor goes through _Initialize, so callers
 * need no setup call first.
 */
#include "settings/FileTypes.h"
#include <array>

platform::FileFilter FileType::filter() const {
    platform::FileFilter f;
    f.description = Name;
    // ".gif" gives the pattern "*.gif"; the text type has no extension and gets an empty pattern.
    f.pattern = Extensions.isEmpty() ? QString() : QStringLiteral("*") + Extensions;
    return f;
}

namespace FileTypes {

namespace {

struct Store {
    std::array<FileType, 7> types;
    QList<const FileType*> all;
    bool built = false;
};

Store& store() {
    static Store s;
    return s;
}

// The order must match the rows table, since an index picks the same slot in types.
enum Index { iText, iGIF, iJPEG, iBMP, iPICT, iKvr, iPNG };

const FileType* at(Index i) {
    _Initialize();
    return &store().types[size_t(i)];
}

} // namespace

void _Initialize() {
    Store& s = store();
    if (s.built) return;
    s.built = true;
    struct Row {
        const char *name, *ext, *type, *creator;
    };
    static const Row rows[7] = {
        {"text", "", "TEXT", "R*ch"},     {"GIF", ".gif", "", ""},
        {"JPEG", ".jpg", "", ""},         {"BMP", ".bmp", "", ""},
        {"PICT", ".pct", "PICT", "????"}, {"Kestrova", ".kvr", "QKVR", "QKVR"},
        {"PNG", ".png", "", ""},
    };
    for (size_t i = 0; i < 7; ++i) {
        FileType& t = s.types[i];
        t.Name = QString::fromLatin1(rows[i].name);
        t.Extensions = QString::fromLatin1(rows[i].ext);
        t.MacType = QString::fromLatin1(rows[i].type);
        t.MacCreator = QString::fromLatin1(rows[i].creator);
        t.MimeType.clear();
        t.Imported = true;
        t.ConformsTo.clear();
        // These pointers refer into types inside the function-local static, which never moves, so
        // they stay valid while the program runs.
        s.all.append(&t);
    }
}

const FileType* Text() {
    return at(iText);
}
const FileType* GIF() {
    return at(iGIF);
}
const FileType* JPEG() {
    return at(iJPEG);
}
const FileType* BMP() {
    return at(iBMP);
}
const FileType* PICT() {
    return at(iPICT);
}
const FileType* VantoroVantoro() {
    return at(iKvr);
}
const FileType* PNG() {
    return at(iPNG);
}

const QList<const FileType*>& pAllFileTypes() {
    _Initialize();
    return store().all;
}

} // namespace FileTypes
