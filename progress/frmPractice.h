#pragma once

#include "history/Practice.h"
#include "kit/Form.h"

#include <QPalette>
#include <QPointer>
#include <QVector>

class Label;
class QLabel;
class QPushButton;
class Timer;

// Short rounds on the pairs of one topic that the learner confuses: a small board of the pair
// and its neighbours in the list, clicked in their order. A wrong click teaches what comes next
// and marks the pair missed; every finished round is kept in the history, and the session ends
// on a summary. With nothing due it walks the topic's list instead.
class frmPractice : public Form
{
    Q_OBJECT
public:
    frmPractice(QWidget *owner, const QString &topic, Practice::Store &store);

    // Shows a session for `topic` modally over `owner` and destroys the window afterwards.
    static void practise(QWidget *owner, const QString &topic, Practice::Store &store);

    Label *lblTitle = nullptr;
    Label *lblInstruct = nullptr;
    QVector<QPushButton *> cb; // MostItems of them; a round shows as many as it has items
    QLabel *lblSummary = nullptr;
    QLabel *lblRound = nullptr;
    QLabel *lblStatus = nullptr; // a quiet line about the history, empty while all is well
    QPushButton *cmdClose = nullptr;
    Timer *tmrNext = nullptr;  // the pause after a round's last click
    Timer *tmrFlash = nullptr; // the flashes of a wrong click

    void cb_Click(int index);
    void tmrNext_Timer();
    void tmrFlash_Timer();
    void cmdClose_Click();

    const QList<Practice::Round> &rounds() const { return m_rounds; }
    int roundShown() const { return m_round; } // from 0; rounds().size() once the summary shows
    bool summaryShown() const;
    // The slot holding `item` in the round shown, or -1.
    int slotOf(const QString &item) const;
    bool flashing(int index) const;

    static constexpr int PauseMs = 600;
    static constexpr int FlashMs = 90;
    static constexpr int Flashes = 3;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void showRound();
    QString roundText() const;
    void finishRound();
    void showSummary();
    void stopFlash();
    void sayHistory();

    QString m_topic;
    Practice::Store &m_store;
    QDate m_today;
    QList<Practice::PairState> m_states;
    QList<Practice::Round> m_rounds;
    int m_round = 0;
    int m_next = 0; // in the round's order, the item to click next
    bool m_missed = false;
    QStringList m_clicks;
    QList<Practice::Pair> m_practised; // pairs whose round today the history kept
    int m_rightFirstTime = 0;
    int m_finished = 0;
    bool m_readFailed = false;
    Refusal m_readWhy = Refusal::None;
    int m_unrecorded = 0;
    Refusal m_recordWhy = Refusal::None;
    QPalette m_slotPalette;
    QPointer<QPushButton> m_flashed;
    int m_flashTicks = 0;
};
