#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>

namespace bench {

/// The argument that makes this program open an empty GL window, draw one frame, say "shown" and wait for the end
/// of its input.
inline constexpr const char* CHILD_WINDOW = "--empty-window";

int showEmptyWindow(int argc, char** argv);

/// A program to start afresh, which is ready once it has printed so many lines.
struct Child {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QByteArray input;
    int readyLines = 1;
};

struct Launched {
    std::chrono::duration<double> untilReady;
    /// The most memory that it had held in RAM by then.
    double peakMib = 0;
    QStringList lines;
};

/// Throws when the program ends before it is ready.
[[nodiscard]] Launched launch(const Child& child);

/// This program as an empty GL window.
[[nodiscard]] Launched launchEmptyWindow();

} // namespace bench
