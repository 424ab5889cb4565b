/*
 * Lets tests move the animation clock, settle the locale, read the log and play the native side.
 * animate(), useCachedLocale() and report() advance the sandbox at their end, so that what they
 * set off is delivered before they return.
 */
#include "game/support/Outside.h"

#include "game/cache/Cache.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Locale.h"
#include "platform/display/Animator.h"
#include "support/Sandbox.h"

namespace brivio {

void animate(double seconds)
{
    display::Animator::global().advanceTime(seconds);
    test::Sandbox::advance();
}

void useCachedLocale()
{
    Cache::locale.put(make<Locale>("FR", "fr"));
    Cache::country.put("BE");
    LocaleManager::init([] {}, [] {});
    test::Sandbox::advance();
}

LogRecorder::LogRecorder()
{
    struct Target : runtime::LogTarget {
        void log(const runtime::LogEntry& entry) override { *text += entry.message + '\n'; }

        std::shared_ptr<QString> text;
    };
    const auto target = std::make_shared<Target>();
    // Recorder and target share one string, so the target can go on writing after the recorder is
    // gone.
    target->text = text_;
    runtime::Logger::addTarget(target, runtime::LogLevel::Debug);
}

std::vector<std::shared_ptr<FakeExtension>>& FakeExtension::install()
{
    // Static, as the factory goes on adding to it after install() has returned.
    static std::vector<std::shared_ptr<FakeExtension>> contexts;
    setFactory([](const QString&, const QString&) { return contexts.emplace_back(std::make_shared<FakeExtension>()); });
    return contexts;
}

amf::Value FakeExtension::call(const QString& function, const amf::Array& arguments)
{
    calls << function;
    lastArguments[function] = arguments;
    // A function without a prepared result gets a default value.
    return results.value(function);
}

void FakeExtension::report(const QString& code, const QString& level)
{
    dispatchStatus(code, level);
    test::Sandbox::advance();
}

} // namespace brivio
