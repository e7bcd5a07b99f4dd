// The least a Qt Widgets program does to put a window on the screen: the baseline that the
// program's start-up time and peak memory are divided by. The window has the splash's size, so
// both ask the server for the same backing store.
//
//   bench_minimal           shows the window and waits
//   bench_minimal --text    the same with one line of text on it: the fonts' share of a start
//   bench_minimal --leave   leaves once the window has been painted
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
    Window window(argc > 1 && std::strcmp(argv[1], "--leave") == 0);
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(450, 283);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel(QStringLiteral("Man does not live on bread alone"), &window);
    window.show();
    const int code = QApplication::exec();
    copySmapsIfAsked();
    return code;
}
