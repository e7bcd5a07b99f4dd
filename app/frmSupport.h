#pragma once

#include "kit/Form.h"

class Label;
class QFrame;
class QPushButton;

// Where to turn for help: the support e-mail address and the home page, each a link that hands
// its address to the desktop.
class frmSupport : public Form
{
    Q_OBJECT
public:
    explicit frmSupport(QWidget *owner = nullptr);

    Label *lblApplication = nullptr;
    Label *lblEmailtxt = nullptr;
    Label *lblEmail = nullptr;
    QFrame *fraLine = nullptr;
    QFrame *fraWeb = nullptr;
    Label *lblWebtxt = nullptr;
    Label *lblWeb = nullptr;
    QPushButton *cmdOK = nullptr;

    void lblWeb_Click();
    void lblEmail_Click();
    void cmdOK_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
