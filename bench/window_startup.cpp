// Cromohm's window, started as the program starts it, reporting its first
// frame; then the cost of a selection's repaint against a full repaint.
#include "first_frame.h"
#include "frmTintohm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 median(std::vector<qint64> samples)
{
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

// Runs until every pending repaint of the window has been painted and flushed.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void measureRepaints(QWidget& window)
{
    constexpr int rounds = 400;
    auto* list = window.findChild<QComboBox*>(QStringLiteral("ComboBox3"));
    settle();
    std::vector<qint64> selection;
    std::vector<qint64> full;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        const Qt::Key key = i % 2 == 0 ? Qt::Key_Down : Qt::Key_Up;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        clock.start();
        QApplication::sendEvent(list, &press);
        settle();
        selection.push_back(clock.nsecsElapsed());

        clock.start();
        window.update();
        settle();
        full.push_back(clock.nsecsElapsed());
    }
    std::printf("selection_repaint %lld\nfull_repaint %lld\n", median(selection), median(full));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Cromohm 1.0"));
    TForm1 Form1;
    const bool repaints = argc > 1 && qstrcmp(argv[1], "--repaints") == 0;
    reportFirstFrame(Form1, repaints ? measureRepaints : nullptr);
    Form1.show();
    return QApplication::exec();
}
