// The least a Qt Widgets program does to put a window on the screen: the baseline that the
// program's start-up time and peak memory are divided by. The window has the splash's size, so
// both ask the server for the same backing store.
//
//   bench_minimal           shows the window and waits
//   bench_minimal --text    the same with one line of text on it: the simplest Qt program that
//                           shows text, and the main baseline
//   bench_minimal --leave   leaves once the window has been painted (with --text too)
#include "bench/Smaps.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class Window : public QWidget
{
public:
    explicit Window(bool leave) : m_leave(leave) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_leave)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_leave;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bool leave = false;
    bool text = false;
    for (int i = 1; i < argc; ++i) {
        leave = leave || std::strcmp(argv[i], "--leave") == 0;
        text = text || std::strcmp(argv[i], "--text") == 0;
    }
    Window window(leave);
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(450, 283);
    if (text)
        new QLabel(QStringLiteral("Man does not live on bread alone"), &window);
    window.show();
    const int code = QApplication::exec();
    copySmapsIfAsked();
    return code;
}
