#include "window_probe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

void ShownWindowTest::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void ShownWindowTest::cleanup() { form.reset(); }

QImage snapshot(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString caption(const QWidget& window, const QString& label) { return component<QLabel>(window, label)->text(); }

QString lastNotice(const QObject& window)
{
    for (QObject* object : window.findChildren<QObject*>()) {
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(object);
        if (notice != nullptr && notice->role() == QAccessible::Notification && notice->parent() != nullptr
            && notice->parent()->role() == QAccessible::StatusBar)
            return notice->text(QAccessible::Name);
    }
    return {};
}

void pickWithMouse(QComboBox& list, int position)
{
    QTest::mouseClick(&list, Qt::LeftButton);
    QAbstractItemView* view = list.view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        qFatal("the list did not drop down");
    const QModelIndex entry = view->model()->index(position, 0);
    view->scrollTo(entry); // the list shows eight entries at a time
    const QPoint centre = view->visualRect(entry).center();
    // The open list ignores a release that comes as fast as a double click until the pointer
    // has moved away from where the list was clicked, as a hand moving to the entry does.
    // Waiting out that interval instead would depend on the machine's load: the timer that
    // ends it may not have run yet when the wait is over.
    QMouseEvent move(QEvent::MouseMove, centre, view->viewport()->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(!view->window()->isVisible());
}
