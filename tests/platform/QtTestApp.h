#pragma once

#include <QApplication>

namespace tvo::test {

// The one QApplication of a widget test program, made on first use.
inline QApplication& qtTestApp()
{
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals are gone before a static application would be.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace tvo::test
