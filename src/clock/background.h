#pragma once
// Turning a background code into pictures: 0 grey, 1 to 4 the built-in
// pictures, 5 the director's own picture file, 6 the rotation (starting with
// the first built-in one).
#include <QImage>
#include <QSize>
#include <QString>
#include <stdexcept>

namespace background {

// A picture that is needed is not there: the custom file cannot be found or
// read, or there is no background at all to stretch.
class MissingObject : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether no pixel of a picture lets anything show through.
bool opaque(const QImage& img);
// A new opaque 32-bit picture; new pictures start black.
QImage newPicture(QSize size);
// A 32-bit opaque copy of a picture at its own size (the picture over
// black); a null picture when absent.
QImage copyOf(const QImage* source);
// The whole of a picture stretched to exactly the given size.
QImage stretched(const QImage& source, QSize size);

// What a stored picture path names: nothing at all (an empty path), a file
// that is not there, or a file that is.
enum class PathState { NoItem, Missing, Present };
PathState locate(const QString& path);

// Sets `variables.custompic` for a code and returns the code to record
// (6 is recorded as 1). Code 5 throws MissingObject when `variables.picabs`
// names no file or a file that is not a picture, before anything changes; a
// file that has gone keeps the current picture (or "Brushed Metal" when
// there is none). An unknown code keeps the current picture.
qint64 choose(qint64 code);

} // namespace background
