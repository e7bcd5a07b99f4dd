#pragma once

#include "kit/Form.h"

#include <QPointer>

class Label;
class frmMain;
class QLabel;
class Timer;

// The program's first window: a picture, the raised name, the version and a verse, shown for
// one second before it gives way to the main window.
class frmSplash : public Form
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *owner = nullptr);

    QLabel *Image1 = nullptr;
    Label *lblVersion = nullptr;
    Label *lblQuote = nullptr;
    Timer *SplashTimer = nullptr;

    // Loads the window, trims it to its splash height, starts the timer and centres it: after
    // this it only waits to be shown.
    void SetupSplashType();
    void SplashTimer_Timer();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void prepareMainWindow();

    QPointer<frmMain> m_main; // made ready during the splash's second, shown at its end
};
