#pragma once

#include <QApplication>

namespace tvo::test {

// The one QApplication of a widget test program, made on first use.
inline QApplication& qtTestApp()
{
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace tvo::test
