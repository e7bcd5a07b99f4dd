#pragma once

#include "kit/Form.h"
#include "quiz/SectionBoard.h"
#include "quiz/Sections.h"

#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
struct DrillSource;

// Picks a section of a topic or list, by keyboard or mouse, and plays it: its board (Learn and
// Quiz) or the neighbours drill on it. The named groups of the books come first, then a
// stretch "items m to n" of any topic or list.
class frmSections : public Form
{
    Q_OBJECT
public:
    explicit frmSections(QWidget *owner = nullptr);

    QLabel *lblTopic = nullptr;
    QComboBox *cboTopic = nullptr;
    QLabel *lblSection = nullptr;
    QListWidget *lstSections = nullptr;
    QLabel *lblFrom = nullptr;
    QSpinBox *spnFrom = nullptr;
    QLabel *lblTo = nullptr;
    QSpinBox *spnTo = nullptr;
    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdDrill = nullptr;
    QPushButton *cmdClose = nullptr;

    // The section chosen now, if the choice makes one.
    std::optional<Sections::Section> section() const;
    // Its board's items and names, and the same as the drill takes them.
    std::optional<SectionItems> sectionItems() const;
    std::optional<DrillSource> drillSource() const;
    int pointsPerItem() const;

    void cboTopic_Change();
    void lstSections_Change();
    void cmdPlay_Click();
    void cmdDrill_Click();

protected:
    void Form_Load() override;

private:
    struct Choice
    {
        QString key;
        QString name;
        QStringList items;
        QStringList shown;
        int points = 10;
        bool list = false;
        QString instruction;
    };
    QList<Choice> m_choices;
    QList<Sections::Section> m_groups; // of the topic chosen
};
