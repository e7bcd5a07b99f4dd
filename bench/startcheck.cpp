// What the program has paid for by the time its splash is on the screen, and by the time its
// main window is: the sound library must not have been loaded, nor any image plugin, and every
// library loaded is listed with the memory its pages take, so that the run script can name
// those a bare Qt window does without.
//
//   bench_startcheck OUT   writes OUT.splash and OUT.main (/proc/self/smaps at each moment)
//                          and prints the objects of the kinds start-up should not make
#include "app/Application.h"
#include "app/Language.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "bench/Smaps.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// Objects of the classes that only a later moment needs, counted by class name, and the
// libraries that only a later moment needs, looked for among the process's mappings.
void reportLateObjects(const char *moment)
{
    const char *late[] = {"frmScore", "frmSupport", "frmAbout", "frmOT", "frmNT"};
    QList<QObject *> all = qApp->findChildren<QObject *>();
    for (QWidget *w : QApplication::allWidgets())
        all << w;
    for (const char *name : late) {
        int count = 0;
        for (const QObject *o : all)
            count += o->inherits(name) ? 1 : 0;
        std::printf("%s %s %d\n", moment, name, count);
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    const char *libraries[] = {"libcanberra", "libpulse", "/imageformats/", "libQt6Svg", "libjpeg"};
    for (const char *library : libraries)
        std::printf("%s mapped:%s %d\n", moment, library, mapped.contains(library) ? 1 : 0);
}

template <class W> W *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<W *>(w);
        if (window && window->windowHandle() && window->windowHandle()->isExposed())
            return window;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || !Application::displayAvailable())
        return 2;
    QApplication app(argc, argv);
    Application::setUp();
    Language::setUp();
    const QString out = QString::fromLocal8Bit(argv[1]);

    bool splashSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!splashSeen && shownWindow<frmSplash>()) {
            splashSeen = true;
            copySmaps(out + QStringLiteral(".splash"));
            reportLateObjects("splash");
        }
        if (splashSeen && shownWindow<frmMain>()) {
            poll.stop();
            copySmaps(out + QStringLiteral(".main"));
            reportLateObjects("main");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    poll.start(1);

    auto *splash = new frmSplash;
    splash->SetupSplashType();
    splash->Show();
    return QApplication::exec();
}
