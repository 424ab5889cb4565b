#pragma once

#include "game/App.h"
#include "game/data/GameData.h"
#include "game/support/Samples.h"
#include "game/support/ScriptedBackend.h"
#include "platform/runtime/Device.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace brivio {

/// The game without its screens: a sandbox, a scripted backend and the sample configuration. Nobody is signed in.
class GameFixture : public testing::Test {
protected:
    GameFixture();

    static void configure(const QString& key, const amf::Value& value);
    static void useDevice(runtime::DeviceKind kind);
    /// As a successful sign-in does.
    static Ref<Player> signIn(const Ref<Player>& player);
    static void wait(qint64 milliseconds) { test::Sandbox::advance(Millis(milliseconds)); }
    /// Runs in a process of its own on the same storage, which then dies. Call it before the test touches the cache.
    static void inEarlierLaunch(const Callback& launch);
    /// What a call throws; empty when it returns.
    [[nodiscard]] static QString errorOf(const Callback& call);

    // All that these tests know of the user interface. No texts are loaded, so a text is its key.
    /// The message of the alert on top; empty when there is none.
    [[nodiscard]] static QString prompt();
    static void press(const QString& label);
    [[nodiscard]] static bool isLoading();
    /// Such as "<HomeScreenManager>".
    [[nodiscard]] static QString flow();

    /// Callbacks that note their calls in `outcomes`: "success", or the error's code.
    [[nodiscard]] auto onSuccess()
    {
        return [this](const auto&...) { outcomes << "success"; };
    }
    [[nodiscard]] FailureCallback onFailure();

    /// Collects the data of the events from now on.
    template<class Data>
    [[nodiscard]] auto listenTo(runtime::EventType<Data> type)
    {
        const auto heard = std::make_shared<std::vector<std::conditional_t<std::is_void_v<Data>, bool, Data>>>();
        App::addEventListener(type, [heard](const auto&... data) { heard->emplace_back(data...); });
        return heard;
    }

    test::Sandbox sandbox;
    ScriptedBackend backend{sandbox.network};
    QStringList outcomes;
    Ref<BackendError> lastError;
    const Ref<Player> ann = aPlayer("ann");
    const Ref<Player> bob = aPlayer("bob");
};

/// The same with Ann signed in.
class SignedInFixture : public GameFixture {
protected:
    SignedInFixture() { signIn(ann); }
};

} // namespace brivio
