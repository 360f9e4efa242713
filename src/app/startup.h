#pragma once
// What the process itself needs before the program does anything.

namespace startup {

// Once, first thing at start. A write past the file-size limit (ulimit -f)
// then fails with an error that the program reports, instead of the signal
// ending the program without a word.
void prepareProcess();

} // namespace startup
