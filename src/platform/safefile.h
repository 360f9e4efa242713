#pragma once
// Opening the files the program reads on its own: pictures, settings files,
// sounds. Their paths come from files a user can edit, so a path may name a
// FIFO, a device or a folder; opening such a thing could wait forever or
// read without end. Everything the program opens by itself goes through
// here.
#include <QByteArray>
#include <QImage>
#include <QString>

class QFile;

namespace platform {

enum class Opened {
    Yes,      // open for reading
    Unusable, // missing, unreadable, or not an ordinary file
    TooLarge, // an ordinary file above the caller's size cap; not read at all
};

// Opens file (by its fileName()) for reading only when it is an ordinary
// file, never waiting on the way, and only when it holds at most maxBytes
// (no cap when negative). Qt resource paths (":/...") are built into the
// program and opened as they are. On anything but Yes the file stays
// closed. Reads never wait either: a file that has nothing to give at once
// (as some files of /proc that call themselves ordinary) fails the read.
Opened openRegularFile(QFile& file, qint64 maxBytes = -1);

// Reads a whole file opened by openRegularFile into out, at most maxBytes
// of it (no cap but the largest QByteArray when negative), whatever size
// the file claims. TooLarge when more is there; Unusable also when a read
// fails or would wait. out is empty unless Yes.
Opened readRegularFile(const QString& path, qint64 maxBytes, QByteArray& out);

// Reads a picture file through openRegularFile; a null picture when it
// cannot be opened or is not a picture. The decoder's own allocation limit
// guards against pictures too large to hold.
QImage readPicture(const QString& path);

} // namespace platform
