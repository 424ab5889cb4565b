/*
 * Reads the page counts in /proc/self/statm and scales them to bytes; when the read fails they
 * stay 0, and so do both results.
 */
#include "platform/runtime/Memory.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace runtime {

Memory Memory::measure()
{
    std::int64_t mapped = 0;
    std::int64_t resident = 0;
    std::int64_t shared = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident >> shared;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    return {.privateBytes = (resident - shared) * pageSize, .totalBytes = resident * pageSize};
}

void Memory::releaseUnused()
{
    malloc_trim(0);
}

} // namespace runtime
