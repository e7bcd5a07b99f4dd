#pragma once

#include "kit/Form.h"

class Label;
class QListWidget;
class QPushButton;

// Help > Switch Application Language...: the languages the program speaks, each by its own
// name. The choice is kept in the settings file and takes effect at the next start.
class frmLanguage : public Form
{
    Q_OBJECT
public:
    explicit frmLanguage(QWidget *owner = nullptr);

    Label *lblPrompt = nullptr;
    QListWidget *lstLanguages = nullptr;
    Label *lblStatus = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

    // The language the list shows as chosen ("de").
    QString selectedCode() const;

protected:
    void Form_Load() override;
};
