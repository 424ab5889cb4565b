#include "support/Sandbox.h"

#include "platform/runtime/Device.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/UrlOpener.h"

namespace test {

namespace {

int expectedErrors = 0;

bool& casesRunAlone()
{
    static bool isAlone = false;
    return isAlone;
}

} // namespace

void ScriptedTransport::send(const runtime::HttpRequest& request, runtime::HttpCallback done)
{
    exchanges.push_back({request, std::move(done)});
}

Sandbox::Sandbox()
{
    runtime::ManualClock::start(launchDate);
    runtime::Random::seed(1);
    runtime::Device::current().languages = {"en-GB"};
    runtime::Storage::setFolder(folder.filePath("device"));
    runtime::HttpExchange::setTransport(network);
    runtime::UrlOpener::setHandler([this](const QUrl& url) {
        openedUrls << url.toString(QUrl::FullyEncoded);
        return true;
    });
}

void Sandbox::advance(runtime::Millis duration)
{
    runtime::ManualClock::advance(duration);
}

void useHeadlessPlatform()
{
    static constexpr std::pair<const char*, const char*> settings[] = {
        {"QT_QPA_PLATFORM", "eglfs"},
        {"EGL_PLATFORM", "surfaceless"},
        {"QT_QPA_EGLFS_INTEGRATION", "none"},
        {"QT_QPA_EGLFS_FB", "/dev/null"},
        {"QT_QPA_EGLFS_DISABLE_INPUT", "1"},
        {"QT_QPA_EGLFS_HIDECURSOR", "1"},
        {"QT_QPA_EGLFS_WIDTH", "640"},
        {"QT_QPA_EGLFS_HEIGHT", "960"},
        {"QT_QPA_EGLFS_DEPTH", "32"},
        {"QT_QPA_EGLFS_PHYSICAL_WIDTH", "169"},
        {"QT_QPA_EGLFS_PHYSICAL_HEIGHT", "254"},
        {"QT_QPA_ENABLE_TERMINAL_KEYBOARD", "1"},
        {"QT_QPA_NO_SIGNAL_HANDLER", "1"},
        {"QT_QPA_EGLFS_REFRESH_RATE", "60"},
    };
    for (const auto& [name, value] : settings)
        qputenv(name, value);
}

bool runEachCaseInItsOwnProcess()
{
    return casesRunAlone() = true;
}

bool runsEachCaseInItsOwnProcess()
{
    return casesRunAlone();
}

void expectUncaughtErrors(int count)
{
    expectedErrors += count;
}

int expectedUncaughtErrors()
{
    return expectedErrors;
}

} // namespace test

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded until the leak check, which would otherwise report what the driver's statics held.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

// GCC 12's leak check guesses where the thread-local storage of a loaded library lies, and crashes when it is wrong.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Fontconfig keeps the patterns of a fallback font, such as the emoji one, in caches that it never frees.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif
