#pragma once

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
    // `kept`: the round's best score as the round's end kept it (Game::KeepRoundBest), before
    // this window shows anything; nothing when scores are off. `topicName`: the topic as the
    // caption names it; without it, gTopic's key as the program's language reads it.
    frmScore(QWidget *owner, std::optional<Best> kept,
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

    std::optional<Best> m_best;
    std::optional<QString> m_topicName;
};
