/*
 * An event filter waits for the window's first paint event and posts a zero timer from it, so the
 * time is taken after that paint has been handled. The line is printed and flushed, the optional
 * callback runs on the window, and the application then quits.
 */
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, void (*afterwards)(QWidget&))
        : QObject(&window), window_(window), afterwards_(afterwards)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            // Set before the timer is posted, so a later paint cannot print a second line.
            seen_ = true;
            // The frame is complete once control is back in the event loop.
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void finish()
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first_frame %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // Runs after the flush, so whatever the callback does is not in the reported time.
        if (afterwards_ != nullptr)
            afterwards_(window_);
        QCoreApplication::quit();
    }

    QWidget& window_;
    void (*afterwards_)(QWidget&);
    bool seen_ = false;
};

} // namespace

void reportFirstFrame(QWidget& window, void (*afterwards)(QWidget& window))
{
    new FirstPaintWatcher(window, afterwards); // owned by the window
}
