/*
 * A board playing one section's items, its slots sized from the shown texts and filled from the
 * section instead of a chosen topic.
 */
#include "quiz/SectionBoard.h"

#include "kit/Label.h"
#include "kit/Units.h"
#include "quiz/BoardLayout.h"
#include "quiz/ListSlot.h"

#include <QFontMetrics>

// Slot width is measured on the shown texts, which the slots display, in the column count the item
// count calls for.
frmSection::frmSection(QWidget *owner, const SectionItems &section)
    : Board(owner, BoardLayout::forItems(
                       int(section.items.size()),
                       ListSlot::slotWidthFor(section.shown,
                                              BoardLayout::columnsFor(int(section.items.size()))))),
      m_section(section)
{
    setHints(true);
}

const Catalogue::Topic *frmSection::chooseTopic() const
{
    return nullptr;
}

void frmSection::loadTopic()
{
    loadItems(m_section.items, m_section.topic);
    showTopicTexts(m_section.title, m_section.instruction, m_section.title);
}

void frmSection::showTitle(const QString &text)
{
    fitCentred(lblTitle, text);
}

void frmSection::showInstruction(const QString &text)
{
    fitCentred(lblInstruct, text);
}
