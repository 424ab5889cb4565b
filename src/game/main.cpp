/*
 * Starts the game and keeps it running: deployment settings, network transport, speaker and window
 * are set up in that order, then the game launches and the loop holds the thread until it returns.
 */
#include "game/AppParams.h"
#include "game/Brivio.h"
#include "game/art/Art.h"
#include "game/settings/Deployment.h"
#include "platform/display/Window.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/NetworkTransport.h"
#include "platform/runtime/Speaker.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScopeGuard>

#include <cstdio>

namespace {

void run()
{
    using namespace brivio;
    Deployment::apply(Deployment::fromEnvironment(), display::Window::largestScreenSize());
    runtime::HttpExchange::setTransport(std::make_shared<runtime::NetworkTransport>());
    // Made before the speaker and the window, so it clears the transport only after both are
    // destroyed.
    const auto disconnect = qScopeGuard([] { runtime::HttpExchange::setTransport(nullptr); });
    const runtime::Speaker speaker;

    display::Window window("Brivio");
    window.setIcon(QPixmap::fromImage(vec::toBitmap(*art::symbols().create("ApplicationIcon"), 0.5)));
    window.show();
    Brivio::launch();
    runtime::runLoop();
}

} // namespace

int main(int argc, char** argv)
{
    // Has to outlive everything in run(), since the pixmap for the icon needs a live application
    // object.
    const QGuiApplication application(argc, argv);
    try {
        run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brivio: %s\n", error.what());
        return 1;
    }
}
