#pragma once
// Writing a file the program keeps (settings, table layouts) so that a
// failure never leaves half a file where a whole one stood.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Writes data as the whole new content of path: into a temporary file
// beside it, put in the old one's place only once all of it is on disk.
// Only an ordinary file is replaced, or one made where nothing stands; a
// link to an ordinary file is followed as the system follows it, so the file
// written is the one a read of path opens (a link changed meanwhile refuses
// the save). Anything else at path (a folder,
// FIFO, socket or device, a link to one, a link to nothing, links in a
// loop) is refused, left as it is and never opened.
// Where the folder takes no new file but the file itself may be written,
// the file is written in place instead (rewriteInPlace). On failure the old
// file stays as it was and the answer says why, in a sentence; on success
// the answer is empty.
QString saveWhole(const QString& path, const QByteArray& data);

// Writes data over the existing file at path, for a folder that takes no
// temporary file; it refuses what saveWhole refuses. Not atomic, so the
// part of the old content it overwrites is kept in memory first: a write
// cut short (a full disk) puts the old content back. The answer is as for
// saveWhole.
QString rewriteInPlace(const QString& path, const QByteArray& data);

// Whether saveWhole can write over the file at path where its folder takes
// no new file: an ordinary file, or a link to one, that may be written.
bool writableInPlace(const QString& path);

// Runs step in every save from now on, between its first look at where the
// name leads and the second look just before the file is committed or
// written over, so a test can change a link at exactly that moment. An
// empty step runs nothing. Returns the step it replaces.
std::function<void()> setBetweenLooks(std::function<void()> step);

} // namespace platform
