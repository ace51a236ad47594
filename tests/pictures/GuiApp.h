#pragma once

#include <QGuiApplication>

namespace tvo::test {

// Pixmaps and fonts need a GUI application; the test programs start none.
inline void ensureGuiApp()
{
    static int argc = 1;
    static char name[] = "pictures_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace tvo::test
