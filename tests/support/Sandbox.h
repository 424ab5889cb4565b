#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Http.h"

#include <QTemporaryDir>

namespace test {

/// A transport that keeps each request until the test answers it.
class ScriptedTransport : public runtime::HttpTransport {
public:
    struct Exchange {
        runtime::HttpRequest request;
        runtime::HttpCallback answer;
    };

    void send(const runtime::HttpRequest& request, runtime::HttpCallback done) override;

    std::vector<Exchange> exchanges;
};

/// A runtime for one test: a manual clock, fixed randomness, an English desktop, empty storage and no network.
class Sandbox {
public:
    /// Wednesday 6 March 2024, noon UTC.
    static constexpr runtime::Date launchDate{runtime::Millis(1'709'726'400'000)};

    Sandbox();

    /// Lets time pass. Without a duration, runs what is due now: posted callbacks and answers.
    static void advance(runtime::Millis duration = {});

    QTemporaryDir folder;
    std::shared_ptr<ScriptedTransport> network = std::make_shared<ScriptedTransport>();
    QStringList openedUrls;
};

/// Chooses the Qt platform that gives OpenGL without a display. Call it before making the Qt application.
void useHeadlessPlatform();

/// For a program whose cases share class-level state that nothing resets, such as the whole game's: when several cases
/// are chosen, each runs in a process of its own, as CTest runs them. Call it before main.
bool runEachCaseInItsOwnProcess();
[[nodiscard]] bool runsEachCaseInItsOwnProcess();

/// Lets that many more errors escape a callback without failing the test.
void expectUncaughtErrors(int count);
[[nodiscard]] int expectedUncaughtErrors();

} // namespace test
