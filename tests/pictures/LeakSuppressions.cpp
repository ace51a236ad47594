// Font set-up inside fontconfig keeps a few allocations for the life of the
// process; the sanitizer reads these suppressions at start, whatever the
// environment of the test run says.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
