#pragma once

#include "frmTintohm.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;

// A test class whose every test function starts with a freshly shown window.
class ShownWindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> form;

protected slots:
    void init();
    void cleanup();
};

// Finds a component of the window by its name; the test fails without it.
template <typename T = QWidget>
T* component(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<T*>(name);
    if (found == nullptr)
        qFatal("no component %s of the expected kind", qPrintable(name));
    return found;
}

// The window as drawn, in client coordinates.
QImage snapshot(QWidget& window);

// The text a label shows.
QString caption(const QWidget& window, const QString& label);

// The text last announced to screen readers from a window or dialog, found
// as they find it: a notification inside a status bar. Empty if none.
QString lastNotice(const QObject& window);

// Picks an entry of a drop-down list the way a user does: opens it with the
// mouse and clicks the entry.
void pickWithMouse(QComboBox& list, int position);
