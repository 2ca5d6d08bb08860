/*
 * Gathers a window's keyboard shortcuts and its context menu in one object that the window owns.
 * The constructor creates the actions and registers those with shortcuts on the window; copying,
 * searching and the photo actions are only exposed, so whoever holds this object connects them.
 * Right-clicks caught by the event filter and the keyboard shortcut both end in showMenu, which
 * keeps one menu for reuse.
 */
#include "window_commands.h"

#include "cromohm_version.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

WindowCommands::WindowCommands(QWidget& window)
    : QObject(&window),
      window_(window),
      copyValue_(new QAction(QStringLiteral("&Copiar valor"), this)),
      searchByValue_(new QAction(QStringLiteral("&Buscar colores por valor..."), this)),
      readPhoto_(new QAction(QStringLiteral("Leer una &foto..."), this)),
      pastePhoto_(new QAction(QStringLiteral("&Pegar una foto"), this)),
      about_(new QAction(QStringLiteral("&Acerca de Cromohm"), this))
{
    copyValue_->setShortcut(QKeySequence::Copy);
    searchByValue_->setShortcut(QKeySequence::Find);
    readPhoto_->setShortcut(QKeySequence::Open);
    pastePhoto_->setShortcut(QKeySequence::Paste);
    // Carries only the shortcut and appears in no menu, so no member keeps it; the parent frees
    // it.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::SHIFT | Qt::Key_F10);
    // Anywhere in the window; a title being renamed keeps Ctrl+C for its own text.
    for (QAction* action : {copyValue_, searchByValue_, readPhoto_, pastePhoto_, menuKey}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    connect(menuKey, &QAction::triggered, this, &WindowCommands::menuFromKeyboard);
    connect(about_, &QAction::triggered, this, [this] { showAbout(window_); });
}

void WindowCommands::showMenu(QPoint globalPosition)
{
    if (menu_ == nullptr) {
        menu_ = new QMenu(&window_);
        menu_->addActions({copyValue_, searchByValue_, readPhoto_});
        menu_->addSeparator();
        menu_->addAction(about_);
    }
    // popup returns at once, unlike exec, which lets menuFromKeyboard select an entry after this
    // call.
    menu_->popup(globalPosition);
}

void WindowCommands::openMenuFrom(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->installEventFilter(this);
}

bool WindowCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Returning true ends delivery, so the watched widget never sees the event.
    return true;
}

void WindowCommands::menuFromKeyboard()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        focus = &window_;
    // Shift+F10 in a title being renamed opens the editor's own menu.
    const QPoint centre = focus->rect().center();
    // The centre stands in for a mouse position: a 100 by 20 widget gives (49, 9), then mapped to
    // the screen. The event can live on the stack because sendEvent delivers it before returning.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
    if (qobject_cast<QLineEdit*>(focus) != nullptr) {
        QApplication::sendEvent(focus, &event);
    } else {
        showMenu(event.globalPos());
        // From the keyboard the first command is ready, and a screen reader reads it.
        menu_->setActiveAction(menu_->actions().constFirst());
    }
}

void showAbout(QWidget& parent)
{
    namespace about = cromohm::about;
    auto* box = new QMessageBox(
        QMessageBox::Information, QStringLiteral("Acerca de Cromohm"),
        QStringLiteral("<b>%1 %2</b><br>Lee el c\u00F3digo de colores de los resistores de "
                       "cuatro franjas.<br><br>%3<br>%4<br>Licencia %5.")
            .arg(QString::fromUtf8(about::name), QString::fromUtf8(about::version), QString::fromUtf8(about::publisher),
                 QString::fromUtf8(about::copyright).toHtmlEscaped(), QString::fromUtf8(about::licence)),
        QMessageBox::Ok, &parent);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIconPixmap(parent.windowIcon().pixmap(48, 48));
    box->open();
}
