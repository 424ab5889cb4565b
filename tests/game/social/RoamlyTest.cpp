/*
 * Exercises the Roamly wrapper against a fake native extension, from its initialisation through
 * asynchronous calls to the addresses the app is opened with. A call's two callbacks both write
 * into outcomes, so a test can compare plain text whichever way the call ended.
 */
#include "game/roamly/Roamly.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"
#include "platform/runtime/Lifecycle.h"

namespace brivio {

namespace {

using testing::ElementsAre;

class RoamlyTest : public GameFixture {
protected:
    void start(runtime::DeviceKind kind)
    {
        useDevice(kind);
        // The log is routed before init() so that whatever is written during initialisation is
        // recorded too.
        Roamly::log.sendTo("Roamly");
        Roamly::init("secret-key");
    }

    void getAcquaintances()
    {
        Roamly::getAcquaintances([this](const RoamlyUsers& users) { outcomes << joined(users); },
                                 [this](const RoamlyError& error) { outcomes << error.toString(); });
    }

    std::vector<std::shared_ptr<FakeExtension>>& native = FakeExtension::install();
    LogRecorder log;
};

TEST_F(RoamlyTest, StaysInertOnADesktop)
{
    EXPECT_EQ(errorOf([] { (void)Roamly::isCompatible(); }), "Roamly is not initialized!");
    start(runtime::DeviceKind::Desktop);
    getAcquaintances();
    EXPECT_FALSE(Roamly::isCompatible());
    EXPECT_TRUE(native.empty());
    EXPECT_EQ(errorOf([] { Roamly::init("again"); }), "Roamly extension already initialized");
}

TEST_F(RoamlyTest, ACallTakesOneAnswerOfItsOwnOperation)
{
    start(runtime::DeviceKind::Android);
    // Each row holds the ending of the event, its payload and the expected outcome. An age of 31.7
    // is cut to 31, an unfamiliar status is kept as it is, an unreadable payload becomes
    // UNKNOWN_ERROR, and a success that carries no list ends in the failure callback.
    const char* cases[][3] = {
        {"Success", R"([{"id": "a", "age": 31.7}])", "<RoamlyUser[a, name:, nickname:, age:31, distance:, photoURL:]>"},
        {"Failure", R"({"status": "RMSErrorNetwork", "message": "down"})", "<RoamlyError[ERROR_NETWORK|down]>"},
        {"Failure", R"({"status": "Odd"})", "<RoamlyError[Odd]>"},
        {"Failure", "{", "<RoamlyError[UNKNOWN_ERROR]>"},
        {"Success", "{}", "<RoamlyError[UNKNOWN_ERROR|The answer is not a list of users.]>"},
    };
    for (const auto& [end, level, outcome] : cases) {
        getAcquaintances();
        // An answer to another operation comes first and must be ignored; the second success below
        // arrives when the call is already settled. Just one outcome may remain per row.
        native[0]->report("GetAvailableUsers.Success", "[]");
        native[0]->report(QString("GetAcquaintances.") + end, level);
        native[0]->report("GetAcquaintances.Success", "[]");
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
    }
}

TEST_F(RoamlyTest, ForwardsAddressesOnIosAndNeverLogsTheKey)
{
    start(runtime::DeviceKind::Ios);
    Roamly::setUser("ann", "Ann");
    // The key does travel to the native side as the first argument, yet it must not show up in the
    // log.
    EXPECT_THAT(native[0]->lastArguments["roamly_setUser"], ElementsAre("secret-key", "ann", "Ann", nullptr, false));
    for (const QStringList& arguments : {QStringList{"one://"}, {"two://", "app"}})
        runtime::Lifecycle::events().dispatchEventWith(runtime::Lifecycle::INVOKE, arguments);
    EXPECT_THAT(native[0]->calls, ElementsAre("roamly_setUser", "roamly_handleOpenUrl"));
    EXPECT_FALSE(log.text().contains("secret-key"));
}

} // namespace

} // namespace brivio
