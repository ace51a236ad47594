#include "game/shell/Torvalo.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tvo::Torvalo window;
    window.show();
    return app.exec();
}
