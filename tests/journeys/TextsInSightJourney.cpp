/*
 * Looks for texts that are covered, cut or squeezed too far, by measuring the boxes of the
 * controls that the pilot sees. The base fixture takes screen size and language from the test
 * parameter and sets them before anything launches; the derived fixtures add the account forms and
 * the overtaking clip. The forms are compared with the mascot's picture, the clip is measured
 * frame by frame while it plays, and a username of the greatest length is checked on the home,
 * friends and profile screens.
 */
#include "game/Design.h"
#include "game/cache/Cache.h"
#include "game/controls/results/FriendJostledMC.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/Player.h"
#include "game/screens/account/FormCard.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "pilot/Sight.h"
#include "platform/display/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TextInput.h"
#include "server/Context.h"

namespace brivio {

namespace {

struct Sight {
    QSize screen;
    const char* language;
};

// GoogleTest finds this by argument-dependent lookup and prints a sight as "en 640x960" in its
// messages, instead of the raw bytes of the struct.
void PrintTo(const Sight& sight, std::ostream* out)
{
    *out << sight.language << ' ' << sight.screen.width() << 'x' << sight.screen.height();
}

// Gives names such as en640x960, without the space of PrintTo, since a test name may hold only
// letters, digits and underscores.
std::string nameOf(const testing::TestParamInfo<Sight>& sight)
{
    return sight.param.language + std::to_string(sight.param.screen.width()) + "x"
        + std::to_string(sight.param.screen.height());
}

// Three sizes in two languages, so a test of a suite that uses them runs six times.
const auto SIGHTS = testing::Values(Sight{{640, 960}, "en"}, Sight{{768, 1024}, "en"}, Sight{{1080, 1920}, "en"},
                                    Sight{{640, 960}, "fr"}, Sight{{768, 1024}, "fr"}, Sight{{1080, 1920}, "fr"});

/// Texts that a picture or another text would hide, at the screen sizes of the common phones and tablets, in both
/// languages.
class TextsInSight : public Journey, public testing::WithParamInterface<Sight> {
protected:
    // GetParam() is already set when the fixture is constructed, and a base constructor runs
    // before a derived one, so JostledNames can launch in its own constructor with size and
    // language in place.
    TextsInSight()
    {
        useScreen(GetParam().screen);
        runtime::Device::current().languages = {GetParam().language};
    }

    [[nodiscard]] static std::vector<pilot::Seen> labelsSeen()
    {
        std::vector<pilot::Seen> labels;
        std::ranges::copy_if(pilot::visibleControls(), std::back_inserter(labels),
                             [](const pilot::Seen& seen) { return !seen.text().isEmpty(); });
        return labels;
    }
};

/// The account forms, whose mascot looks over the top of the card.
class FormTexts : public TextsInSight {
protected:
    /// Each text under the mascot, with the share of it that is hidden.
    [[nodiscard]] static QStringList textsUnderTheMascot()
    {
        std::vector<QRectF> mascots;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (!std::dynamic_pointer_cast<FormCard>(seen.control))
                continue;
            for (const auto& child : seen.control->children())
                if (std::dynamic_pointer_cast<display::Image>(child))
                    mascots.push_back(child->globalBounds());
        }
        // Without this check a card whose picture is not found would pass, since no mascot means
        // no covered text.
        EXPECT_EQ(mascots.size(), 1U);
        QStringList covered;
        for (const pilot::Seen& label : labelsSeen()) {
            for (const QRectF& mascot : mascots) {
                const QRectF hidden = mascot.intersected(label.box);
                // Boxes that merely touch give an empty rectangle and do not count. A label of 100
                // by 20 with 50 by 10 of it hidden is listed with 25%; a sliver may round to 0%
                // but is still listed and fails the test.
                if (!hidden.isEmpty())
                    covered << QString("%1 (%2%)")
                                   .arg(label.text())
                                   .arg(qRound(100 * hidden.width() * hidden.height() / label.box.width()
                                               / label.box.height()));
            }
        }
        return covered;
    }

    void expectAllInSight(const QString& screen)
    {
        SCOPED_TRACE(screen.toStdString());
        pilot.until(screen);
        pilot.wait(1);
        shot("form-" + screen.section('.', 1));
        EXPECT_THAT(textsUnderTheMascot(), testing::IsEmpty());
    }

    void open(const QString& button, const QString& screen)
    {
        pilot.tap(button);
        expectAllInSight(screen);
    }
};

TEST_P(FormTexts, TheMascotCoversNoTextOfTheRegistrationSignInRecoveryOrSetPasswordForms)
{
    launch();
    pilot.until(Screens::WELCOME_SCREEN);
    open("WELCOME_REGISTER", Screens::SUBSCRIBE_SCREEN);
    pilot.key(display::Key::Back);
    open("WELCOME_CONNECT", Screens::LOGIN_SCREEN);
    open("LOGIN_FORGOT_CREDENTIALS", Screens::FORGOT_CREDENTIALS_SCREEN);
    pilot.key(display::Key::Back);
    pilot.until(Screens::LOGIN_SCREEN);
    pilot.key(display::Key::Back);

    // A player who registered without a password sets one before signing out.
    Cache::prePlayerTests.put(QStringList{"Test subscribe_::_No password / No Email"});
    pilot.until(Screens::WELCOME_SCREEN);
    pilot.tap("WELCOME_REGISTER");
    pilot.until(Screens::SUBSCRIBE_SCREEN);
    pilot.tap("REGISTER_PROMPT_USERNAME");
    pilot.type("Ann");
    pilot.key(display::Key::Enter);
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(1);
    // Called on the flow directly, without going through the buttons for signing out. The account
    // made above has no password, so the set-password form is to come up first.
    ScreenManager::flow<HomeScreenManager>().onDisconnect();
    expectAllInSight(Screens::SET_PASSWORD_SCREEN);
}

TEST_P(FormTexts, TheMascotCoversNoTextOfTheUsernameForm)
{
    const Caller ann = signUp();
    // Turns Ann's account into one without a username before the app launches with it remembered,
    // which is what leads to the username form.
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET username = NULL, folded_username = NULL WHERE id = ?", ann.id);
    });
    rememberAccount(ann);
    launch();
    pilot.until(Screens::USERNAME_SCREEN);
    // An older player is told first why the name is asked for.
    pilot.until("REGISTER_FB_USERNAME_OLD_USERS_TITLE");
    pilot.wait(0.5);
    pilot.tap(ButtonsTheme::GREEN_MEDIUM);
    pilot.wait(0.5);
    expectAllInSight(Screens::USERNAME_SCREEN);
}

// An instantiation belongs to one suite and is not inherited, so each fixture here needs its own.
INSTANTIATE_TEST_SUITE_P(Sights, FormTexts, SIGHTS, nameOf);

/// The overtaking of a friend, with the longest names there are, over the welcome screen.
class JostledNames : public TextsInSight {
protected:
    JostledNames()
    {
        launch();
        pilot.until(Screens::WELCOME_SCREEN);
        // Hides the welcome screen, so that its labels stay out of what is measured.
        App::instance().activeScreen()->setVisible(false);
    }

    /// The boxes as drawn, even where the stage cuts them.
    [[nodiscard]] static std::vector<QRectF> boxesOf(const QString& text)
    {
        std::vector<QRectF> boxes;
        for (const pilot::Seen& seen : labelsSeen())
            if (seen.text() == text)
                boxes.push_back(seen.control->globalBounds());
        return boxes;
    }
};

TEST_P(JostledNames, TheLongestNamesFitTheOvertakingFromStartToEndWithoutMeeting)
{
    display::Stage& stage = display::stage();
    // Leaves one pixel of tolerance on the headline's margin; the names only have to stay within
    // the stage.
    const double edge = dp(FriendJostledMC::PADDING) - 1;
    // The longest username, two long display names, and display names of the 30 characters that the game keeps.
    const std::pair<QString, QString> pairs[] = {
        {QString(Player::UNIQUE_USERNAME_MAX_LENGTH, 'W'), QString(Player::UNIQUE_USERNAME_MAX_LENGTH, 'W')},
        {"Maximilienne-Éléonore", "Jean-Christophe-Alexandre"},
        {"Marie-Bérengère de Montmorency", "Wolfgang Maximilian Oberhauser"},
    };
    for (const auto& [name, friendName] : pairs) {
        // Below zero selects the tournament's headline, 0 the gold one and 2 the bronze one; the
        // clip is given rank and rank + 1, such as 2 and 3.
        for (const int rank : {-1, 0, 2}) {
            SCOPED_TRACE((name + " " + QString::number(rank)).toStdString());
            const auto player = make<Player>();
            player->id = "player";
            player->displayName = name;
            // A name with a space is not given as a username, so the player then has the display
            // name alone.
            player->uniqueUsername = name.contains(' ') ? QString() : name;
            const auto friendPlayer = make<Player>();
            friendPlayer->id = "friend";
            friendPlayer->displayName = friendName;
            const auto clip = stage.add<FriendJostledMC>(stage.width(), stage.height(), player, friendPlayer, rank < 0,
                                                         rank, rank + 1);
            bool isOver = false;
            clip->jostle([&] { isOver = true; });
            const QString headline = rank < 0 ? getLS("FRIEND_JOSTLED_TOURNAMENT")
                : rank == 0                   ? getLS("FRIEND_JOSTLED_RANKINGS_GOLD", friendPlayer->name())
                                              : getLS("FRIEND_JOSTLED_RANKINGS_BRONZE", friendPlayer->name());
            // Goes on after the end until the frame number ends in 1, so the resting state is
            // measured too: if the clip is over in frame 57, frames 58, 59 and 60 still run and 61
            // stops.
            for (int frame = 0; !isOver || frame % 10 != 1; ++frame) {
                std::vector<QRectF> names = boxesOf(name);
                // With equal names the first search already returns both labels; a second one
                // would count them twice and give four.
                if (friendName != name)
                    std::ranges::copy(boxesOf(friendName), std::back_inserter(names));
                ASSERT_EQ(names.size(), 2U);
                EXPECT_FALSE(names[0].intersects(names[1])) << "frame " << frame;
                for (const QRectF& title : boxesOf(headline)) {
                    EXPECT_GE(title.left(), edge) << "frame " << frame;
                    EXPECT_LE(title.right(), stage.width() - edge) << "frame " << frame;
                    for (const QRectF& each : names)
                        EXPECT_FALSE(title.intersects(each)) << "frame " << frame;
                }
                for (const QRectF& each : names) {
                    EXPECT_GE(each.left(), 0) << "frame " << frame;
                    EXPECT_LE(each.right(), stage.width()) << "frame " << frame;
                }
                if (frame == 0 || frame == 30)
                    shot(QString("jostled-names-%1-%2-%3").arg(name.left(4)).arg(rank).arg(frame));
                pilot.wait(0.02);
            }
            shot(QString("jostled-names-%1-%2-end").arg(name.left(4)).arg(rank));
            // Taken away before the next rank, which shows the same two names and would otherwise
            // find four labels.
            clip->dispose();
            pilot.wait(0.1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sights, JostledNames, SIGHTS, nameOf);

/// Every label that shows the name: how far it is narrowed, and whether it is drawn within its box and the screen.
void expectFitted(const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    int labels = 0;
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        const auto* label = dynamic_cast<const ui::Label*>(seen.control.get());
        if (!label || label->text() != name)
            continue;
        ++labels;
        const QRectF box = label->globalBounds();
        EXPECT_GE(label->squeeze(), 0.8 - 1e-9) << "at " << box.top();
        // The text as drawn, narrowed by the squeeze, may exceed the label by one pixel: 200 wide
        // at 0.8 draws 160 and needs a label of at least 159.
        EXPECT_LE(label->textSize().width() * label->squeeze(), label->width() + 1) << "at " << box.top();
        EXPECT_GE(box.left(), -0.5);
        EXPECT_LE(box.right(), display::stage().width() + 0.5);
    }
    // Fails if the name is nowhere to be seen, when the loop has checked nothing.
    EXPECT_GT(labels, 0);
}

TEST_P(TextsInSight, TheLongestUsernameFitsTheHomeListsTheFriendsListAndTheProfile)
{
    const QString longest(Player::UNIQUE_USERNAME_MAX_LENGTH, 'W');
    const Caller ann = signUpWithoutHints();
    const Caller wide = local.newPlayer(longest);
    // The friendship and the game bring the long name into Ann's lists, and both are made before
    // arriveHome so that the home screen can show them.
    ann.call("FriendService/addFriendWithUsername", {longest});
    std::ignore = wide.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"});
    arriveHome();
    shot("long-name-home");
    expectFitted(longest);

    inHomeFlow([](HomeScreenManager& home) { home.onFriendListModify(); });
    pilot.wait(1.5);
    shot("long-name-friends");
    expectFitted(longest);

    inHomeFlow([&](HomeScreenManager& home) { home.onProfile(wide.player()); });
    pilot.wait(1.5);
    shot("long-name-profile");
    expectFitted(longest);
}

INSTANTIATE_TEST_SUITE_P(Sights, TextsInSight, SIGHTS, nameOf);

} // namespace

} // namespace brivio
