#include "classroom/ClassroomScreen.h"

#include "base/Product.h"
#include "classroom/ClassroomLayout.h"
#include "kit/Dialogs.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "quiz/ListSlot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Disabled buttons keep a grey that still reads at 4.5:1 against the windows' grey.
const QColor DisabledText(0x60, 0x60, 0x60);

} // namespace

ClassroomScreen::ClassroomScreen(Board &board) : QObject(&board), m_board(board)
{
    // A frame would take room from the board and offer the class a close box: the screen is
    // the board's alone.
    board.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    board.setStrongColours(true);
    board.lblInstruct->setForeColor(Units::StrongRed);
    QPalette palette = board.palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DisabledText);
    board.setPalette(palette);
    // Leaving takes a key pressed on purpose: never a click, and never a key held down. The
    // keys are looked at before any control of the board takes them.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen *gone) {
        if (gone != m_screen)
            return;
        // The board goes to a screen that remains, once the toolkit is done with the one that
        // went; whatever runs on it goes on.
        QScreen *remaining = nullptr;
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen != gone) {
                remaining = screen;
                break;
            }
        }
        follow(remaining);
        QTimer::singleShot(0, this, [this] { fitToScreen(); });
    });
}

void ClassroomScreen::show(Board &board)
{
    auto *classroom = new ClassroomScreen(board);
    const QWidget *owner = board.parentWidget() ? board.parentWidget()->window() : nullptr;
    QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    board.Load();
    classroom->follow(screen);
    classroom->fitToScreen();
    if (QWindow *window = board.windowHandle()) {
        connect(window, &QWindow::screenChanged, classroom, [classroom](QScreen *now) {
            classroom->follow(now);
            classroom->fitToScreen();
        });
    }
    board.setWindowState(Qt::WindowFullScreen);
    board.ShowModal();
}

void ClassroomScreen::follow(QScreen *screen)
{
    disconnect(m_resized);
    m_screen = screen;
    if (screen) {
        m_resized = connect(screen, &QScreen::geometryChanged, this, [this] { fitToScreen(); });
    }
}

void ClassroomScreen::fitToScreen()
{
    if (!m_screen)
        follow(m_board.screen() ? m_board.screen() : QGuiApplication::primaryScreen());
    if (m_screen)
        fitTo(m_screen->geometry());
}

void ClassroomScreen::fitTo(const QRect &area)
{
    if (area.isEmpty())
        return;
    const ClassroomLayout::Placement placement =
        ClassroomLayout::place(m_board.clientSizeTwips(), area.size(), Units::twipsPerPixel());
    m_board.setScale(placement.scale);
    if (!m_board.cb.isEmpty()) {
        // Every item the board holds, on a slot of its size.
        const QPushButton *slot = m_board.cb[0];
        QStringList items;
        for (int i = 1; i <= qMin<int>(Game::gItemCount, m_board.cb.size()); ++i)
            items << m_board.shownItem(Game::gItems(i).Name);
        // A pixel or two less: the style gives a focused or pressed slot a little less room.
        const int room = ListSlot::roomOf(slot).width() - 2;
        const QFont font = ClassroomLayout::itemFont(
            slot->font(), area.height(), [&items, room](const QFont &candidate) {
                const QFontMetrics metrics(candidate);
                return std::all_of(items.begin(), items.end(), [&](const QString &item) {
                    return metrics.horizontalAdvance(item) <= room;
                });
            });
        for (QPushButton *each : std::as_const(m_board.cb))
            each->setFont(font);
    }
    m_board.setCoveredArea(area);
}

bool ClassroomScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != &m_board)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Escape && key->key() != Qt::Key_F11) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (!key->isAutoRepeat())
        leave();
    return true;
}

bool ClassroomScreen::leave()
{
    if (m_asking)
        return false;
    if (Game::gQuizActive) {
        // Only one question at a time, however often the keys are pressed.
        m_asking = true;
        const bool yes =
            Dialogs::ask(&m_board, QLatin1String(Product::Name),
                         tr("A quiz is running. Stop it and leave the classroom screen?"),
                         tr("&Yes"), tr("&No"));
        m_asking = false;
        if (!yes)
            return false;
        // The quiz may have ended while the question waited.
        if (Game::gQuizActive)
            Game::StopQuiz(m_board);
    }
    m_board.Unload();
    return true;
}
