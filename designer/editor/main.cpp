#include "designer/editor/Torvalo_Vek.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tvo::Torvalo_Vek window;
    window.show();
    return app.exec();
}
