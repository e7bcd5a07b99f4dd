#pragma once

#include "base/FinishedRound.h"
#include "kit/Form.h"

#include <QStringList>
#include <QVector>

#include <optional>

class Label;
class QLabel;
class QPushButton;
class Timer;
struct BoardLayout;

namespace Catalogue {
struct Topic;
}

// A quiz board: one slot button per item, Learn, Quiz and Exit, the status lines, the two faces
// and the 500 ms timer. The two boards differ only in their grid and in how they pick their
// topic; the engine in Game works on either through the controls named here.
class Board : public Form
{
    Q_OBJECT
public:
    ~Board() override;

    QVector<QPushButton *> cb;
    Label *lblTitle = nullptr;
    Label *lblInstruct = nullptr;
    Label *lblScore = nullptr;
    Label *lblTime = nullptr;
    Label *lblNum = nullptr;
    Label *lblPcent = nullptr;
    QPushButton *cmdLearn = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdDone = nullptr;
    QLabel *picRight = nullptr;
    QLabel *picWrong = nullptr;
    // What a screen reader is told of each answer and of the end of a quiz; never drawn, as
    // the faces and the status lines show the same to the eye.
    QLabel *lblSpoken = nullptr;
    Timer *Timer1 = nullptr;

    void cmdLearn_Click();
    void cmdDone_Click();
    void cmdStart_Click();
    void cb_Click(int index);
    void Timer1_Timer();
    void LabelRandom();

    // Untimed play: the time line says so, and the score of the clicks so far is shown.
    void showUntimedScore();

    // An item of the loaded topic (its English text, as gItems keeps it) as its slot shows it.
    QString shownItem(const QString &item) const;

    // The loaded topic's name as the results caption gives it.
    QString topicName() const;

    // A hint after two wrong clicks in a row: the next item's slot is marked for HintSeconds.
    // Off unless a way of playing of the program's own switches it on; the quiz of the six
    // topics and of lists is played without it.
    void setHints(bool on) { m_hints = on; }
    bool hints() const { return m_hints; }
    // Called by the engine after each counted answer.
    void noteAnswer(bool right);
    // The slot marked by a hint now, or -1.
    int hintedSlot() const { return m_hintedSlot; }
    void clearHint();
    static constexpr double HintSeconds = 1.0;

    // Tells a screen reader how a click on the slot captioned `item` went, from the quiz
    // state it left: right or wrong, the count so far, and the end of the quiz after the last.
    void sayAnswer(bool right, const QString &item);

Q_SIGNALS:
    // The last item was found and the board is back to idle: the round as it ended, for
    // whoever opened the board to keep and show.
    void roundFinished(const FinishedRound &round);

protected:
    Board(QWidget *owner, const BoardLayout &layout);

    void Form_Load() override;
    void Form_Unload() override;
    void Form_Terminate();

    // The catalogue's row for the topic this board shows, or nullptr for none: then nothing is
    // loaded and the labels keep their design texts.
    virtual const Catalogue::Topic *chooseTopic() const = 0;

    // Loads the board's topic: its items into the item table, its title and instruction on
    // the labels. By default the catalogue's row chooseTopic() gives.
    virtual void loadTopic();

    // Fills the item table with the topic's items in their correct order.
    void loadItems(const Catalogue::Topic &topic);
    // Fills it with items shown as they are written, never translated; or, given the topic
    // they come from (a section of it), as the topic shows them.
    void loadItems(const QStringList &items, const Catalogue::Topic *shownBy = nullptr);
    // The loaded topic's texts as shown: `instruction` comes back when Learn stops, and
    // `name` heads the results caption.
    void showTopicTexts(const QString &title, const QString &instruction, const QString &name);
    // Puts `text` on `label` on one line across the window, cut short with an ellipsis when it
    // would not fit (a reader hears it whole), and centred: a heading written by a teacher,
    // whatever its length.
    void fitCentred(Label *label, const QString &text);
    // Puts a text on the title or instruction label, where the board keeps it.
    virtual void showTitle(const QString &text);
    virtual void showInstruction(const QString &text);
    // Puts a heading, sized to its text, in the middle of the board's width.
    void centreHeading(Label *label);

private:
    void say(const QString &text);

    bool m_hints = false;
    int m_wrongInARow = 0;
    int m_hintedSlot = -1;
    double m_hintUntil = 0;
    const Catalogue::Topic *m_itemsTopic = nullptr; // whose items gItems holds, if a topic's
    std::optional<QString> m_instruction;           // the loaded topic's, if one is loaded
    QString m_topicName;
};

// The board of the Old Testament books: 39 slots.
class frmOT : public Board
{
    Q_OBJECT
public:
    explicit frmOT(QWidget *owner = nullptr);
    void Init_OT_Books();

protected:
    const Catalogue::Topic *chooseTopic() const override;
};

// The board of the other five topics: 27 slots, the topic chosen by gTopic.
class frmNT : public Board
{
    Q_OBJECT
public:
    explicit frmNT(QWidget *owner = nullptr);
    void Init_NT_Books();
    void Init_NT_Events();
    void Init_NT_Christ();
    void Init_OT_People();
    void Init_OT_Events();

protected:
    const Catalogue::Topic *chooseTopic() const override;
};
