/*
 * Gives screen readers custom interfaces for the main window, its pictures and its band lists.
 * Once interfaceFor is installed, Qt asks it for an object's interface, and a null answer leaves
 * that object to Qt's usual handling. The window's interface keeps its components in reading order
 * and filters out hidden ones on every query, so its count, children and indexes follow the
 * current visibility. A band list's spoken name draws on the text that nameBandEntries stores with
 * the entries, so a list must be filled before that call.
 */
#include "accessibility.h"

#include "result_summary.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>

#include <array>

namespace cromohm {

namespace {

// The window's components in the order they read, left to right and top to
// bottom; the unit labels are left out, the values' names carry their units.
constexpr std::array readingOrder{
    "Label8",  "ComboBox1",    "ComboBox2",     "ComboBox3",     "ComboBox4", "Image1",
    "Label1",  "lblValorOhms", "lblValorKOhms", "lblValorMOhms", "Label2",    "lblValorTolerancia",
    "Label12", "Image2",       "Button1",       "Button2",       "ListView1", "ListView2",
    "Label11", "Label7",       "Label9",        "Label10",
};

class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window)
    {
        // The lookup happens once, at construction, so a component created later is not picked up.
        // A name without a widget is skipped and leaves no gap.
        for (const char* name : readingOrder) {
            if (auto* component = window->findChild<QWidget*>(QString::fromLatin1(name)))
                components_.append(component);
        }
    }

    int childCount() const override { return static_cast<int>(shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        // An index counts only the components shown at this moment: hiding one moves those after
        // it down by one.
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr ? static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // A hidden component, the catalogue list not chosen above all, is not there to read.
    QList<QWidget*> shown() const
    {
        QList<QWidget*> children;
        for (const QPointer<QWidget>& component : components_) {
            // The pointer reads null once its component is deleted. isHidden() concerns the
            // component itself, so a window not yet shown still lists its children.
            if (component && !component->isHidden())
                children.append(component);
        }
        return children;
    }

    QList<QPointer<QWidget>> components_;
};

// A band list: its band from its accessible name, then its colour. Qt's own
// interface for lists reports only the colour as the name on this platform.
class BandListInterface : public QAccessibleWidget {
public:
    explicit BandListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) { }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // The entry as it is read in the opened list, with what it means.
            return list()->currentIndex() < 0 ? list()->accessibleName()
                                              : list()->accessibleName() + QStringLiteral(", ")
                                                    + list()->currentData(Qt::AccessibleTextRole).toString();
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    // The drop-down part, whose entries a reader lists.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Both actions toggle: on an open list either one closes it.
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action); // the focus
        } else if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// Qt asks with the object's own class name first, then with its base classes' names in turn, so a
// class derived from QComboBox is answered when the name QComboBox comes up. The name thus belongs
// to the object's ancestry, which the cast to QComboBox below relies on.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TForm1"))
        return new WindowInterface(widget);
    if (className == QLatin1String("ImageWidget"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Only a combo box placed directly on the window is treated as a band list; one inside a
    // dialog or a container keeps Qt's own interface.
    if (className == QLatin1String("QComboBox") && widget->parentWidget() != nullptr
        && widget->parentWidget()->inherits("TForm1"))
        return new BandListInterface(static_cast<QComboBox*>(widget));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(interfaceFor); }

void nameBandEntries(QComboBox& list, Band band, std::string_view decimalSeparator)
{
    // The list position is also the position looked up in the band's table, so both must be in the
    // same order. The text is rebuilt from the visible entry, so a repeated call replaces it
    // rather than adding to it.
    for (int position = 0; position < list.count(); ++position) {
        if (const auto entry = lookUp(band, position)) {
            const std::string meaning = entryMeaning(band, entry->value, decimalSeparator);
            list.setItemData(position, list.itemText(position) + QStringLiteral(", ") + QString::fromStdString(meaning),
                             Qt::AccessibleTextRole);
        }
    }
}

} // namespace cromohm
