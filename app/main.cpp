#include "app/Application.h"
#include "app/frmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!Application::displayAvailable())
        return 1;
    QApplication app(argc, argv);
    Application::setUp();
    auto *main = new frmMain;
    main->Show();
    return QApplication::exec();
}
