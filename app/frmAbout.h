/*
 * Declares the About dialog with its controls as public members; the constructor lays them out,
 * and Form_Load centres it and fills name and version.
 */
#pragma once

#include "kit/Form.h"

class Label;
class QFrame;
class QPushButton;

// The program's name, motto and version.
class frmAbout : public Form
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner = nullptr);

    Label *lblApplication = nullptr;
    Label *lblQuote = nullptr;
    QFrame *linSeparator = nullptr;
    Label *lblVersion = nullptr;
    QPushButton *cmdOK = nullptr;

    void cmdOK_Click();

protected:
    void Form_Load() override;
};
