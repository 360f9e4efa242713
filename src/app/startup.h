#pragma once
// What the process itself needs before the program does anything.

namespace startup {

// Once, first thing at start. A write past the file-size limit (ulimit -f)
// then fails with an error that the program reports, instead of the signal
// ending the program without a word.
void prepareProcess();

// Hands memory the program freed back to the system (glibc keeps freed heap
// pages for reuse otherwise). Worth it after big pictures were dropped.
void releaseFreedMemory();

} // namespace startup
