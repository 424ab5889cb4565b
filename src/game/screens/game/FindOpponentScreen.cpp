/*
 * Offers several ways to an opponent and carries each through to the theme picker, a running game,
 * a friends' screen or a message. The username path looks at the games already on the device
 * before it asks the server. Server and overlay answers can come late, so they look up the home
 * manager again and do nothing when another flow has taken over. Several paths first write their
 * label to the shared Analytics::currentOpponentSearchMethod, where the latest one wins. arrange()
 * reads the buttons that initialize() stores, so it depends on that having run.
 */
#include "game/screens/game/FindOpponentScreen.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/assets/Assets.h"
#include "game/controls/TogglePanel.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/logo/Mascot.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/social/Share.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/StatCriteria.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/social/Social.h"
#include "game/theme/AppTheme.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/Button.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

const runtime::Logger logger{"FindOpponentScreen"};

constexpr double BUTTONS_GAP = 40;
constexpr double PANEL_SPACING = 40;
constexpr double LOWER_SPACER_MIN = 40;
constexpr double SEARCH_BUTTON_MIN_WIDTH = 260;
/// How far the friends' tray reaches past its buttons: into the gaps above and below, and out into the side margins.
constexpr double TRAY_OVERHANG_Y = 16;
constexpr double TRAY_OVERHANG_X = 6;
/// The mascot keeps this far from the tray and the share button, and shows only where it can stand at a readable size.
constexpr double MASCOT_MARGIN = 14;
// Limits for the scale worked out in arrange(): below the minimum the mascot is hidden, and at the
// maximum it stops growing however much room is left.
constexpr double MASCOT_MIN_SCALE = 0.35;
constexpr double MASCOT_MAX_SCALE = 0.9;
constexpr double MASCOT_RAYS = 2.6;

// Takes a localization key, not a finished text. It serves the mistakes that can be told from the
// input alone, before any request is made.
void showProblem(const char* key)
{
    AlertBlue::show(getLSMarkup(key), {.title = getLS("STD_OUPS")});
}

/// To the heads-up picker, with the opponent when one is known.
void createGame(const QString& opponentId = {})
{
    logger.info("Opponent picked up, moving to the ThemePickerScreen ...");
    // Late answers call this too, when the home flow may already be gone. The null test then drops
    // the request quietly, where manager() would throw.
    if (auto* home = ScreenManager::currentAs<HomeScreenManager>())
        home->goThemePicker({.opponentId = opponentId});
}

bool sameIgnoringCase(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

} // namespace

FindOpponentScreen::FindOpponentScreen()
    : HeadedScreen(getLS("FIND_OPPONENT_TITLE"))
{
}

// For paths that cannot go on without the home flow: it throws instead of returning null, so
// callers may use the reference at once.
HomeScreenManager& FindOpponentScreen::manager()
{
    auto* home = ScreenManager::currentAs<HomeScreenManager>();
    if (!home)
        throw Error(
            QString("Invalid screen manager %1 for finding opponent!").arg(runtime::toText(ScreenManager::current())));
    return *home;
}

void FindOpponentScreen::initialize()
{
    HeadedScreen::initialize();
    // Called only for its throw, so that a screen opened under another manager fails here and not
    // at the first tap.
    std::ignore = manager();
    // Scrolls only where the open username panel still pushes the last buttons below the edge.
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
    const double sides = dp(AppTheme::DEFAULT_PADDING);
    setLayout(ui::VerticalLayout{.padding = {0, sides, dp(40), sides}});

    // One such spacer stands above the buttons and one below, with equal shares of the free
    // height, which keeps the column centred. The minimum stops them from closing up when the
    // username panel opens and takes that height.
    const auto flexible = [this](double least) {
        const auto spacer = add<Spacer>(Spacer::Size{});
        spacer->setPercentSize({.height = 50});
        spacer->setMinHeight(dp(least));
    };
    const auto gap = [this] { addChild(ControlFactory::getSpacer({.height = BUTTONS_GAP})); };
    // Behind the buttons and outside the column's layout, which stays the Part's own.
    const auto tray = make<ui::Group>();
    tray->setBackground(LookAssets::getScale9("VersusCardBG"));
    friendsTray_ = addChild(tray);
    mascot_ = addChild(make<Mascot>("HomeLemonSymbol", MASCOT_RAYS));
    // Left out of the layout, neither takes a place in the column, so arrange() has to set their
    // position by hand on each pass.
    for (const ui::ControlPtr& art : {friendsTray_, mascot_})
        art->setIncludeInLayout(false);
    flexible(10);
    addChild(makeUsernamePanel());
    gap();
    addChild(ControlFactory::getButton(getLS("FIND_OPPONENT_RANDOM"), ButtonsTheme::ORANGE_BIG,
                                       &FindOpponentScreen::findQuickGameFromOpponentScreen));
    gap();
    firstFriendsButton_ =
        addChild(ControlFactory::getButton(getLS("FIND_OPPONENT_FB_FRIENDS"), ButtonsTheme::FACEBOOK_BIG,
                                           bind(&FindOpponentScreen::findOpponentWithFacebook)));
    gap();
    lastFriendsButton_ = addChild(ControlFactory::getButton(
        getLS("FIND_OPPONENT_INAPP_FRIENDS"), ButtonsTheme::FRIENDS_BLUE_BIG, [] { manager().onFriendListModify(); }));
    // Where this button exists it replaces the previous one as lastFriendsButton_, and the tray
    // grows by a row. Another button added to this rank must do the same, or the tray would end
    // above it.
    if (RoamlyManager::roamlyIsUsable()) {
        gap();
        lastFriendsButton_ =
            addChild(ControlFactory::getButton(getLS("FIND_OPPONENT_SINGLE"), ButtonsTheme::ROAMLY_SINGLE_NEW,
                                               bind(&FindOpponentScreen::findSingleOpponent)));
    }
    flexible(LOWER_SPACER_MIN);
    shareButton_ = addChild(
        Share::getShareAppButton(true, {.label = "FIND_OPPONENT_SHARE_MY_USERNAME", .style = ButtonsTheme::BLUE_BIG}));
}

void FindOpponentScreen::arrange()
{
    // The base class goes first, because everything below reads the positions and sizes that the
    // layout gives to the buttons.
    HeadedScreen::arrange();
    // The tray sets the friends' ways apart as a second rank under the username and the random opponent.
    const double top = firstFriendsButton_->y() - dp(TRAY_OVERHANG_Y);
    // With dp() at 1, a first button at y 500 and a last one at y 700 that is 100 high give a top
    // of 484 and a bottom of 816, so the tray is 332 high.
    const double bottom = lastFriendsButton_->y() + lastFriendsButton_->height() + dp(TRAY_OVERHANG_Y);
    friendsTray_->setPosition(dp(AppTheme::DEFAULT_PADDING - TRAY_OVERHANG_X), top);
    friendsTray_->setSize(firstFriendsButton_->width() + 2 * dp(TRAY_OVERHANG_X), bottom - top);

    // The mascot fills the room that the column leaves above the share button, shrinking with it.
    mascot_->setScale(1);
    // Brings the mascot's size up to date before its height is used to work out the scale.
    mascot_->validate();
    const double roomTop = bottom + dp(MASCOT_MARGIN);
    const double room = shareButton_->y() - dp(MASCOT_MARGIN) - roomTop;
    // A mascot 400 high gets 0.5 in a room of 200. A room of 600 would give 1.5 and is held at
    // 0.9, while a room of 100 gives 0.25 and hides it. The inner maximum keeps a height of zero
    // from being a divisor.
    const double scale = std::min(MASCOT_MAX_SCALE, room / std::max(1.0, mascot_->height()));
    mascot_->setVisible(scale >= MASCOT_MIN_SCALE);
    // Too little room can make the scale tiny or negative; the hidden mascot then keeps the
    // minimum instead.
    mascot_->setScale(std::max(scale, MASCOT_MIN_SCALE));
    // Centring needs the size as seen, so the scale is applied first: 400 at 0.9 is 360, which
    // leaves 120 above and below in a room of 600.
    const QSizeF shown = mascot_->size() * mascot_->scaleX();
    mascot_->setPosition(std::round((width() - shown.width()) / 2), std::round(roomTop + (room - shown.height()) / 2));
}

// Puts the input and its search button behind a toggle button. Enter in the input and a tap on the
// button both lead to searchByUsername(), so its checks hold for either.
ui::ControlPtr FindOpponentScreen::makeUsernamePanel()
{
    usernameInput_ = ControlFactory::getTextInput({.prompt = getLSMarkup("FIND_OPPONENT_WITH_USERNAME_LBL"),
                                                   .maxChars = USERNAME_MAX_CHARS,
                                                   .allowedChars = Player::UNIQUE_USERNAME_RESTRICT});
    const auto search = ControlFactory::getButton(getLS("FIND_OPPONENT_WITH_USERNAME_BTN"), ButtonsTheme::GREEN,
                                                  bind(&FindOpponentScreen::searchByUsername));
    search->setMinWidth(dp(SEARCH_BUTTON_MIN_WIDTH));
    usernameInput_->addEventListener(ui::TextInput::ENTER, this, &FindOpponentScreen::searchByUsername);
    const auto content = ControlFactory::getVGroup(
        {usernameInput_, search},
        {.gap = dp(PANEL_SPACING), .padding = dp(PANEL_SPACING), .horizontalAlign = Align::Center}, Clip::Off);
    usernameInput_->setPercentSize({.width = 100});
    return make<TogglePanel>(
        ControlFactory::getToggleButton(getLS("FIND_OPPONENT_WITH_USERNAME"), ButtonsTheme::GREEN_BIG), content, 0.3);
}

void FindOpponentScreen::findQuickGameFromHome()
{
    // Must be set before the search starts, since findQuickGame() is shared by both entries and
    // does not know where it was called from.
    Analytics::currentOpponentSearchMethod = "Random home screen";
    findQuickGame();
}

void FindOpponentScreen::findQuickGameFromOpponentScreen()
{
    Analytics::currentOpponentSearchMethod = "Random";
    findQuickGame();
}

void FindOpponentScreen::findQuickGame()
{
    // A player without a single played turn skips the search and goes straight to the picker, with
    // no opponent named.
    if (AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS) == 0)
        return createGame();
    logger.info("Asking for a random opponent...");
    App::dispatchEventWith(AppEvent::PREVENT_HOMESCREEN_POPUPS);
    // The dialog has to close on either outcome: the success callback releases it, and a failure
    // does so through the handler's settle. No screen is captured, because the search may also
    // start from the home screen.
    auto wait = LoadingDialog::wait();
    HeadsUps::findQuickGame(
        [wait](const Ref<HeadsUpGame>& game) mutable {
            wait.release();
            if (!game) {
                // A null game is a regular answer and not a failure: the player opens a new game
                // without an opponent.
                logger.info("No quick game available, creating new one...");
                return createGame();
            }
            if (auto* home = ScreenManager::currentAs<HomeScreenManager>())
                home->goPlayHeadsUpGame(game);
        },
        AppError::getHandler({.settle = wait.releaser()}));
}

void FindOpponentScreen::searchByUsername()
{
    // Trimmed before the tests, so that blanks alone count as a missing name.
    const QString name = usernameInput_->text().trimmed();
    if (name.isEmpty())
        return showProblem("FRIENDS_LIST_MISSING_USERNAME");
    if (sameIgnoringCase(name, GameData::requirePlayer().uniqueUsername.trimmed()))
        return showProblem("FRIENDS_LIST_CANNOT_ADD_YOURSELF");
    // A local game with this opponent decides the outcome without a request: play it if it is the
    // player's turn, start a new one if it is over, or else tell the player that one is still
    // open.
    const Ref<HeadsUpGame> game = HeadsUps::getWithOpponent(HeadsUps::Criterion::UniqueUsername, name);
    if (!game)
        return searchOnServer(name);
    if (GameData::player->equivalent(game->getNextPlayer())) {
        logger.info("This is the current player's turn, going to play {0}", game);
        return manager().goPlayHeadsUpGame(game);
    }
    // Being finished is not enough: the player must also have been second in it, or the game must
    // have been given up. Any other game falls through to the message below.
    if (game->isFinished() && (game->isSecondPlayer(GameData::player) || game->isGivenUp()))
        return createGame(game->getOpponent(GameData::player)->id);
    logger.info("Opponent's turn, informing user.");
    // The error is made here without asking the server, so that the shared handler presents it
    // like one that came from there.
    AppError::getHandler()(make<BackendError>(BackendError::ALREADY_PLAYING_WITH_YOU));
}

void FindOpponentScreen::searchOnServer(const QString& name)
{
    logger.info("No game found client-side with a player whose username is {0}, searching server-side...", name);
    auto wait = LoadingDialog::waitFor(*this);
    // Copied now, because the input may hold something else by the time the answer arrives.
    const QString typed = usernameInput_->text();
    const auto found = bind([this, typed](const Ref<Player>& player) { foundPlayer(player, typed); });
    HeadsUps::findOpponent(
        name,
        [found, wait](const Ref<Player>& player) mutable {
            // The dialog goes first, since found() may raise an alert or leave the screen.
            wait.release();
            found(player);
        },
        AppError::getHandler({.settle = wait.releaser()}));
}

void FindOpponentScreen::foundPlayer(const Ref<Player>& player, const QString& typed)
{
    if (!player)
        return AppError::getHandler()(make<BackendError>(BackendError::USER_UNKNOWN));
    Analytics::currentOpponentSearchMethod = "Username";
    // Case counts here, unlike in the test against the player's own name. If "anna" finds a player
    // named "Anna", the names differ and the player is asked to confirm.
    if (player->name().trimmed() == typed.trimmed())
        return createGame(player->id);
    // The Yes button needs only the id, so its callback holds neither this screen nor the player.
    // No has no callback, and nothing is started.
    const QString id = player->id;
    AlertBlue::show(getLSMarkup("FIND_OPPONENT_DID_YOU_MEAN", player->name()),
                    {.title = getLS("FIND_OPPONENT_OPPONENT"),
                     .buttons = {{getLS("STD_NO")}, {getLS("STD_YES"), [id] { createGame(id); }}},
                     .icon = make<Avatar>(player, AvatarOptions{.displayCrown = false})});
}

void FindOpponentScreen::findOpponentWithFacebook()
{
    // With a session open, a player with friends goes to their list, and one without any is
    // offered to send invitations instead.
    if (Social::hasFacebookSession()) {
        if (!Friends::fbFriends().empty())
            return manager().displayFacebookFriendScreen();
        return Social::sendFacebookInviteRequest(
            [](const QStringList&) { ScreenManager::displayAchievementsOnCurrentScreen(); });
    }
    Analytics::currentOpponentSearchMethod = "Facebook friend";
    logger.info("open facebook session ...");
    auto wait = LoadingDialog::waitFor(*this);
    const auto showFriends = [wait]() mutable {
        TicketRequestManager::init({}, {}, true);
        wait.release();
        if (auto* home = ScreenManager::currentAs<HomeScreenManager>())
            home->displayFacebookFriendScreen();
    };
    const auto failed = AppError::getHandler({.settle = wait.releaser()});
    // The friends are requested only once the session is open. showFriends serves as both of the
    // first two callbacks, so either leads to the friends' screen, while an error in either step
    // reaches failed, which closes the dialog.
    Social::openFacebookSession([=] { Friends::updateFbFriends(showFriends, showFriends, failed); }, failed);
}

void FindOpponentScreen::findSingleOpponent()
{
    logger.info("Finding single opponent");
    Analytics::logGlobalEvent(AnalyticsEvent::ROAMLY_CLICKED);
    Analytics::currentOpponentSearchMethod = "Roamly";
    // The id comes back whenever a player is chosen in the overlay, so the home flow is looked up
    // at that moment and not before.
    RoamlyManager::openOverlay([](const QString& playerId) {
        if (auto* home = ScreenManager::currentAs<HomeScreenManager>())
            home->goThemePicker({.opponentId = playerId});
    });
}

} // namespace brivio
