#pragma once

#include "quiz/Board.h"

#include <QStringList>

namespace Catalogue {
struct Topic;
}

// What a section's board plays: the section's items alone, as kept and as shown, its name, and
// the key its best and its quizzes are kept under (see Sections).
struct SectionItems
{
    QString key;
    QString title;
    QString instruction;
    QStringList items;
    QStringList shown;
    const Catalogue::Topic *topic = nullptr; // the topic whose items these are, if not a list's
};

// The board of a section of a topic or list: as many slots as the section has items, in rows
// as a list's board has them, Learn and Quiz as on every board, and a hint after two wrong
// clicks in a row.
class frmSection : public Board
{
    Q_OBJECT
public:
    frmSection(QWidget *owner, const SectionItems &section);

protected:
    const Catalogue::Topic *chooseTopic() const override;
    void loadTopic() override;
    void showTitle(const QString &text) override;
    void showInstruction(const QString &text) override;

private:
    SectionItems m_section;
};
