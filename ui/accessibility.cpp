// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/commandlabel.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ui {

namespace {

    // The dynamic property in which setAccessibleRole stores the role as an int, read back by
    // accessibleOf.
    constexpr char RoleProperty[] = "ui_accessibleRole";

    // A label that is a command: a button to the screen reader, named by its caption, which
    // its press action clicks.
    class CommandLabelAccessible final : public QAccessibleWidget {
    public:
        explicit CommandLabelAccessible(CommandLabel* label)
            : QAccessibleWidget(label, QAccessible::Button)
        {
            addControllingSignal(QStringLiteral("clicked()"));
        }

        QString text(QAccessible::Text which) const override
        {
            // With no accessible name set, the name falls back to the label's caption, so a label
            // captioned "Start" is announced as "Start".
            const auto* label = static_cast<const CommandLabel*>(widget());
            if (which == QAccessible::Name && label->accessibleName().isEmpty())
                return label->text();
            return QAccessibleWidget::text(which);
        }

        QStringList actionNames() const override
        {
            // The press action is listed first, ahead of the widget's own actions.
            return QStringList { pressAction() } + QAccessibleWidget::actionNames();
        }

        void doAction(const QString& action) override
        {
            auto* label = static_cast<CommandLabel*>(widget());
            // A press on a disabled label is passed to the base class and emits no click.
            if (action == pressAction() && label->isEnabled())
                emit label->clicked();
            else
                QAccessibleWidget::doAction(action);
        }
    };

    // The factory Qt consults. Returning nullptr leaves the object to Qt's own interfaces.
    QAccessibleInterface* accessibleOf(const QString& className, QObject* object)
    {
        if (!object || !object->isWidgetType())
            return nullptr;
        auto* widget = static_cast<QWidget*>(object);
        // Asked for each class of the object from the most derived: answered at the first.
        if (className != QLatin1String(object->metaObject()->className()))
            return nullptr;
        // A CommandLabel is checked before the role property, so it stays a button even if it was
        // given a role.
        if (auto* label = qobject_cast<CommandLabel*>(widget))
            return new CommandLabelAccessible(label);
        if (const QVariant role = widget->property(RoleProperty); role.isValid())
            return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
        return nullptr;
    }

} // namespace

void installAccessibility()
{
    // The static is initialised once, so the factory is installed a single time, however many
    // labels and setAccessibleRole calls invoke this.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    Q_UNUSED(installed)
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    // The factory is put in place here too, so the stored role is read even when no CommandLabel
    // was made.
    installAccessibility();
    widget->setProperty(RoleProperty, int(role));
}

} // namespace ui
