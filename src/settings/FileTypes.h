#pragma once
// The file types the program knows. Only the settings document type is used,
// as the filter of the settings open and save dialogs; the rest are kept for
// completeness of the type list.
#include "platform/platform.h"
#include <QList>
#include <QString>

struct FileType {
    QString Name;
    QString Extensions; // with its leading point, or empty
    QString MacType;    // classic four-character codes: data only on Linux
    QString MacCreator;
    QString MimeType;
    bool Imported = false;
    QString ConformsTo;

    // The dialog filter for files of this type ("Kestrova (*.kvr)").
    platform::FileFilter filter() const;
};

namespace FileTypes {

// Builds the seven types once; later calls do nothing.
void _Initialize();

const FileType* Text();
const FileType* GIF();
const FileType* JPEG();
const FileType* BMP();
const FileType* PICT();
const FileType* VantoroVantoro();
const FileType* PNG();

// All seven, in the order they were built.
const QList<const FileType*>& pAllFileTypes();

} // namespace FileTypes
