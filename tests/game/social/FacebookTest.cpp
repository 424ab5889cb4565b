/*
 * Drives the Facebook layer through a scripted SocialKit, which plays the sign-in and sharing
 * dialogs, and a backend that answers Graph calls. A query adds the session's token to its path,
 * and then the answer decides whether it succeeds, is sent again, renews the token or fails with a
 * code. Dialog outcomes have to be scripted before the step that opens the dialog. The failure
 * callback writes the code to outcomes, or null when there is no error to show.
 */
#include "game/social/Facebook.h"
#include "game/cache/Cache.h"
#include "game/controls/social/FacebookLikeAlert.h"
#include "game/data/GameData.h"
#include "game/event/AppEvent.h"
#include "game/social/FacebookQuery.h"
#include "game/social/Social.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"
#include "platform/kits/SocialKit.h"

#include <QUrl>

namespace brivio {

namespace {

using kits::SocialKit;
using testing::ElementsAre;
using Status = SocialKit::Status;

/// A session whose Graph calls the test answers.
class FacebookTest : public GameFixture {
protected:
    FacebookTest()
    {
        Social::init();
        kit.setSession("secret-token", 0);
    }

    void query(bool publishes = false)
    {
        Facebook::graphQuery({"me", GraphMethod::GET, {}, publishes}, onSuccess(), onFailure());
    }
    void answer(const QByteArray& json) const { backend.respond({.status = 200, .body = json}); }
    // Graph errors arrive here with status 200 and are told only by the body. The message repeats
    // the token, which gives the later check of the log something to find.
    void refuse(int code) const
    {
        answer(R"({"error": {"message": "secret-token is bad", "code": )" + QByteArray::number(code) + "}}");
    }
    [[nodiscard]] QString lastPath() const
    {
        return sandbox.network->exchanges.back().request.url.section("/graph/", 1);
    }

    // Loads and answers in one step, so the profile is in place when this returns.
    void loadProfile(const QByteArray& json)
    {
        Facebook::loadProfile({}, {});
        answer(json);
    }

    SocialKit& kit = SocialKit::instance();
    LogRecorder log;
};

TEST_F(FacebookTest, AnAnswerEndsAQueryOnce)
{
    // Valid JSON is not enough: null and an error without a code both end in 251, just as a web
    // page does. An error nested under body is recognised too.
    const std::pair<const char*, const char*> cases[] = {
        {"true", "success"},
        {R"({"id": "1"})", "success"},
        {"<html>", "251"},
        {"null", "251"},
        {R"({"error": {}})", "251"},
        {R"({"body": {"error": {"code": 250}}})", "null"},
        {R"({"error": {"code": 100}, "body": {"error": {"code": 1}}})", "251"},
    };
    for (const auto& [json, outcome] : cases) {
        query();
        answer(json);
        // The extra answer and ten more seconds show that a finished query neither reports again
        // nor sends another request.
        answer("true");
        animate(10);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome)) << json;
    }
    EXPECT_EQ(backend.count(), std::ssize(cases));
}

TEST_F(FacebookTest, AQueryOutlastsOutagesSlowAnswersAndThrottling)
{
    // The path already has a question mark, so the parameters are joined with an ampersand. The
    // caller's own access_token is dropped in favour of the session's, and the space is encoded.
    Facebook::graphQuery({"/me?a=1", GraphMethod::DELETE, {{"access_token", "forged"}, {"b", "x y"}}}, onSuccess(),
                         onFailure());
    EXPECT_EQ(lastPath(), "/me?a=1&b=x%20y&access_token=secret-token");
    // Brackets the retry: nothing is sent 0.01 seconds before the given time, and exactly one
    // request has gone out 0.01 seconds after it.
    const auto expectRetryAfter = [&](double seconds) {
        const int sent = backend.count();
        animate(seconds - 0.01);
        EXPECT_EQ(backend.count(), sent);
        animate(0.02);
        EXPECT_EQ(backend.count(), sent + 1);
    };
    backend.dropConnection();
    expectRetryAfter(1);
    refuse(17);
    expectRetryAfter(0.5);
    // Three seconds without an answer make the query send its fourth request. The 2 below then
    // answers the third one, at index 2, which has been given up by now.
    animate(3);
    backend.respond({.status = 200, .body = "true"}, 2);
    EXPECT_THAT(outcomes, ElementsAre()) << "A late answer is never used";
    answer("true");
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_FALSE(log.text().contains("secret-token"));
}

TEST_F(FacebookTest, ARefusedTokenIsRenewedButNotForEver)
{
    query();
    for (int attempt = 1; attempt <= FacebookQuery::MAX_NEW_TOKENS; ++attempt) {
        // Scripted before the refusal, because refusing the token opens the renewal at once and
        // the query is repeated with the new one.
        kit.script({.data = {{"access_token", "new" + QString::number(attempt)}}});
        refuse(190);
        EXPECT_EQ(lastPath(), "me?access_token=new" + QString::number(attempt));
    }
    // One refusal more than MAX_NEW_TOKENS ends the query with 200 and asks for no further token.
    refuse(190);
    EXPECT_THAT(outcomes, ElementsAre("200"));
}

TEST_F(FacebookTest, AFailedRenewalIsReportedOrSignsThePlayerOut)
{
    for (const Status status : {Status::Cancelled, Status::Failed}) {
        kit.script({status});
        query();
        refuse(102);
        // Gives the next round a session to query with, whatever the failed renewal has left.
        kit.setSession("again", 0);
    }
    EXPECT_THAT(outcomes, ElementsAre("null", "250"));

    signIn(ann);
    kit.script({Status::Cancelled});
    query();
    // With ann signed in, the cancelled renewal clears the player and runs neither callback, so
    // outcomes keeps its two entries.
    refuse(10);
    EXPECT_EQ(GameData::player, nullptr);
    EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(FacebookTest, OnlyAGrantedPublishPermissionIsAskedForAgain)
{
    query(true);
    // No permissions are loaded yet, so this refusal ends the query with null. The same refusal
    // after the grant opens the dialog and repeats the query, which then succeeds.
    refuse(200);
    Facebook::loadPermissions({}, {});
    EXPECT_EQ(lastPath(), "/v2.2/me/permissions?access_token=secret-token");
    answer(R"({"data": [{"permission": "publish_actions", "status": "granted"}]})");
    kit.script({});
    query(true);
    refuse(200);
    answer("true");
    EXPECT_THAT(outcomes, ElementsAre("null", "success"));

    Facebook::loadPermissions({}, {});
    answer(R"({"data": [{"permission": "publish_actions", "status": "declined"}]})");
    EXPECT_FALSE(Facebook::hasPublishPermissions());
}

TEST_F(FacebookTest, SignInFailuresHaveTheirCodes)
{
    // This session has run out, so the query fails with 200 before any request is sent, as the
    // count of 0 at the end confirms.
    kit.setSession("expired", 1);
    query();
    // The two failures with code 9001 differ only in their message: the one that mentions
    // cancelling gives 201, the other 203.
    for (const SocialKit::Outcome& outcome : {SocialKit::Outcome{Status::Cancelled},
                                              {Status::Failed, 9001, "User CANCELLED"},
                                              {Status::Failed, 9001},
                                              {Status::Failed, 2},
                                              {Status::Failed, 7}}) {
        kit.script(outcome);
        Social::openFacebookSession(onSuccess(), onFailure());
        wait(0);
    }
    EXPECT_THAT(outcomes, ElementsAre("200", "null", "201", "203", "252", "250"));
    EXPECT_EQ(backend.count(), 0);
}

TEST_F(FacebookTest, PathsHoldWithoutAProfileAndAgainstAHostileId)
{
    // Until a profile is loaded the path says me; afterwards it holds the id, here 42.
    Facebook::getInvitableFriends({}, {});
    EXPECT_EQ(lastPath(), "v2.2/me/invitable_friends?access_token=secret-token");
    loadProfile(R"({"id": "42"})");
    Facebook::getFriends({}, {});
    EXPECT_EQ(lastPath(), "v2.2/42/friends?fields=installed,first_name,last_name&limit=1000&access_token=secret-token");
    // Slashes and the question mark are encoded, so the id stays a single path segment and cannot
    // lead to another call or add parameters.
    Facebook::getUser("../me/feed?x=", {}, {});
    EXPECT_EQ(lastPath(), "v2.2/..%2Fme%2Ffeed%3Fx%3D?access_token=secret-token");
    Social::sendWhatsAppMsg("a&b #1");
    EXPECT_EQ(QUrl(sandbox.openedUrls.value(0)).query(QUrl::FullyEncoded), "text=a%26b%20%231");
}

TEST_F(FacebookTest, TheAgeCountsABirthdayAsReachedOnItsDay)
{
    // The first birthday falls on the clock's current day and counts in full: 2024 - 1990 = 34. A
    // day later it is still 33. A date without a year, or one that does not exist, gives -1.
    const std::pair<const char*, int> cases[] = {
        {"03/06/1990", 34}, {"03/07/1990", 33}, {"03/07", -1}, {"13/45/1990", -1}};
    ann->fbID = "42";
    for (const auto& [birthday, age] : cases) {
        GameData::player = ann;
        loadProfile(QByteArray(R"({"birthday": ")") + birthday + "\"}");
        EXPECT_EQ(Social::getAge(), age) << birthday;
    }
}

TEST_F(FacebookTest, AnInvitationReportsItsRecipientsInOrder)
{
    signIn(ann);
    const auto events = listenTo(AppEvent::FRIENDS_INVITED);
    // Recipients are read by index from 0 until one is missing, with plain or encoded brackets.
    // Index 2 is absent, so the entry at 3 is not reported.
    kit.script({.data = {{"to[0]", "7"}, {"to%5B1%5D", "8"}, {"to[3]", "9"}}});
    Social::sendFacebookInviteRequest(onSuccess());
    wait(0);
    ASSERT_EQ(events->size(), 1U);
    EXPECT_THAT(events->front().sentTo, ElementsAre("7", "8"));
    EXPECT_EQ(backend.call().method, "AppService/invitedFriends");

    kit.setSession({}, 0);
    Social::sendFacebookInviteRequest(onSuccess());
    wait(0);
    EXPECT_THAT(outcomes, ElementsAre("success")) << "Without a session there is no dialog and no callback";
}

TEST_F(FacebookTest, TheLikeIsOfferedOnceAfterAShareAndPaysAtTheTap)
{
    signIn(ann);
    configure("FB_COINS_FOR_LIKE", 50);
    Cache::likeAlertDisplay.put({true});
    kit.script({});
    Social::facebookFeed({}, {onSuccess()});
    wait(0);
    EXPECT_EQ(prompt(), "FB_LIKE_ALERT");
    press("FB_LIKE_ALERT_BTN");
    // The 50 coins are added at the tap, while the call to the backend is still unanswered.
    EXPECT_EQ(ann->coins, 150);
    EXPECT_EQ(backend.call().method, "AppService/giveBonusCoinsForLikingFb");
    EXPECT_EQ(sandbox.openedUrls.size(), 1);
    // Once used, the offer is closed on both ways to it, after a share and on the home screen.
    EXPECT_FALSE(FacebookLikeAlert::canShowFBLikeAlertShare());
    EXPECT_FALSE(FacebookLikeAlert::canShowFBLikeAlertHomescreen());
}

} // namespace

} // namespace brivio
