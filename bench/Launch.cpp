#include "Launch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QProcess>

#include <sys/resource.h>

#include <cstdio>
#include <stdexcept>

namespace bench {

long peakResidentKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int showEmptyWindow(int argc, char** argv)
{
    // Without a display the platform offers no window surface: the window is a framebuffer of its size, as the game's
    // is when it runs headless.
    const QGuiApplication application(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return 1;
    QOpenGLFramebufferObject window(640, 960);
    if (!window.bind())
        return 1;
    QOpenGLFunctions& gl = *context.functions();
    gl.glViewport(0, 0, window.width(), window.height());
    gl.glClearColor(0, 0, 0, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    gl.glFinish();
    std::printf("shown %ld\n", peakResidentKib());
    std::fflush(stdout);
    return 0;
}

Launched launch(const QString& program, const QStringList& arguments, const QString& readyLine)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = std::chrono::steady_clock::now();
    process.start(program, arguments);
    QString line;
    while (!line.startsWith(readyLine)) {
        if (!process.canReadLine() && !process.waitForReadyRead(-1))
            throw std::runtime_error(program.toStdString() + " ended before it was ready");
        if (process.canReadLine())
            line = QString::fromUtf8(process.readLine()).trimmed();
    }
    const std::chrono::duration<double> untilReady = std::chrono::steady_clock::now() - start;
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {untilReady, line};
}

Launched launchEmptyWindow()
{
    return launch(QCoreApplication::applicationFilePath(), {CHILD_WINDOW}, "shown");
}

} // namespace bench
