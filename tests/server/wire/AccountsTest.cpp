/*
 * Exercises accounts through wire calls: sign-up, sign-in, sessions, mailed passwords, limits,
 * premium and maintenance. Most tests make callers with newPlayer or stranger, provoke a refusal
 * and compare its code, where 0 stands for success. Where the wire cannot show or produce a state,
 * they go to the database, the outbox or the count of password hashes. Time moves by ManualClock,
 * which lets hourly limits and months of disuse be tested to the exact step. Options are read when
 * a server is built, so a test that changes them calls start again.
 */
#include "server/store/Accounts.h"
#include "game/model/Player.h"
#include "platform/amf/Codec.h"
#include "platform/runtime/Storage.h"
#include "server/Context.h"
#include "server/wire/ServerTest.h"

#include <QRegularExpression>

namespace brivio::server::test {
namespace {

class Accounts : public ServerTest {
protected:
    // A stranger has no id, so the name and the password are the only arguments sent. A success
    // also opens a session.
    int loginRefusal(const QString& name, const QString& password)
    {
        return stranger().refusal("UserService/login", {name, password});
    }

    // The social id is fixed at 777 and only the token varies, so repeated sign-ins concern the
    // same account.
    static amf::Array socialSignIn(const QString& token) { return {"777", token, nullptr, true, 40018, nullptr}; }
};

TEST_F(Accounts, SignUpIsCheckedAndSuggestsFreeNames)
{
    stranger().signUp("Élodie", "elodie@example.org");
    // Each row breaks one rule and is otherwise acceptable, so the code tells which check refused
    // it: 300 for the address, 301 for the name's form, 302 for the password, 303 for a name in
    // use. Case is ignored, accents included: "éLODIE" meets "Élodie", and the address matches in
    // capitals too. Pip is an account that exists without being signed up here.
    const std::tuple<QString, QString, QString, int> cases[] = {
        {"", "good", "", 301},        {QString(17, 'a'), "good", "", 301},
        {"a\nb", "good", "", 301},    {"Bob", "abc", "", 302},
        {"Bob", "good", "bob@", 300}, {"Bob", "good", "ELODIE@example.org", 300},
        {"éLODIE", "good", "", 303},  {"pip", "good", "", 303},
    };
    for (const auto& [name, password, email, code] : cases) {
        EXPECT_EQ(stranger().refusal("UserService/subscribe", {name, password, email, true, 40018, nullptr}), code)
            << name.toStdString();
    }

    const auto taken = stranger().call("UserService/checkUsernameAvailability", {"élodie"}).record<BackendError>();
    ASSERT_EQ(taken->errorData.asList().size(), 3U);
    // Each suggestion must itself be free, or the player would be refused again on choosing it.
    for (const amf::Value& suggestion : taken->errorData.asList())
        EXPECT_EQ(stranger().refusal("UserService/checkUsernameAvailability", {suggestion}), 0);
}

TEST_F(Accounts, SignInTakesANameOrAnAddressAndIgnoresAStaleToken)
{
    Caller ann = newPlayer("Ann", "ann@example.org");
    EXPECT_EQ(loginRefusal("ann", "wrong"), BackendError::WRONG_CREDENTIALS);
    EXPECT_EQ(loginRefusal("Pip", ""), BackendError::WRONG_CREDENTIALS);
    EXPECT_EQ(loginRefusal("Ann@Example.org", Caller::password), 0);

    // Ann's caller already has an id, so the login below goes out with this worn token in front of
    // the name and password. It must succeed all the same, and the token it answers must then
    // work.
    ann.token = "stale";
    ann.token = ann.get<LoginResult>("UserService/login", {"ANN", Caller::password})->player->sessionToken;
    EXPECT_EQ(ann.call("UserService/getEmail"), amf::Value("ann@example.org"));
    EXPECT_EQ(ann.player()->sessionToken, ann.token);
}

TEST_F(Accounts, AnAddressBelongsToItsOwnerWhateverNamesOthersTake)
{
    // A name taken first as an address keeps the address from anyone else, and an address from the name.
    stranger().signUp("vic.tim@mail.io");
    EXPECT_EQ(stranger().refusal("UserService/subscribe", {"Vic", "good", "Vic.Tim@mail.io", true, 40018, nullptr}),
              BackendError::INVALID_EMAIL);
    const Caller sam = newPlayer("Sam", "sam@mail.io");
    EXPECT_EQ(stranger().refusal("UserService/checkUsernameAvailability", {"SAM@mail.io"}),
              BackendError::USERNAME_EXISTS);

    // Should a name read as an address already, the address still signs its owner in, and the mailed password too.
    const Caller squatter = newPlayer("Squatter");
    // Written straight to the database because sign-up refuses such a name. The folded name is set
    // as well, so that a lookup by name could find the squatter.
    server->transact([&](Context& context) {
        context.database.run("UPDATE players SET username = ?, folded_username = ? WHERE id = ?", "sam@mail.io",
                             "sam@mail.io", squatter.id);
    });
    EXPECT_EQ(stranger().get<LoginResult>("UserService/login", {"sam@mail.io", Caller::password})->player->id, sam.id);
    stranger().succeed("UserService/emailCredentials", {"sam@mail.io"});
    // The outbox file is named after the player's id, which proves that the mail went to Sam and
    // not to the squatter.
    EXPECT_TRUE(runtime::Storage::read(options.outboxFolder + '/' + sam.id + ".eml").has_value());
}

TEST_F(Accounts, SessionsAreBoundedAndEndWithANewPasswordOrLongDisuse)
{
    Caller ann = newPlayer("Ann");
    const QString first = ann.token;
    std::vector<QString> tokens;
    for (int index = 0; index < 1000; ++index) {
        // Gives each session its own moment, so that which ones are oldest is never in doubt.
        runtime::ManualClock::advance(1ms);
        tokens.push_back(
            stranger().get<LoginResult>("UserService/login", {"Ann", Caller::password})->player->sessionToken);
    }
    const auto sessions = [&] {
        int count = 0;
        server->transact([&](Context& context) {
            count = *context.database.value<int>("SELECT count(*) FROM sessions WHERE player_id = ?", ann.id);
        });
        return count;
    };
    // Sign-up and the loop open 1001 sessions between them, and only the newest are kept. The
    // first token is thus gone, while tokens[990], the tenth newest, still works.
    EXPECT_EQ(sessions(), accounts::sessionsPerPlayer);
    // Leaves the tried token in `ann`, which is why it is set again before the password changes.
    const auto refusalWith = [&](const QString& token) {
        ann.token = token;
        return ann.refusal("UserService/getEmail");
    };
    EXPECT_EQ(refusalWith(first), BackendError::INVALID_SESSION);
    EXPECT_EQ(refusalWith(tokens[990]), 0);

    // The device that sets a password stays signed in, and the others are signed out.
    ann.token = tokens.back();
    ann.succeed("UserService/setPassword", {"fresh"});
    EXPECT_EQ(refusalWith(tokens[998]), BackendError::INVALID_SESSION);
    EXPECT_EQ(refusalWith(tokens.back()), 0);
    EXPECT_EQ(sessions(), 1);

    // A session in use lasts; one left unused ends.
    const QString idle = stranger().get<LoginResult>("UserService/login", {"Ann", "fresh"})->player->sessionToken;
    // The session in use is touched every 30 days and lasts. The idle one reaches 120 days
    // untouched and has ended, so the limit lies between the two.
    for (int month = 0; month < 4; ++month) {
        runtime::ManualClock::advance(std::chrono::days(30));
        EXPECT_EQ(refusalWith(tokens.back()), 0);
    }
    EXPECT_EQ(refusalWith(idle), BackendError::INVALID_SESSION);
}

TEST_F(Accounts, SecretsAreNeitherStoredNorSentToOthers)
{
    const Caller ann = newPlayer("Ann", "ann@example.org");
    const Caller bob = newPlayer("Bob");
    // A shared game makes Ann appear in Bob's updates, where her secrets could slip out.
    openHeadsUp(bob, ann);

    for (const auto& row : dump()) {
        EXPECT_EQ(std::ranges::count(row, Cell(ann.token)), 0);
        EXPECT_EQ(std::ranges::count(row, Cell(QString(Caller::password))), 0);
    }
    const QByteArray seen = amf::encode(amf::Array{bob.update(), bob.succeed("HeadsUpService/getUpdates"),
                                                   bob.succeed("AppService/getGlobalRankings"),
                                                   bob.succeed("AppService/getPlayerProfile", {ann.id}),
                                                   bob.succeed("AppService/getPlayersWithIds", {amf::Array{ann.id}})});
    // Shows that the answers do speak of Ann; without it, the absences below would prove nothing.
    EXPECT_TRUE(seen.contains("Ann"));
    EXPECT_FALSE(seen.contains(ann.token.toUtf8()));
    EXPECT_FALSE(seen.contains("ann@example.org"));
}

TEST_F(Accounts, AMailedPasswordWorksOnceAndLeavesTheOldOneUntilThen)
{
    const Caller ann = newPlayer("Ann", "ann@example.org");
    // An unknown address is answered like a known one, so the call does not tell who has an
    // account.
    EXPECT_EQ(stranger().refusal("UserService/emailCredentials", {"nobody@example.org"}), 0);
    stranger().succeed("UserService/emailCredentials", {"ann@example.org"});
    const QString mail = runtime::Storage::read(options.outboxFolder + '/' + ann.id + ".eml").value();
    // The mailed password is recognised by its form, twelve hexadecimal digits.
    const QString mailed = QRegularExpression("[0-9a-f]{12}").match(mail).captured();

    EXPECT_EQ(loginRefusal("Ann", Caller::password), 0);
    // A copy, because `ann` must keep the old token for the check that it has been signed out.
    Caller reset = ann;
    reset.token = stranger().get<LoginResult>("UserService/login", {"Ann", mailed})->player->sessionToken;
    // Whoever knew the old password is signed out by the reset.
    EXPECT_EQ(ann.refusal("UserService/getEmail"), BackendError::INVALID_SESSION);
    EXPECT_EQ(loginRefusal("Ann", mailed), BackendError::WRONG_CREDENTIALS);
    // The mailed password was used up by the sign-in, so the account has none until setPassword
    // gives it one.
    EXPECT_FALSE(reset.player()->hasPassword);
    reset.succeed("UserService/setPassword", {"fresh"});
    EXPECT_EQ(loginRefusal("Ann", "fresh"), 0);
}

TEST_F(Accounts, OneAddressMakesAClassOfAccountsAnHourAndARefusedOneCostsNoHash)
{
    const QString school = "198.51.100.20";
    const auto signUpFrom = [&](const QString& address, const QString& name) {
        return stranger().from(address).refusal("UserService/subscribe", {name, "good", "", true, 40018, nullptr});
    };
    (void)newPlayer("Taken");
    // A name that is refused takes none of the address's places.
    EXPECT_EQ(signUpFrom(school, "Taken"), BackendError::USERNAME_EXISTS);
    for (int pupil = 0; pupil < 30; ++pupil)
        EXPECT_EQ(signUpFrom(school, "Pupil" + QString::number(pupil)), 0) << pupil;
    // The count is taken just before the refusal. Its staying the same shows that the limit is
    // checked before the costly hash is made.
    const auto hashes = secrets::passwordHashesMade();
    EXPECT_EQ(signUpFrom(school, "Pupil30"), BackendError::TOO_MANY_SIGN_UPS);
    EXPECT_EQ(secrets::passwordHashesMade(), hashes);
    EXPECT_EQ(signUpFrom("203.0.113.5", "Pupil30"), 0);

    // Places come back one at a time, a class's worth an hour.
    runtime::ManualClock::advance(2min);
    EXPECT_EQ(signUpFrom(school, "Pupil31"), 0);
    EXPECT_EQ(signUpFrom(school, "Pupil32"), BackendError::TOO_MANY_SIGN_UPS);
    runtime::ManualClock::advance(1h);
    // A full hour restores all thirty places, which pupils 32 to 61 take up.
    for (int pupil = 32; pupil < 62; ++pupil)
        EXPECT_EQ(signUpFrom(school, "Pupil" + QString::number(pupil)), 0) << pupil;
}

TEST_F(Accounts, TheMailCallCostsOneHashWhateverTheAddressAndIsBounded)
{
    const Caller ann = newPlayer("Ann", "ann@example.org");
    const QString mailFile = options.outboxFolder + '/' + ann.id + ".eml";
    // Answers the refusal code together with the number of hashes that the call made.
    const auto ask = [&](const QString& from, const QString& email) {
        const auto before = secrets::passwordHashesMade();
        const int code = stranger().from(from).refusal("UserService/emailCredentials", {email});
        return std::pair(code, secrets::passwordHashesMade() - before);
    };
    // A new mail to Ann overwrites the last, so a changed text means that another was sent.
    const auto mail = [&] { return runtime::Storage::read(mailFile).value_or(""); };
    EXPECT_EQ(ask("192.0.2.1", "nobody@example.org"), std::pair(0, std::int64_t(1)));
    // An account is mailed a few times an hour: past that, the call takes the same work and sends nothing.
    std::vector<QString> mails;
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(ask("192.0.2." + QString::number(10 + index), "ann@example.org"), std::pair(0, std::int64_t(1)));
        mails.push_back(mail());
    }
    EXPECT_NE(mails[0], mails[1]);
    EXPECT_NE(mails[1], mails[2]);
    EXPECT_EQ(mails[2], mails[3]);
    EXPECT_EQ(mails[3], mails[4]);

    // An address that asks too often is told so, before any hash; another is not held.
    const QString asker = "203.0.113.8";
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(ask(asker, "someone" + QString::number(index) + "@example.org").first, 0) << index;
    // The twenty-first request from this address is refused by code and costs no hash. The casts
    // give the pair the same types as the one that `ask` returns.
    EXPECT_EQ(ask(asker, "ann@example.org"), std::pair(int(BackendError::TOO_MANY_MAILS), std::int64_t(0)));
    EXPECT_EQ(ask("203.0.113.9", "ann@example.org").first, 0);
}

TEST_F(Accounts, AdminAndSocialSignInsAreRefusedUntilTheyCanBeChecked)
{
    const Caller ann = newPlayer("Ann");
    EXPECT_EQ(stranger().refusal("UserService/adminReconnect", {ann.id, ""}), BackendError::REQUEST_NOT_ALLOWED);
    EXPECT_EQ(stranger().refusal("UserService/loginWithFB", socialSignIn("genuine")), 200);

    options.adminSecret = "open sesame";
    // Stands in for the social network: it answers a name for one token and nothing for others.
    options.socialCheck = [](Context&, const QString&, const QString& token) {
        return token == "genuine" ? OptionalText("Sam Social") : std::nullopt;
    };
    // The running server was built without these options. Ann's account and session are in the
    // database, so both outlast the restart.
    start();
    EXPECT_EQ(stranger().refusal("UserService/adminReconnect", {ann.id, "open"}), BackendError::REQUEST_NOT_ALLOWED);
    EXPECT_EQ(stranger().get<LoginResult>("UserService/adminReconnect", {ann.id, "open sesame"})->player->id, ann.id);

    EXPECT_EQ(stranger().refusal("UserService/loginWithFB", socialSignIn("forged")), 200);
    const auto first = stranger().get<LoginResult>("UserService/loginWithFB", socialSignIn("genuine"));
    // The same social id finds the account made a moment ago, so it is neither new nor given the
    // achievement again.
    const auto second = stranger().get<LoginResult>("UserService/loginWithFB", socialSignIn("genuine"));
    EXPECT_TRUE(first->isNew);
    EXPECT_EQ(first->playerAchievements.size(), 1U);
    EXPECT_FALSE(second->isNew);
    EXPECT_TRUE(second->playerAchievements.empty());
    EXPECT_EQ(second->player->coins, 200);
    // 777 already belongs to the social account, so Ann is refused it with 202 and may take 888.
    // Of the friends asked for next, 777 has an account and 999 has none, which leaves one.
    EXPECT_EQ(ann.refusal("UserService/registerFacebookInfo", {"777", "genuine", nullptr}), 202);
    EXPECT_EQ(ann.call("UserService/registerFacebookInfo", {"888", "genuine", nullptr}), amf::Value(true));
    EXPECT_EQ(ann.list<FriendData>("FriendService/fetchFbFriends", {amf::Array{"777", "999"}}).size(), 1U);
}

TEST_F(Accounts, PremiumRaisesTheTicketCapLowersPricesAndFreesTheAvatar)
{
    const Caller ann = newPlayer("Ann");
    const amf::Array avatar{1, 2, 3, 4, 5};
    ann.succeed("UserService/setCustomAvatar", avatar);
    // Without premium the avatar can be set once; the same call passes again after setPremium.
    EXPECT_EQ(ann.refusal("UserService/setCustomAvatar", avatar), BackendError::REQUEST_NOT_ALLOWED);

    server->setPremium("ann", true);
    ann.succeed("UserService/setCustomAvatar", avatar);
    ann.succeed("AppService/giveCoinsAfterIncentivizedAd");
    ann.succeed("ShopService/buyTheme", {"numbers"});
    const auto player = ann.player();
    // 100 to begin with, 20 for the ad and 120 for the theme at its premium price leave exactly
    // nothing.
    EXPECT_EQ(player->coins, 100 + 20 - 120);
    EXPECT_EQ(player->avatar.mouth, 3);
    // The raised cap leaves room for more tickets, so their regeneration begins at once. The clock
    // stands still during the test, which allows an exact comparison.
    EXPECT_EQ(player->ticketsRegenStartedAt, runtime::Clock::now());
    EXPECT_EQ(ann.refusal("HeadsUpService/createQuickGame", {"numbers"}), 0);
}

TEST_F(Accounts, ADeviceWithoutAPushIdentifierUnregistersWithoutRemovingOthers)
{
    const Caller ann = newPlayer("Ann");
    ann.succeed("UserService/registerDevice", {"phone", PlayerDevice::TYPE_ANDROID});
    // A null identifier matches no device, so the answer still lists the phone. Naming the phone
    // then empties the list.
    EXPECT_EQ(ann.call("UserService/unregisterDevice", {nullptr}).asList().size(), 1);
    EXPECT_TRUE(ann.call("UserService/unregisterDevice", {"phone"}).asList().empty());
}

TEST_F(Accounts, MaintenanceTurnsCallsAwayButKeepsWhatWasPlayed)
{
    const Caller ann = newPlayer("Ann");
    server->setMaintenance("Back at noon");
    const auto error = ann.call("AppService/getAppUpdateWithPlayer").record<BackendError>();
    EXPECT_EQ(error->code, BackendError::SERVER_MAINTENANCE);
    EXPECT_EQ(error->errorData, amf::Value("Back at noon"));
    // Reports something already done on the device, so it is accepted while the update above is
    // turned away.
    ann.succeed("GameService/jostleQuestion", {3});

    // Maintenance has to end first, since reading the player takes the same update call. The 85
    // coins show that the 15 spent on the question during maintenance were recorded.
    server->setMaintenance(std::nullopt);
    EXPECT_EQ(ann.player()->coins, 85);
}

} // namespace
} // namespace brivio::server::test
