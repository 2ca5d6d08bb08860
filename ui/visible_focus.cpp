#include "visible_focus.h"

#include <QApplication>
#include <QWidget>

namespace cromohm {

void keepFocusVisible(QWidget& window)
{
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    // Qt clears the flag on every focus change that does not come from a key.
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&window](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && now->window() == &window)
            window.setAttribute(Qt::WA_KeyboardFocusChange);
    });
}

} // namespace cromohm
