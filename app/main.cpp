#include "app/Application.h"
#include "app/frmSplash.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!Application::displayAvailable())
        return 1;
    QApplication app(argc, argv);
    Application::setUp();
    // The splash opens the main window when its second is up.
    auto *splash = new frmSplash;
    splash->SetupSplashType();
    splash->Show();
    return QApplication::exec();
}
