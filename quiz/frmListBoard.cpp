#include "quiz/frmListBoard.h"

#include "kit/Label.h"
#include "kit/Units.h"
#include "quiz/BoardLayout.h"
#include "quiz/ListSlot.h"

#include <QFontMetrics>

namespace {

// The margin a title keeps from the window's edges, as the slots keep theirs.
constexpr int TitleMargin = 252;

} // namespace

frmListBoard::frmListBoard(QWidget *owner, const OwnList &list)
    : Board(owner,
            BoardLayout::forItems(int(list.items.size()),
                                  ListSlot::slotWidthFor(list.items, BoardLayout::columnsFor(
                                                                         int(list.items.size()))))),
      m_list(list)
{}

const Catalogue::Topic *frmListBoard::chooseTopic() const
{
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

void frmListBoard::fitCentred(Label *label, const QString &text)
{
    const int room = clientSizeTwips().width() - 2 * TitleMargin;
    const QString shown = QFontMetrics(label->font())
                              .elidedText(text, Qt::ElideRight, Units::toPixels(room, scale()));
    label->setCaption(shown);
    label->setAccessibleName(text);
    label->setLeft(qMax(TitleMargin, (clientSizeTwips().width() - label->Width()) / 2));
}
