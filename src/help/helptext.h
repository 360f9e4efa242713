#pragma once
// The instructions text and how it splits into its two printed pages.
#include <QString>

namespace helptext {

// The built-in instructions: one paragraph a line, an empty line between
// paragraphs, single line ends, the page-break marker "***" alone on its line.
QString text();

struct Pages {
    QString first;
    QString second;
};

// Page 1 runs up to the marker without the two line ends before it; page 2
// follows the marker without the first line end after it, so it opens with
// an empty line. A text without the marker is all page 1.
Pages pages(const QString& text);

} // namespace helptext
