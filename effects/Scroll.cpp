#include "effects/Scroll.h"

#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "platform/Services.h"

#include <QPointer>

namespace Scroll {

namespace {

constexpr int PauseMs = 5;

// The slide yields to the event loop, where the user may close the window or the window may
// delete the label; either way the slide has nothing left to move.
bool stillThere(const QPointer<Label> &label)
{
    if (!label)
        return false;
    const auto *form = qobject_cast<const Form *>(label->window());
    return !(form && form->IsUnloading());
}

// Moves the label one step at a time with `advance` until `arrived` holds for the position
// read back after the step. The test follows the move, so there is always at least one step.
template <class Advance, class Arrived>
void slide(const QPointer<Label> &label, Advance advance, Arrived arrived)
{
    while (stillThere(label)) {
        services().sleep(PauseMs);
        advance(*label);
        services().yield();
        if (!stillThere(label) || arrived(*label))
            return;
    }
}

} // namespace

void ScrollLabel(Label *label, const QString &text, quint32 colour, qint16 targetTop,
                 qint16 direction, qint16 step)
{
    if (!label)
        return;
    QSize outer;
    if (const auto *form = qobject_cast<const Form *>(label->window()))
        outer = QSize(form->Width(), form->Height());
    else
        outer = QSize(Units::toTwips(label->window()->frameGeometry().width()),
                      Units::toTwips(label->window()->frameGeometry().height()));
    ScrollLabel(label, text, colour, targetTop, direction, step, outer);
}

void ScrollLabel(Label *label, const QString &text, quint32 colour, qint16 targetTop,
                 qint16 direction, qint16 step, QSize parentOuterTwips)
{
    if (!label)
        return;
    label->setCaption(QLatin1Char(' ') + text + QLatin1Char(' '));
    label->setTop(targetTop);
    label->setForeColor(colour);
    // A step that does not move would never arrive.
    if (step <= 0)
        return;

    const double half = label->Width() / 2.0;
    const double centre = parentOuterTwips.width() / 2.0;
    const auto centredLeft = int(roundHalfEven(centre - half));
    const QPointer<Label> guard(label);

    switch (direction) {
    case FromLeft:
        label->setLeft(-label->Width());
        slide(
            guard, [step](Label &l) { l.setLeft(l.Left() + step); },
            [&](const Label &l) { return l.Left() + half >= centre; });
        break;
    case FromRight:
        label->setLeft(parentOuterTwips.width());
        slide(
            guard, [step](Label &l) { l.setLeft(l.Left() - step); },
            [&](const Label &l) { return l.Left() + half <= centre; });
        break;
    case FromTop:
        label->setLeft(centredLeft);
        label->setTop(0);
        slide(
            guard, [step](Label &l) { l.setTop(l.Top() + step); },
            [targetTop](const Label &l) { return l.Top() >= targetTop; });
        break;
    case FromBottom:
        label->setLeft(centredLeft);
        label->setTop(parentOuterTwips.height());
        slide(
            guard, [step](Label &l) { l.setTop(l.Top() - step); },
            [targetTop](const Label &l) { return l.Top() <= targetTop; });
        break;
    default:
        break;
    }
}

} // namespace Scroll
