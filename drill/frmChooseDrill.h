#pragma once

#include "drill/frmDrill.h"
#include "kit/Form.h"

#include <QList>

#include <optional>

class QListWidget;
class QPushButton;
class QLabel;

// Picks what to drill: one of the six topics or a list of one's own, by keyboard or mouse.
class frmChooseDrill : public Form
{
    Q_OBJECT
public:
    explicit frmChooseDrill(QWidget *owner = nullptr);

    // Asks over `owner`, then drills what was chosen.
    static void chooseAndDrill(QWidget *owner);

    QLabel *lblChoices = nullptr;
    QListWidget *lstChoices = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    const QList<DrillSource> &choices() const { return m_choices; }
    // What was chosen, once OK was pressed.
    const std::optional<DrillSource> &chosen() const { return m_chosen; }

    void cmdOK_Click();

protected:
    void Form_Load() override;

private:
    QList<DrillSource> m_choices;
    std::optional<DrillSource> m_chosen;
};
