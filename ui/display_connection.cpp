#include "display_connection.h"

#include <QList>

#include <cstdio>
#include <cstdlib>

namespace cromohm {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's categories are names with static storage
    QString text;
};

QtMessageHandler qtHandler = nullptr;
QList<HeldMessage> heldMessages;

// While Qt connects, its messages are held: when it cannot connect, only our
// line is printed; when it can, they go on to Qt's handler as they would have.
void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("cromohm: se necesita una pantalla gráfica y no se pudo conectar con ninguna "
                   "(revise DISPLAY o WAYLAND_DISPLAY)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int& argc, char* argv[])
{
    qtHandler = qInstallMessageHandler(holdOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : std::as_const(heldMessages))
        qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    heldMessages.clear();
    return application;
}

} // namespace cromohm
