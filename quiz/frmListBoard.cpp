/*
 * Builds a teacher's list board: its layout is sized from the item count and the slot width the
 * items need, then the items load as written, with the title and instruction fitted centred above.
 */
#include "quiz/frmListBoard.h"

#include "kit/Label.h"
#include "kit/Units.h"
#include "quiz/BoardLayout.h"
#include "quiz/ListSlot.h"

#include <QFontMetrics>

// Slot width depends on the column count, so columnsFor gets the same item count the layout uses.
frmListBoard::frmListBoard(QWidget *owner, const OwnList &list)
    : Board(owner,
            BoardLayout::forItems(int(list.items.size()),
                                  ListSlot::slotWidthFor(list.items, BoardLayout::columnsFor(
                                                                         int(list.items.size()))))),
      m_list(list)
{}

const Catalogue::Topic *frmListBoard::chooseTopic() const
{
    // A list has no catalogue topic.
    return nullptr;
}

void frmListBoard::loadTopic()
{
    loadItems(m_list.items);
    showTopicTexts(m_list.title, m_list.instruction, m_list.title);
}

void frmListBoard::showTitle(const QString &text)
{
    fitCentred(lblTitle, text);
}

void frmListBoard::showInstruction(const QString &text)
{
    fitCentred(lblInstruct, text);
}
