#pragma once

#include <QObject>
#include <QPoint>

#include <initializer_list>

class QAction;
class QMenu;
class QWidget;

// The window's commands beyond the design, reached through keys and a
// context menu: copying the value (Ctrl+C), the value search (Ctrl+F),
// reading a photo (Ctrl+O, or Ctrl+V for one copied) and the program's credits. The menu opens on a right-click, on the
// menu key and on Shift+F10.
class WindowCommands : public QObject {
    Q_OBJECT

public:
    explicit WindowCommands(QWidget& window);

    QAction* copyValue() const { return copyValue_; }
    QAction* searchByValue() const { return searchByValue_; }
    QAction* readPhoto() const { return readPhoto_; }
    QAction* pastePhoto() const { return pastePhoto_; }
    QAction* about() const { return about_; }

    // Opens the context menu at a point of the screen.
    void showMenu(QPoint globalPosition);

    // Widgets that take context menu events without a menu of their own (the
    // drop-down lists) open the window's menu instead.
    void openMenuFrom(std::initializer_list<QWidget*> widgets);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void menuFromKeyboard();

    QWidget& window_;
    QAction* copyValue_;
    QAction* searchByValue_;
    QAction* readPhoto_;
    QAction* pastePhoto_;
    QAction* about_;
    QMenu* menu_ = nullptr; // built when first opened
};

// The program's name, version, publisher, copyright and licence.
void showAbout(QWidget& parent);
