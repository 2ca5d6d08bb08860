#include "announcer.h"

#include <QAccessibleObject>
#include <QCoreApplication>

namespace {

// The status bar, which only screen readers see. It stands beside the
// windows, not in one: a reader introduces a notice inside a dialog with the
// dialog's name and every label in it.
class StatusBarInterface : public QAccessibleObject {
public:
    StatusBarInterface(QObject* bar, QObject& notice) : QAccessibleObject(bar), notice_(notice) { }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(&notice_) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == &notice_ ? 0 : -1;
    }
    QString text(QAccessible::Text /*t*/) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

private:
    QObject& notice_;
};

// The notice: its name is the text last announced.
class NoticeInterface : public QAccessibleObject {
public:
    NoticeInterface(QObject* notice, const QString& text) : QAccessibleObject(notice), text_(text) { }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    const QString& text_;
};

} // namespace

Announcer::Announcer(QObject* parent) : QObject(parent) { }

void Announcer::announce(const QString& text)
{
    if (notice_ == nullptr) {
        auto* bar = new QObject(this);
        notice_ = new QObject(bar);
        // The cache owns the interfaces and drops them with their objects.
        QAccessible::registerAccessibleInterface(new StatusBarInterface(bar, *notice_));
        QAccessible::registerAccessibleInterface(new NoticeInterface(notice_, text_));
    }
    text_ = text;
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
