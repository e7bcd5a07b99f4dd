#include "app/Application.h"
#include "app/Language.h"
#include "app/frmSplash.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!Application::displayAvailable())
        return 1;
    std::vector<char *> arguments = Application::qtArguments(argc, argv);
    int count = int(arguments.size()) - 1;
    QApplication app(count, arguments.data());
    Application::setUp();
    // Before the first window: every text it shows is in the chosen language from the start.
    Language::setUp();
    Application::endOnRequest();
    // The splash opens the main window when its second is up.
    auto *splash = new frmSplash;
    splash->SetupSplashType();
    splash->Show();
    // Showing the splash runs the event loop briefly, where a request to end may already be
    // handled.
    if (Application::endRequested())
        return 0;
    return QApplication::exec();
}
