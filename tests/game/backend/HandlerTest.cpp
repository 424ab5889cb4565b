/*
 * Checks what becomes of a backend call under four kinds of request handler, for success, errors,
 * a lost connection and no answer. The fixture sends a call, the test answers or refuses it or
 * lets time pass, and the callbacks and the release are logged in the order they happen. A table
 * covers the combinations of result and handler; the tests after it follow longer courses such as
 * retries, time-outs, maintenance and signing out. Log entries add up within a test, so one that
 * sends several calls reads them together or empties the log between.
 */
#include "game/backend/Backend.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/request/BackgroundRequestHandler.h"
#include "game/request/BlockingRequestHandler.h"
#include "game/request/RequestManager.h"
#include "game/request/SilentRequestHandler.h"
#include "game/service/UserService.h"
#include "game/support/GameFixture.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

using testing::ElementsAre;

// The values index both the handler array in send and the expected strings of a row, so the three
// orders must agree.
enum Kind { Default, Silent, Blocking, Background };

class Handlers : public SignedInFixture {
protected:
    void send(Kind kind)
    {
        std::unique_ptr<IBackendRequestHandler> handlers[] = {
            std::make_unique<RequestHandler>(onSuccess(), onFailure()),
            std::make_unique<SilentRequestHandler>(onSuccess()),
            std::make_unique<BlockingRequestHandler>(onSuccess(), onFailure(), BlockingRequestHandler::DEFAULT_TIMEOUT),
            std::make_unique<BackgroundRequestHandler>(),
        };
        const auto request =
            std::make_shared<BackendRequest>(RemoteCall{"Service", "call", {}, "ann"}, std::move(handlers[kind]));
        request->setOnProcessed([this](BackendRequest::Release release) {
            outcomes << (release == BackendRequest::Release::Processed ? "released" : "postponed");
        });
        request->send();
    }

    /// The callbacks and the release in their order, then whatever else has come of the call.
    QString summary()
    {
        // Maintenance and signing out are reported only when the stored state and the screen flow
        // agree, so a half-finished change leaves the word out and the comparison fails.
        QStringList facts = outcomes;
        if (!prompt().isEmpty())
            facts << prompt();
        if (GameData::isInMaintenance() && flow() == "<MaintenanceScreenManager>")
            facts << "maintenance";
        if (!GameData::player && !Backend::user && flow() == "<LoginScreenManager>" && !isLoading())
            facts << "signed-out";
        if (backend.count() > 1)
            facts << "resent";
        return facts.join(' ');
    }
};

constexpr int SUCCESS = 0;
// Not a backend code: it tells the test to send no reply and let the time-outs run.
constexpr int NO_ANSWER = -1;

struct Row {
    int code;
    /// By Kind.
    std::array<const char*, 4> expected;
};

// Word order matters. For 42 the default handler releases the call before its failure callback
// runs ("released 42"), the blocking one after it ("42 released"). The silent handler is given no
// failure callback, so its column shows no code, and the background one postpones the call.
const Row outcomeTable[] = {
    {SUCCESS, {"success released", "success released", "success released", "released"}},
    {1002, {"REQUEST_NO_INTERNET", "resent", "1002 REQUEST_NO_INTERNET", "resent"}},
    {42, {"released 42 maintenance", "released maintenance", "42 released maintenance", "postponed maintenance"}},
    {2, {"released signed-out", "released", "2 released signed-out", "postponed signed-out"}},
    {102, {"released signed-out", "released", "102 released signed-out", "postponed signed-out"}},
    {10000, {"released 10000", "released", "10000 ERROR_GENERIC_MESSAGE", "resent"}},
    {703, {"released 703", "released", "703 released", "resent"}},
    // A charge the backend cannot cover is released at once, and the second call is the update that brings the
    // backend's balance.
    {5, {"released 5", "released", "5 the server's words", "released resent"}},
    {NO_ANSWER, {"REQUEST_TOO_LONG", "released", "", ""}},
};

class Outcome : public Handlers, public testing::WithParamInterface<std::tuple<int, Kind>> { };

TEST_P(Outcome, FollowsTheHandlersKind)
{
    const auto [row, kind] = GetParam();
    const int code = outcomeTable[row].code;
    send(kind);
    if (code == SUCCESS)
        backend.answer();
    else if (code == BackendError::NETWORK_ERROR)
        backend.dropConnection();
    else if (code != NO_ANSWER)
        backend.answer(make<BackendError>(code, amf::Value(), "the server's words"));
    // Without an answer, 61 s runs past the 30 s prompt; otherwise 5 s leaves time for a call to
    // be sent again.
    wait(code == NO_ANSWER ? 61'000 : 5000);
    EXPECT_EQ(summary(), outcomeTable[row].expected[kind]) << "code " << code;
}

// Nine rows by four kinds make 36 tests. A new row is picked up through the table's size, but a
// new kind has to be added here by hand.
INSTANTIATE_TEST_SUITE_P(Table, Outcome,
                         testing::Combine(testing::Range(0, int(std::size(outcomeTable))),
                                          testing::Values(Default, Silent, Blocking, Background)));

TEST_F(Handlers, RetryingSendsTheSameBodyAndHidesTheServersDetails)
{
    send(Default);
    backend.dropConnection();
    press("REQUEST_NO_INTERNET_BTN");
    EXPECT_EQ(sandbox.network->exchanges[1].request.body, sandbox.network->exchanges[0].request.body);
    // The caller gets a general message with the code, not the server's text.
    backend.answer(make<BackendError>(10001, amf::Value(), "stack trace"));
    EXPECT_EQ(lastError->message(), "Unknown error : 10001");
}

TEST_F(Handlers, TheUserMayWaitLongerAndTheAnswerClosesThePrompt)
{
    send(Default);
    wait(30'000);
    press("REQUEST_TOO_LONG_WAIT_BTN");
    // Choosing to wait starts another full 30 s, so the prompt is still absent after 29,999 ms.
    wait(29'999);
    EXPECT_EQ(prompt(), "");
    wait(1);
    EXPECT_EQ(prompt(), "REQUEST_TOO_LONG");
    backend.answer();
    EXPECT_EQ(summary(), "success released");
}

// The maintenance screen clears every pop-up away, the retry offer among them: the call that waited for its answer
// held the loading pop-up over every screen after.
TEST_F(Handlers, AnOfferTakenAwayUnansweredEndsItsCallAndTheWaitsItsCallbacksHold)
{
    for (const std::string offer : {"REQUEST_NO_INTERNET", "REQUEST_TOO_LONG"}) {
        // This local hides the fixture's wait function, hence the calls through this below.
        auto wait = LoadingDialog::wait();
        const auto request = std::make_shared<BackendRequest>(
            RemoteCall{"Service", "call", {}, "ann"},
            std::make_unique<RequestHandler>([wait](const amf::Value&) {}, [wait](const Ref<BackendError>&) {}));
        request->setOnProcessed([this](BackendRequest::Release) { outcomes << "released"; });
        request->send();
        // Drops the test's own hold, leaving the copies in the two callbacks. The loading pop-up
        // can then close only when the request lets go of its callbacks.
        wait = {};
        if (offer == "REQUEST_NO_INTERNET")
            backend.dropConnection();
        else
            this->wait(30'000);
        ASSERT_EQ(prompt().toStdString(), offer);
        ASSERT_TRUE(LoadingDialog::isShown());

        for (const auto& popUp : ui::PopUps::all())
            ui::PopUps::dismiss(popUp);
        this->wait(0);
        // The exchange also empties the log, so the check after the late answer sees new entries
        // alone.
        EXPECT_EQ(std::exchange(outcomes, {}), QStringList{"released"}) << offer;
        EXPECT_FALSE(LoadingDialog::isShown()) << offer;
        if (offer == "REQUEST_TOO_LONG")
            backend.answer();
        EXPECT_TRUE(outcomes.isEmpty()) << offer;
    }
}

TEST_F(Handlers, TheAnswerToACallGivenUpIsIgnored)
{
    send(Default);
    wait(30'000);
    press("STD_CANCEL");
    backend.answer();
    EXPECT_EQ(summary(), "released 1001");
}

TEST_F(Handlers, ASilentCallStillDeliversAfterItsTimeOut)
{
    send(Silent);
    wait(40'000);
    backend.answer();
    // The release comes first because the time-out frees the call before the answer arrives.
    EXPECT_EQ(summary(), "released success");
}

TEST_F(Handlers, MaintenanceIsEnteredOnce)
{
    const auto messages = listenTo(AppEvent::ENTER_MAINTENANCE);
    for (const Kind kind : {Default, Default, Blocking}) {
        send(kind);
        backend.refuse(42, "Back at noon");
    }
    // Three refusals raise one event, yet each call still gets its own failure.
    EXPECT_THAT(*messages, ElementsAre("Back at noon"));
    EXPECT_EQ(outcomes.count("42"), 3);
    EXPECT_EQ(prompt(), "ERROR_GENERIC_MESSAGE");
}

// A play screen hears the maintenance and gives its turn up, and the stores hear the sign-out and forget the player,
// whatever their order: the flows move only once every listener has heard, and a sign-out's own wait ends first.
TEST_F(Handlers, TheFlowsMoveOnceEveryListenerHasHeardTheMaintenanceOrTheSignOut)
{
    // Shared ownership keeps the list alive for as long as a listener holds it.
    const auto heard = std::make_shared<QStringList>();
    App::addEventListener(AppEvent::ENTER_MAINTENANCE,
                          [heard](const QString& message) { *heard << message + " in " + flow(); });
    App::addEventListener(AppEvent::LOGOUT, [heard] { *heard << "signed out in " + flow(); });
    send(Default);
    backend.refuse(42, "Back at noon");
    EXPECT_EQ(flow(), "<MaintenanceScreenManager>");

    GameData::exitMaintenance();
    GameData::logout([heard] { *heard << "settled in " + flow(); });
    // Completes the sign-out call. Both the listener and the sign-out's own callback still see the
    // maintenance flow, and the login flow follows after them. In the same way, the empty name
    // after "Back at noon in " shows that the maintenance flow had not started when its event was
    // heard.
    backend.answer();
    EXPECT_THAT(*heard,
                ElementsAre("Back at noon in ", "signed out in <MaintenanceScreenManager>",
                            "settled in <MaintenanceScreenManager>"));
    EXPECT_EQ(flow(), "<LoginScreenManager>");
}

TEST_F(Handlers, ASessionErrorWithNobodySignedInReachesTheCaller)
{
    // With a player signed in, codes 2 and 102 end the session, as the table shows. Here there is
    // no session to end, so a failed login has to report them.
    GameData::logout();
    for (const int code : {2, 102}) {
        UserService::login("ann", "pass", onSuccess(), onFailure());
        backend.refuse(code);
    }
    EXPECT_THAT(outcomes, ElementsAre("2", "102"));
}

} // namespace

} // namespace brivio
