#pragma once
// Writing a file the program keeps (settings, table layouts) so that a
// failure never leaves half a file where a whole one stood.
#include <QByteArray>
#include <QString>

namespace platform {

// Writes data as the whole new content of path: into a temporary file
// beside it, put in the old one's place only once all of it is on disk.
// On failure the old file stays as it was and the answer says why, in a
// sentence; on success the answer is empty.
QString saveWhole(const QString& path, const QByteArray& data);

} // namespace platform
