/*
 * Times how long a child process takes to get ready and how much memory it has used by then, and
 * supplies one such child, the empty window. The launcher counts the child's output lines, reads
 * its peak memory and only then closes its input. A child that reads its input to the end, as the
 * window does, is therefore still alive when it is measured.
 */
#include "Launch.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QProcess>

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

/// VmHWM, the high-water mark of the resident set.
double peakMibOf(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives the value in kB: "VmHWM:   204800 kB" becomes 204800 / 1024 = 200 MiB.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

} // namespace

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
    // Waits until the frame is really drawn, so that the time up to "shown" includes it.
    gl.glFinish();
    std::printf("shown\n");
    // Output to a pipe is buffered: without the flush the parent would wait for the line while
    // this process waits for its input to end.
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) { }
    return 0;
}

Launched launch(const Child& child)
{
    QProcess process;
    process.setProcessEnvironment(child.environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = std::chrono::steady_clock::now();
    process.start(child.program, child.arguments);
    process.write(child.input);
    Launched launched;
    while (launched.lines.size() < child.readyLines) {
        // Lines that are already buffered are taken first, since waiting for new data could then
        // block. The wait has no time limit and fails once the child has ended.
        if (!process.canReadLine() && !process.waitForReadyRead(-1))
            throw std::runtime_error(child.program.toStdString() + " ended before it was ready");
        while (process.canReadLine() && launched.lines.size() < child.readyLines)
            launched.lines << QString::fromUtf8(process.readLine()).trimmed();
    }
    launched.untilReady = std::chrono::steady_clock::now() - start;
    // Must come before the input closes: the entry under /proc goes away with the process.
    launched.peakMib = peakMibOf(process.processId());
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return launched;
}

Launched launchEmptyWindow()
{
    return launch({.program = QCoreApplication::applicationFilePath(), .arguments = {CHILD_WINDOW}});
}

} // namespace bench
