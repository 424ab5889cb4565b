/*
 * Walks through the account screens against a local server: registering, setting a password,
 * signing in and out, recovering a password and picking a username. The tests prepare accounts
 * where they need them, launch the game, drive it by taps and keys, and wait for a screen or an
 * alert before they check the player. Calls are recorded on the way, so open() drops the old ones
 * and later checks see what the form itself has sent. Short waits let screens and alerts settle
 * before the next tap or picture.
 */
#include "game/App.h"
#include "game/AppParams.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/localization/getLS.h"
#include "game/model/BackendError.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/runtime/Storage.h"
#include "platform/ui/TextInput.h"
#include "server/Context.h"

#include <QRegularExpression>

namespace brivio {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountScreens : public Journey {
protected:
    void open(const QString& button, const QString& screen)
    {
        pilot.tap(button);
        pilot.until(screen);
        pilot.wait(1);
        std::ignore = pilot.takeCalls();
    }

    // Listed in the order of the visible controls, so an index into them depends on the screen's
    // layout.
    [[nodiscard]] static std::vector<ui::Ptr<ui::TextInput>> fields()
    {
        std::vector<ui::Ptr<ui::TextInput>> inputs;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (const auto input = std::dynamic_pointer_cast<ui::TextInput>(seen.control))
                inputs.push_back(input);
        }
        return inputs;
    }

    [[nodiscard]] static QString lastTextLike(const QString& pattern)
    {
        QStringList texts;
        for (const pilot::Seen& seen : pilot::visibleControls())
            texts << seen.text();
        // Without a match lastIndexOf gives -1, for which value() returns an empty string.
        return texts.value(texts.lastIndexOf(QRegularExpression(pattern)));
    }

    /// From the first field on, in place of what the form holds, with the return key after each text.
    void fillIn(const QStringList& texts)
    {
        pilot.tap(fields().at(0)->globalBounds().center());
        for (const QString& text : texts) {
            // Clears what an earlier attempt has left; otherwise the new text would be added to
            // it.
            pilot.key(display::Key::SelectAll);
            pilot.key(display::Key::Backspace);
            pilot.type(text);
            // Enter moves on to the next field, and after the last one submits the form.
            pilot.key(display::Key::Enter);
        }
    }

    void expectAlert(const QString& message, const QString& shotName = {})
    {
        pilot.until(message);
        pilot.wait(0.5);
        if (!shotName.isEmpty())
            shot(shotName);
        pilot.tap(ButtonsTheme::GREEN_MEDIUM);
        pilot.wait(0.5);
    }

    // Each case fills the form anew and submits it. The empty list of calls at the end shows that
    // the game turned them down by itself, without asking the server.
    void expectWarnings(const std::vector<std::pair<QStringList, QString>>& cases)
    {
        for (const auto& [texts, warning] : cases) {
            fillIn(texts);
            expectAlert(warning);
        }
        EXPECT_THAT(takeMethods(), IsEmpty());
    }

    // Gives the arguments of the first matching call, but takes all recorded calls to find it, so
    // a second question needs new calls. A method that was not called throws instead of passing
    // for one without arguments.
    [[nodiscard]] amf::Array argumentsOf(const QString& method)
    {
        for (const GamePilot::Call& call : pilot.takeCalls()) {
            if (call.path.section('/', 2, 3) == method)
                return call.args.asList();
        }
        throw Error(method + " has not been called");
    }
};

TEST_F(AccountScreens, ANewPlayerRegistersQuitsAndIsSignedInAgain)
{
    rememberEarlierRun();
    // A launch on the same storage registers Ann; the next one gets no credentials and must find
    // her by what was kept.
    earlierLaunch({"tap WELCOME_REGISTER", "tap REGISTER_PROMPT_USERNAME", "type Ann", "key enter", "type lemon tart",
                   "key enter", "type ann@example.org", "tap REGISTER_BTN", "until Screens.HomeScreen"});
    launch();
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->uniqueUsername, "Ann");
    EXPECT_EQ(local.stranger().refusal("UserService/login", {"Ann", "lemon tart"}), 0);
}

TEST_F(AccountScreens, RegistrationChecksItsFormAndOffersFreeNames)
{
    std::ignore = local.newPlayer("Ann");
    launch();
    pilot.until(Screens::WELCOME_SCREEN);
    pilot.wait(1);
    shot("welcome");
    open("WELCOME_REGISTER", Screens::SUBSCRIBE_SCREEN);
    shot("register");
    // Each case mends what the one before was turned down for, down to a password of 3 characters
    // where 4 are needed and an email without a top-level domain.
    expectWarnings({
        {{"< >", "", "x"}, "REGISTER_WARN_NO_USERNAME"},
        {{"Ann", "", "x"}, "REGISTER_WARN_NO_PASSWORD"},
        {{"Ann", "abc", "x"}, getLS("PASSWORD_INVALID_LENGTH", 4, 32)},
        {{"Ann", "abcd", "ann@example"}, "REGISTER_WARN_INVALID_EMAIL"},
    });

    fillIn({"Ann", " pips ", "  "});
    // A blank email brings up a question first. The green button returns to the form without a
    // call; the red one, tapped later, goes on to the server.
    pilot.tap(ButtonsTheme::GREEN_SMALL);
    pilot.wait(1);
    EXPECT_THAT(takeMethods(), IsEmpty());
    pilot.tap("REGISTER_BTN");
    pilot.wait(1);
    shot("register-no-email");

    // A server that finds no free name only says that this one is taken.
    pilot.refuseCallsTo("UserService/checkUsernameAvailability", BackendError::USERNAME_EXISTS);
    pilot.tap(ButtonsTheme::RED_SMALL);
    pilot.until("REGISTER_WARN_USERNAME_ALREADY_TAKEN");
    pilot.wait(0.5); // the alert slides in
    shot("register-taken-no-suggestion");
    pilot.tap("STD_OK");
    pilot.wait(0.5);
    EXPECT_EQ(pilot::activeScreenID(), Screens::SUBSCRIBE_SCREEN);
    pilot.refuseCallsTo({});
    pilot.tap("REGISTER_BTN");
    pilot.wait(1);
    std::ignore = pilot.takeCalls();

    pilot.tap(ButtonsTheme::RED_SMALL);
    pilot.until("REGISTER_WARN_USERNAME_SUGGEST_PLURAL");
    pilot.wait(1);
    shot("register-taken");

    // A suggestion is Ann with digits behind it, such as Ann12. Tapping it registers with that
    // name at once.
    const QString suggestion = lastTextLike("^Ann\\d+$");
    pilot.tap(suggestion);
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->uniqueUsername, suggestion);
    const amf::Array sent = argumentsOf("UserService/subscribe");
    // The password keeps its blanks, while the blank email is sent as an empty text.
    EXPECT_THAT(amf::Array(sent.begin(), sent.begin() + 3), ElementsAre(suggestion, " pips ", ""));
}

TEST_F(AccountScreens, APlayerWithoutAPasswordSetsOneBeforeSigningOut)
{
    launch();
    // Chosen before the form opens: in this variant a username alone is enough, and the password
    // and the email are sent as null.
    Cache::prePlayerTests.put(QStringList{"Test subscribe_::_No password / No Email"});
    open("WELCOME_REGISTER", Screens::SUBSCRIBE_SCREEN);
    fillIn({"Ann"});
    pilot.until(Screens::HOME_SCREEN);
    const amf::Array sent = argumentsOf("UserService/subscribe");
    EXPECT_TRUE(sent[1].isNull() && sent[2].isNull());

    pilot.wait(1);
    // Without a password Ann could not sign in by name again, so signing out leads to the password
    // screen first.
    ScreenManager::flow<HomeScreenManager>().onDisconnect();
    pilot.until(Screens::SET_PASSWORD_SCREEN);
    pilot.wait(1);
    shot("set-password");
    std::ignore = pilot.takeCalls();
    expectWarnings(
        {{{""}, "REGISTER_WARN_NO_PASSWORD"}, {{QString(33, 'x')}, getLS("PASSWORD_INVALID_LENGTH", 4, 32)}});
    fillIn({"zesty"});
    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_FALSE(GameData::player);
    EXPECT_FALSE(LoadingDialog::isShown());

    // Signing in with the new password shows that the server has stored it.
    open("WELCOME_CONNECT", Screens::LOGIN_SCREEN);
    fillIn({"Ann", "zesty"});
    pilot.until(Screens::HOME_SCREEN);
}

TEST_F(AccountScreens, ASecondDeviceSignsInWithTheRightPasswordOnly)
{
    const Caller ann = local.newPlayer("Ann");
    launch();
    open("WELCOME_CONNECT", Screens::LOGIN_SCREEN);
    EXPECT_TRUE(fields().at(0)->hasFocus());
    shot("sign-in");
    expectWarnings({
        {{"", ""}, "LOGIN_WARN_NO_USERNAME"},
        {{"Ann", ""}, "LOGIN_WARN_NO_PASSWORD"},
        {{"Ann", "abc"}, getLS("PASSWORD_INVALID_LENGTH", 4, 32)},
    });
    // Long enough to pass the form's own check, so it is the server that refuses it.
    fillIn({"Ann", "not hers"});
    expectAlert("ERROR_WRONG_CREDENTIALS", "sign-in-refused");
    EXPECT_FALSE(GameData::player);
    EXPECT_EQ(fields().at(0)->text(), "Ann");

    fillIn({"Ann", Caller::password});
    pilot.key(display::Key::Back); // The answer still counts when its screen is gone.
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->id, ann.id);
    EXPECT_FALSE(LoadingDialog::isShown());
}

TEST_F(AccountScreens, AForgottenPasswordIsRecoveredByEmail)
{
    const Caller ann = local.newPlayer("Ann", "ann@example.org");
    launch();
    open("WELCOME_CONNECT", Screens::LOGIN_SCREEN);
    open("LOGIN_FORGOT_CREDENTIALS", Screens::FORGOT_CREDENTIALS_SCREEN);
    shot("recovery");
    expectWarnings(
        {{{" "}, "FORGOT_CREDENTIALS_WARN_NO_EMAIL"}, {{"ann@example.museum"}, "REGISTER_WARN_INVALID_EMAIL"}});
    fillIn({" ann@example.org "});
    expectAlert("FORGOT_CREDENTIALS_SUCCESS_TITLE", "recovery-sent");
    pilot.until(Screens::LOGIN_SCREEN);
    pilot.wait(1);

    const QString mail = runtime::Storage::read(local.options.outboxFolder + '/' + ann.id + ".eml").value();
    // The headers end at the first empty line. After it, the password is the word that follows a
    // colon and a blank and closes a paragraph: "Password: abc1" before an empty line gives abc1.
    fillIn({"Ann", QRegularExpression(": (\\S+)\n\n").match(mail.section("\n\n", 1)).captured(1)});
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->id, ann.id);
}

TEST_F(AccountScreens, AnOldPlayerMustPickAUsername)
{
    std::ignore = local.newPlayer("Bob");
    const Caller ann = signUp();
    // Takes the username away, as an old account has none. The alert must show the tag in the
    // email just as it is stored.
    local.server->transact([&](server::Context& context) {
        context.database.run(
            "UPDATE players SET username = NULL, folded_username = NULL, email = '<i>ann' WHERE id = ?", ann.id);
    });
    rememberAccount(ann);
    int announcements = 0;
    runtime::Owner listener;
    // Listens from before the launch. One announcement is expected in the end, though two names
    // are submitted.
    App::addEventListener(AppEvent::USERNAME_PICKED_UP, &listener, [&] { ++announcements; });
    launch();
    pilot.until(Screens::USERNAME_SCREEN);
    expectAlert(getLS("REGISTER_FB_USERNAME_OLD_USERS", "<i>ann"), "username-old-player");
    shot("username");
    std::ignore = pilot.takeCalls();
    expectWarnings({{{""}, "REGISTER_WARN_NO_USERNAME"}});

    // Differs from Bob only in case, and still counts as taken.
    fillIn({"bob"});
    pilot.tap(ButtonsTheme::CLOSE_BLUE);
    pilot.wait(1);
    fillIn({"Annie"});
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->uniqueUsername, "Annie");
    EXPECT_EQ(ann.player()->uniqueUsername, "Annie");
    EXPECT_EQ(announcements, 1);
}

TEST_F(AccountScreens, TheAdministratorsPasswordIsMasked)
{
    local.options.adminSecret = "skeleton key";
    const Caller ann = local.newPlayer("Ann");
    const_cast<Preset&>(AppParams::PRESET).ENABLE_ADMIN_TOOLS = true;
    launch();
    open("WELCOME_CONNECT", Screens::LOGIN_SCREEN);
    // With the admin tools on, two more fields follow the usual pair: the id of the player to
    // enter as, and the secret.
    fields().at(2)->setText(ann.id);
    fields().at(3)->setText("skeleton key");
    EXPECT_TRUE(fields().at(3)->displayAsPassword());
    // Aims by position, 50 to the right of and 50 below the field's lower left corner.
    pilot.tap(fields().at(3)->globalBounds().bottomLeft() + QPointF(50, 50));
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->id, ann.id);
}

TEST_F(AccountScreens, FacebookCreatesAnAccountAndSignsInToItLater)
{
    launch();
    pilot.tap("WELCOME_CONNECT_FB");
    pilot.until("Alice Martin");
    pilot.wait(1);
    shot("welcome-facebook");
    // Backing out must also close the loading dialog, not just the Facebook window.
    pilot.key(display::Key::Back);
    pilot.wait(1);
    EXPECT_FALSE(LoadingDialog::isShown());

    pilot.tap("WELCOME_CONNECT_FB");
    pilot.tap("Alice Martin");
    pilot.tap("Not now");
    pilot.until(Screens::USERNAME_SCREEN);
    pilot.wait(1);
    EXPECT_EQ(GameData::player->coins, 200);
    fillIn({"Ali"});
    pilot.until(Screens::HOME_SCREEN);
    const QString id = GameData::player->id;

    pilot.wait(1);
    ScreenManager::flow<HomeScreenManager>().onDisconnect();
    pilot.tap("WELCOME_CONNECT_FB");
    pilot.tap("Alice Martin");
    pilot.tap("Not now");
    // No username screen this time: the account is found again, and the same id shows that no
    // second one was made.
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->id, id);
}

} // namespace

} // namespace brivio
