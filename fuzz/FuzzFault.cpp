/*
 * Prints the fault to stderr, then aborts, so it never returns.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace tvo::fuzz {

void fuzzFault(const char* what)
{
    std::fprintf(stderr, "reader fault: %s\n", what);
    std::abort();
}

} // namespace tvo::fuzz
