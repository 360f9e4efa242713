#include "app/startup.h"
#include <csignal>
#include <malloc.h>

namespace startup {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // Pictures of a megabyte and more (a background, the clock's frame) get
    // pages of their own and give them back when freed. By default glibc
    // raises this limit after the first such picture is freed, and later
    // full-screen pictures then stay in the heap after they are gone.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace startup
