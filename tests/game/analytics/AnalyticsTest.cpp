/*
 * Checks which messages the analytics code sends, in what order and under whose identity. Messages
 * go out one at a time, the next after the last is accepted, so a test reads them by answering:
 * lastMessage decodes the latest request, and drain notes it as who and what, accepts it and goes
 * on until no new one comes. Other tests build turn reports directly or drive the client itself.
 */
#include "game/analytics/Analytics.h"
#include "game/AppParams.h"
#include "game/analytics-client/Mixpanel.h"
#include "game/analytics-client/Util.h"
#include "game/analytics/MixpanelHandler.h"
#include "game/analytics/TurnReport.h"
#include "game/backend/Backend.h"
#include "game/data/GameData.h"
#include "game/settings/Deployment.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"
#include "platform/amf/Json.h"
#include "platform/kits/AttributionKit.h"

namespace brivio {

namespace {

using testing::ElementsAre;

class AnalyticsTest : public GameFixture {
protected:
    void start()
    {
        useDevice(runtime::DeviceKind::Android);
        useCachedLocale();
        Analytics::init();
        wait(0);
    }

    [[nodiscard]] amf::Value lastMessage() const
    {
        // The message is the second variable of the address, as JSON in base64, so this depends on
        // the order of the variables.
        const auto variables = runtime::decodeVariables(sandbox.network->exchanges.back().request.url.section('?', 1));
        return amf::parseJson(QByteArray::fromBase64(variables.at(1).second.toLatin1())).value();
    }

    /// Accepts the messages as they come, and gives each as "who: what".
    QStringList drain()
    {
        QStringList messages;
        // An accepted message lets the next one go, which raises the count and keeps the loop
        // going. Requests repeated after a refusal are counted in one step, so a resent message is
        // noted once.
        while (accepted_ < backend.count()) {
            accepted_ = backend.count();
            messages << describe(lastMessage());
            backend.respond({.status = 200, .body = "1"});
        }
        return messages;
    }

    LogRecorder log;

private:
    static QString describe(const amf::Value& message)
    {
        const bool isEvent = !message["event"].isNull();
        const QString who = (isEvent ? message["properties"]["distinct_id"] : message["$distinct_id"]).toString();
        const QString what = isEvent ? message["event"].toString()
                                     : (message["$add"].isNull() ? "set" : "add " + amf::toJson(message["$add"]));
        // An id of 36 characters, the length of a written UUID, counts as anonymous, so a test
        // need not know it; ann, with 3, is shown as is.
        return (who.size() == 36 ? "anonymous" : who) + ": " + what;
    }

    int accepted_ = 0;
};

TEST_F(AnalyticsTest, EachOperationGoesOutInTurnUnderTheIdentityOfItsMoment)
{
    kits::AttributionKit::instance().setConversionData(R"({"media_source": "Radio"})");
    start();
    const amf::Value properties = lastMessage()["properties"];
    EXPECT_EQ(properties["Media source"], amf::Value("Radio"));
    EXPECT_TRUE(properties["Campaign"].isNull());
    EXPECT_EQ(properties["Cluster"], amf::Value("FR"));

    Backend::user = ann;
    // Nothing has been accepted yet, so these messages wait while ann comes and goes; each must
    // still carry the identity it was made under.
    GameData::login(ann, "ann@example.com", true);
    GameData::spendCoins(7);
    GameData::logout();
    Analytics::sawRankings();
    // None of these is an acceptance, not even a 1 with status 502; the next attempt follows after
    // a wait of between 1.9 and 2.1 seconds.
    for (const runtime::HttpResponse& refusal :
         {runtime::HttpResponse{}, {200, "0"}, {200, ""}, {200, R"({"error": "no"})"}, {502, "1"}}) {
        const int sent = backend.count();
        backend.respond(refusal);
        animate(1.9);
        EXPECT_EQ(backend.count(), sent);
        animate(0.2);
    }
    EXPECT_THAT(drain(),
                ElementsAre("anonymous: App launched", "anonymous: Account created", "anonymous: $create_alias",
                            "ann: set", "ann: set", R"(ann: add {"Coins spent":7})", "ann: Logout",
                            "anonymous: Ranking viewed"));
    for (const QString& secret : {Deployment::current().analyticsProjectToken(), QString("10ca"), QString("02:00:00")})
        EXPECT_FALSE(log.text().contains(secret)) << secret.toStdString();
}

TEST_F(AnalyticsTest, AReferrersIdentityIsNeverStored)
{
    start();
    signIn(ann);
    drain();
    Analytics::incrementReferralsOf({"bob", "cat"});
    const QString store = "mixpanel/mp_" + Deployment::current().analyticsProjectToken();
    // The referral messages go out as bob and cat, but the stored identity stays ann, so the next
    // event is sent as ann.
    EXPECT_EQ(runtime::LocalStore::load(store).get("distinct_id"), amf::Value("ann"));
    Analytics::nudged();
    EXPECT_THAT(drain(), ElementsAre(R"(bob: add {"Referrals":1})", R"(cat: add {"Referrals":1})", "ann: Nudged"));
}

TEST_F(AnalyticsTest, OnlyWhatIsNewIsSent)
{
    kits::AttributionKit::instance().setConversionData(std::nullopt);
    start();
    EXPECT_EQ(lastMessage()["properties"]["Media source"], amf::Value("Organic"));
    signIn(ann);
    drain();
    // Nothing has changed since the messages were drained, so this sends nothing. Of the three
    // clicks below one is sent: the first tab sends nothing, and the repeated one is not sent
    // twice.
    Analytics::syncUserProperties();
    for (const char* tab : {"HomeScreen.Tab.HeadsUp", "HomeScreen.Tab.Tournaments", "HomeScreen.Tab.Tournaments"})
        Analytics::clickedGameModeSubBtn(tab);
    Analytics::linkedToFB();
    EXPECT_THAT(drain(), ElementsAre("ann: Tournaments button clicked", "ann: Facebook linked", "ann: set"));
    EXPECT_EQ(amf::toJson(lastMessage()["$set"]), R"({"Type":"Facebook"})") << "No profile is loaded";
}

TEST_F(AnalyticsTest, NothingLeavesWhenThePresetHasThemOff)
{
    AppParams::choosePreset("PRESET_LOCAL");
    start();
    signIn(ann);
    Analytics::sawRankings();
    EXPECT_EQ(backend.count(), 0);
}

TEST_F(AnalyticsTest, ATurnIsReportedWithItsRankAndTime)
{
    signIn(ann);
    // Times are given in milliseconds and reported in seconds, 5500 as 5.5. A turn that timed out
    // gives 60 in the sent heads-up but null in the picked challenge.
    const auto played = [](const Ref<Game>& game, const std::vector<int>& times) { return play(*game, times), game; };
    const std::pair<Ref<Game>, const char*> cases[] = {
        {played(aHeadsUp("h", {ann, bob}), {5500}), "Versus Sent null 5.5 Random"},
        {played(aHeadsUp("h", {ann, bob}), {TIMED_OUT}), "Versus Sent Time out 60 null"},
        {played(aHeadsUp("h", {bob, ann}), {5000, 4000}), "Versus Picked 1 4 null"},
        {played(aChallenge("c", {bob, ann}), {5000, TIMED_OUT}), "Challenge Picked 2 null null"},
        {played(aTournament({ann, bob}, step(0, 1, 1)), {4000, 5000}), "Tournament null 1 4 null"},
    };
    // One variable serves all cases: the first heads-up that ann sends reports Random, the next
    // one null.
    QString searchMethod = "Random";
    for (const auto& [game, expected] : cases) {
        amf::Map sent = TurnReport(game->getTurn(ann), searchMethod).properties;
        EXPECT_EQ(joined(amf::Array{sent["Game"], sent["Turn"], sent["Rank"], sent["Time"], sent["Type"]}, " "),
                  expected);
    }
}

TEST_F(AnalyticsTest, TheClientMergesTruncatesAndTakesOverTheOlderStore)
{
    // The older store must be filled before the client is made, which takes it over and leaves it
    // empty. Of its two versions the 2 under events wins, and the empty one given to track does
    // not replace it.
    runtime::LocalStore::open("mixpanel").data()["t"] =
        amf::Map{{"all", amf::Map{{"distinct_id", "old"}, {"Version", "1"}}}, {"events", amf::Map{{"Version", "2"}}}};
    mixpanel::Mixpanel client({"http://analytics.test/", "t"});
    client.track("Event", {{"Version", ""}, {"Deep", amf::Array{amf::Map{{"Text", QString(300, 'x')}}}}});
    const amf::Value properties = lastMessage()["properties"];
    EXPECT_EQ(properties["distinct_id"], amf::Value("old"));
    EXPECT_EQ(properties["Version"], amf::Value("2"));
    EXPECT_EQ(properties["Deep"].asList().at(0)["Text"].asText().size(), 255);
    EXPECT_TRUE(runtime::LocalStore::load("mixpanel").data().empty());

    // 57 bytes fill a line of 76 characters, which ends with a line break. 115 bytes are two such
    // lines and one byte over, AA==, with no break after it.
    EXPECT_EQ(mixpanel::base64Encode(QByteArray(57, '\0')), QString(76, 'A') + '\n');
    EXPECT_EQ(mixpanel::base64Encode(QByteArray(115, '\0')), (QString(76, 'A') + '\n').repeated(2) + "AA==");
}

} // namespace

} // namespace brivio
