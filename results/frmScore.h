#pragma once

#include "base/FinishedRound.h"
#include "kit/Form.h"
#include "settings/SettingsStore.h"

#include <optional>

class Label;
class QPushButton;
class Timer;

// The window that closes a finished quiz: applause and a burst of blue, then accuracy, time
// and score slide in, and the topic's best score, kept when the round ended, is named in the
// caption.
class frmScore : public Form
{
    Q_OBJECT
public:
    // `round`: the quiz as it ended. `kept`: its best score as the round's end kept it, before
    // this window shows anything; nothing when scores are off. `topicName`: the topic as the
    // caption names it; without it, the round's topic key as the program's language reads it.
    frmScore(QWidget *owner, FinishedRound round, std::optional<Best> kept,
             std::optional<QString> topicName = std::nullopt);

    Label *lblCongrats = nullptr;
    Label *lblAccuracy = nullptr;
    Label *lblTime = nullptr;
    Label *lblScore = nullptr;
    Label *lblNotSaved = nullptr;
    QPushButton *cmdOK = nullptr;
    Timer *ScrollTimer = nullptr;
    Timer *FlashTimer = nullptr;

    void ScrollTimer_Timer();
    void FlashTimer_Timer();
    void cmdOK_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void showBestScore();
    void showUntimedRule();
    // The caption that names the kept best.
    QString bestCaption() const;
    QString titleToFit(const QString &caption, const QString &title) const;

    FinishedRound m_round;
    std::optional<Best> m_best;
    std::optional<QString> m_topicName;
};
