#pragma once

#include "lists/OwnList.h"
#include "quiz/Board.h"

// The board of a list a teacher wrote: as many slots as the list has items, in rows as the
// topic boards have them, the list's title and instruction above, its items shown as written.
class frmListBoard : public Board
{
    Q_OBJECT
public:
    frmListBoard(QWidget *owner, const OwnList &list);

protected:
    const Catalogue::Topic *chooseTopic() const override;
    void loadTopic() override;
    void showTitle(const QString &text) override;
    void showInstruction(const QString &text) override;

private:
    OwnList m_list;
};
