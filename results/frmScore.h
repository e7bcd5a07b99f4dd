#pragma once

#include "platform/Form.h"
#include "settings/SettingsStore.h"

#include <optional>

class Label;
class QPushButton;
class Timer;

// The window that closes a finished quiz: applause and a burst of blue, then accuracy, time
// and score slide in, and the topic's best score is kept and named in the caption.
class frmScore : public Form
{
    Q_OBJECT
public:
    explicit frmScore(QWidget *owner = nullptr);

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
    void keepBestScore();
    void showBestScore();

    std::optional<BestKept> m_best; // once the best score has been kept (or not) this showing
};
