#pragma once

#include <QApplication>

namespace tvo::test {

// The one QApplication of the setup tests, made on first use and never destroyed.
inline QApplication& setupTestApp()
{
    static int argc = 1;
    static char name[] = "game_setup_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace tvo::test
