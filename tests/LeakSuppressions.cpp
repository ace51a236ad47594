// Leaks inside system libraries that the tests cannot free: font and GUI caches kept for
// the life of the process. The sanitizer reads these at start, whatever the environment.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libQt6Widgets\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libdbus\n";
}
