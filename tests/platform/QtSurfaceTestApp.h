#pragma once

#include <QApplication>

namespace tvo::test {

// Fonts and widgets need a running application; one is made on first use and is never
// destroyed (destroying it among the exit handlers crashes inside Qt). False when another
// test of the program made a non-widget application first.
inline bool ensureWidgetApp()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace tvo::test
