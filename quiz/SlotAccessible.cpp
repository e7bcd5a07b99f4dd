#include "quiz/SlotAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace SlotAccessible {
namespace {

// Marks a slot button with its number (from 1), for the factory below.
constexpr char SlotNumberProperty[] = "quorvaneSlotNumber";
// Marks a board's spoken line.
constexpr char SpokenLineProperty[] = "quorvaneSpokenLine";

// The name is read from the caption each time it is asked for: the captions change in many
// places (Learn, Stop, the shuffle, a slot found), and the name follows all of them; the
// caption change itself tells the reader to ask again.
class SlotInterface : public QAccessibleWidget
{
public:
    SlotInterface(QPushButton *slot, int number)
        : QAccessibleWidget(slot, QAccessible::PushButton), m_number(number)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString caption = button()->text();
        return caption.isEmpty()
                   ? QCoreApplication::translate("SlotAccessible", "empty slot %1").arg(m_number)
                   : caption;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Clicked from the event loop, as a push button does, so the reader is not held up by
        // a window the click opens.
        if (button()->isEnabled())
            button()->animateClick();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    int m_number;
};

// The spoken line reads as a notification whose name is what it says.
class SpokenLineInterface : public QAccessibleWidget
{
public:
    explicit SpokenLineInterface(QLabel *line) : QAccessibleWidget(line, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *spokenLineInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLabel") || !object->property(SpokenLineProperty).toBool())
        return nullptr;
    return new SpokenLineInterface(static_cast<QLabel *>(object));
}

QAccessibleInterface *slotInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QPushButton"))
        return nullptr;
    const QVariant number = object->property(SlotNumberProperty);
    if (!number.isValid())
        return nullptr;
    return new SlotInterface(static_cast<QPushButton *>(object), number.toInt());
}

} // namespace

void markSlot(QPushButton *slot, int number)
{
    static const bool installed = [] {
        QAccessible::installFactory(slotInterface);
        return true;
    }();
    Q_UNUSED(installed);
    slot->setProperty(SlotNumberProperty, number);
}

void markSpokenLine(QLabel *label)
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenLineInterface);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(SpokenLineProperty, true);
}

void speak(QLabel *line, const QString &text)
{
    line->setText(text);
    if (text.isEmpty())
        return;
    // A notification is read when it shows; the line stays on the window, so it is shown
    // anew for each thing it says.
    QAccessibleEvent shown(line, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace SlotAccessible
