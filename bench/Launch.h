#pragma once

#include <QStringList>

#include <chrono>

namespace bench {

/// The argument that makes this program open an empty GL window, draw one frame and quit.
inline constexpr const char* CHILD_WINDOW = "--empty-window";

/// Runs as the child: prints "shown PEAK_KIB" once the first frame is on the screen, and quits.
int showEmptyWindow(int argc, char** argv);

/// A program started afresh, up to the line in which it reports that it is ready.
struct Launched {
    std::chrono::duration<double> untilReady;
    QString line;
};

/// Throws when the program fails or ends without the line.
[[nodiscard]] Launched launch(const QString& program, const QStringList& arguments, const QString& readyLine);

/// This program as an empty GL window.
[[nodiscard]] Launched launchEmptyWindow();

/// The most memory that this process has held in RAM, in KiB.
[[nodiscard]] long peakResidentKib();

} // namespace bench
