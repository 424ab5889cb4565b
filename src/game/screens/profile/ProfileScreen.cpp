/*
 * Shows one player's profile and, for another player, the actions towards them. Opening it paints
 * a complete profile that is already known, or else a loading indicator, and in both cases asks
 * for a fresh one. Each answer goes into `profile_`, from which the whole content is built anew,
 * so `profile_` must be set before the content is displayed. Taps lead either into the home flow
 * or to a request behind a waiting dialog.
 */
#include "game/screens/profile/ProfileScreen.h"

#include "game/analytics/Analytics.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/dialogs/LoadingLemons.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HomeListItem.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/profile/ProfileStats.h"
#include "game/controls/store/Shops.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/theme/ThemeIcon.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/Categories.h"
#include "game/data/Challenges.h"
#include "game/data/Friends.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/PlayerProfiles.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/ChallengeGame.h"
#include "game/model/StatCriteria.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/profile/ProfilePlayerGroup.h"
#include "game/social/OpenGraph.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/Header.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

constexpr double HEADER_HEIGHT = 88;
constexpr double CONTENT_GAP = 20;
/// Deepens the screen's blue behind the content, so that the light group titles read on it.
constexpr display::Rgb BACKDROP_COLOR = 0x0A2F4D;
constexpr double BACKDROP_ALPHA = 0.5;

/// A missing count reads as none.
int medalsOf(const PlayerProfileResult& profile, int cup)
{
    // With two counts stored, cup 2 yields 0. Only the upper bound is checked, so `cup` must not
    // be negative.
    return cup < std::ssize(profile.medalsStats) ? profile.medalsStats[cup] : 0;
}

} // namespace

ProfileScreen::ProfileScreen() = default;

void ProfileScreen::initialize()
{
    HeadedScreen::initialize();
    setLayout(ui::VerticalLayout{.gap = dp(CONTENT_GAP), .padding = dp({15, 15, 30})});
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
    setShowsScrollBars(false);
    setBackground(make<display::Quad>(1, 1, BACKDROP_COLOR, BACKDROP_ALPHA));
    // Without a player only the layout and the backdrop are set up: no title, no header button and
    // no request.
    if (!player)
        return;

    // Must be known before any content is displayed, as it decides both the header button here and
    // whether the actions are added.
    isOwnProfile_ = player->equivalent(GameData::player);
    Analytics::openedPlayerProfile(player);
    setTitle(player->name());
    ControlFactory::fitAsName(header()->titleRenderer());
    const auto headerButton = isOwnProfile_
        ? ControlFactory::getButton({}, ButtonsTheme::ACHIEVEMENTS,
                                    [] { inHomeFlow(&HomeScreenManager::onAchievement); })
        : ControlFactory::getButton({}, ButtonsTheme::CHAT, bind(&ProfileScreen::triggerChatScreen));
    setRightItems({headerButton});
    categories_ = Categories::categories();

    // An incomplete profile counts as none. `profile_` then stays null behind the loading
    // indicator until the answer comes.
    if (const auto known = PlayerProfiles::getProfile(player->id, false); known && known->isComplete()) {
        profile_ = known;
        displayScreenContent();
    } else {
        showLoadingIndicator();
    }
    // The memory and the avatars take the answer even when the screen has gone.
    PlayerProfiles::load(
        player,
        [show = bind(&ProfileScreen::playerProfileLoaded)](const Ref<PlayerProfileResult>& profile) {
            Avatar::updateAllAvatars();
            show(profile);
        },
        AppError::getHandler());
}

void ProfileScreen::showLoadingIndicator()
{
    const auto indicator = add<LoadingJumpingLemonMC>();
    // Kept out of the vertical layout, which would otherwise place it like the content. It is
    // validated before its size is read. The header's height comes off the stage's: with a scale
    // of 1, a stage 800 high and an indicator 100 high, y is (800 - 88 - 100) / 2 = 306.
    indicator->setIncludeInLayout(false);
    indicator->validate();
    const QSizeF stage = display::stage().size();
    indicator->setPosition((stage.width() - indicator->width()) / 2,
                           (stage.height() - dp(HEADER_HEIGHT) - indicator->height()) / 2);
}

void ProfileScreen::playerProfileLoaded(const Ref<PlayerProfileResult>& profile)
{
    profile_ = profile;
    displayScreenContent();
}

void ProfileScreen::displayScreenContent()
{
    // Walks a copy of the list, so that disposing a child cannot upset the loop. This clears the
    // loading indicator as well as the content of an earlier profile.
    for (const auto& child : display::Container::Children(children()))
        child->dispose();
    // Both buttons went with the children above, and the actions may not make them again, so no
    // pointer to a disposed button may stay behind.
    addFriendBtn_ = playBtn_ = nullptr;

    const PlayerProfileResult& profile = *profile_;
    add<ProfilePlayerGroup>(player, FriendsRanking::getRankToDisplay(FriendsRanking::getRank(player)),
                            profile.eloRating, medalsOf(profile, 0), medalsOf(profile, 1), medalsOf(profile, 2));
    // What counts is whether the signed-in player is premium, not the player whose profile is
    // shown.
    if (GameData::player->isPremium) {
        for (const auto& group : ProfileStats::displayRealStats(profile, categories_))
            addChild(group);
    } else {
        addChild(ProfileStats::displayFakeStats(profile, categories_));
    }
    if (!isOwnProfile_)
        addActions();
}

// The vertical layout stacks the children in the order they are added here. Friendship and the
// heads-up are looked up again on each rebuild, so a fresh profile also brings the buttons up to
// date.
void ProfileScreen::addActions()
{
    if (RoamlyManager::isAcquaintance(player)) {
        addChild(ControlFactory::getButton(getLS("PROFILE_SEE_ROAMLY_PROFILE"), ButtonsTheme::ROAMLY_SINGLE,
                                           bind(&ProfileScreen::openRoamlyProfile)));
    }
    if (!Friends::isFriend(player)) {
        addFriendBtn_ = addChild(ControlFactory::getButton(getLS("PROFILE_ADD_AS_FRIEND"), ButtonsTheme::GREEN_BIG,
                                                           bind(&ProfileScreen::addAsFriend)));
    }
    headsUp_ = HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, player->id);
    // No heads-up gives an empty state, which offers play just as a playable or given up one does.
    // In any other state there is no play button.
    const auto state = headsUp_ ? std::optional(HeadsUps::getState(headsUp_)) : std::nullopt;
    if (!state || state == HeadsUpState::PLAYABLE || state == HeadsUpState::GIVEN_UP) {
        playBtn_ = addChild(ControlFactory::getButton(getLS("STD_PLAY"), ButtonsTheme::GREEN_BIG,
                                                      bind(&ProfileScreen::playHeadsUpHandler)));
    }
    // Stops here so that no group title stands over an empty list.
    if (profile_->challenges.empty())
        return;
    std::vector<HomeRowDescriptor> rows;
    for (const auto& challenge : profile_->challenges)
        rows.push_back(getChallengeDescriptor(challenge));
    const auto list = add<HomeGroupedList>(Insets{0});
    // The list does not scroll by itself: it takes its place in the content, and the screen
    // scrolls the whole.
    list->setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    list->setGroups({{.header = getLS("PROFILE_WAITING_CHALLENGES"), .children = std::move(rows)}});
}

void ProfileScreen::triggerChatScreen()
{
    inHomeFlow([this](HomeScreenManager& home) { home.onChat(player); });
}

void ProfileScreen::openRoamlyProfile()
{
    RoamlyManager::openUserProfile(player);
}

void ProfileScreen::addAsFriend()
{
    // The waiting dialog has two ways out: `added` releases it on success, and the error handler
    // does so through `settle`. A new way to end the request must release it too.
    auto wait = LoadingDialog::waitFor(*this);
    const auto added = [wait, shown = bind(&ProfileScreen::onAddedAsFriend)]() mutable {
        wait.release();
        shown();
    };
    Friends::befriend(player, added, AppError::getHandler({.settle = wait.releaser()}));
}

void ProfileScreen::onAddedAsFriend()
{
    AlertBlue::show(getLSMarkup("FRIENDS_LIST_FRIEND_ADDED", player->name()),
                    {.title = getLS("FRIENDS_LIST_FRIEND_ADDED_TITLE")});
    // The button can be gone by now: a profile that arrived during the request rebuilds the
    // content, and leaves this null if the player already counts as a friend.
    if (addFriendBtn_)
        addFriendBtn_->dispose();
    addFriendBtn_ = nullptr;
    Analytics::addedFriend(player, "Profile");
}

void ProfileScreen::playHeadsUpHandler()
{
    // The game is made only to ask its fee, so the fee does not depend on whether a heads-up is
    // continued or begun. When tickets are short, playing is handed to the tickets window as what
    // follows.
    const int fee = make<HeadsUpGame>()->getFee();
    if (GameData::hasEnoughTickets(fee))
        playHeadsUp();
    else
        TicketsWindow::show(fee, bind(&ProfileScreen::playHeadsUp));
}

// Continues the heads-up found when the actions were last built, a given up one included. Without
// one, a theme is picked first for a new game against this player.
void ProfileScreen::playHeadsUp()
{
    inHomeFlow([this](HomeScreenManager& home) {
        if (headsUp_)
            home.goPlayHeadsUpGame(headsUp_);
        else
            home.goThemePicker({.opponentId = player->id});
    });
}

// Returns a maker of the row rather than the row, because its background depends on whether it
// comes last. The maker holds copies of all it needs and can run after this method has returned. A
// challenge without a theme or category gets empty texts.
HomeRowDescriptor ProfileScreen::getChallengeDescriptor(const Ref<ChallengeGame>& challenge)
{
    const Ref<Theme> theme = challenge->theme;
    const Ref<Category> category =
        theme && theme->category ? Categories::getCategoryById(theme->category->id) : nullptr;
    const auto pickUp = getPlayChallengeHandler(challenge);
    return [=](bool isLastItem) {
        auto row = make<HomeListItem>();
        row->setPlace(underHeader(isLastItem));
        row->setIcon(make<ThemeIcon>(theme));
        row->topLabel().setStyleName(LabelsTheme::THEME_PICKER_THEME);
        row->setPlainTextTop(theme ? theme->name : QString());
        row->bottomLabel().setStyleName(LabelsTheme::THEME_PICKER_CATEGORY);
        row->bottomLabel().setTextFormat(
            LabelsTheme::getThemePickerCategoryTextRendererFactory(category ? category->color : QString()));
        row->setTextBottom(category ? category->name : QString());
        row->setAccessory(
            ControlFactory::getButton(QString::number(challenge->stake), ButtonsTheme::GREEN_SMALL_COINS, pickUp));
        return row;
    };
}

// Checks the coins for the stake first, then the tickets for the fee, and only then picks up. With
// 40 coins and a stake of 50, the coins alert ends it before tickets are looked at.
std::function<void()> ProfileScreen::getPlayChallengeHandler(const Ref<ChallengeGame>& challenge)
{
    return bind([this, challenge] {
        if (!GameData::hasEnoughCoins(challenge->stake))
            return Shops::showNotEnoughCoinsAlert();
        // Also serves as the step after the tickets window, so a player who comes that way is
        // asked whatever their progress.
        const auto confirm = bind([this, challenge] {
            AlertBlue::show(getLSMarkup("HOME_CHALLENGES_PICKUP", challenge->stake),
                            {.title = getLS("HOME_CHALLENGES_PICKUP_TITLE"),
                             .buttons = {{getLS("STD_CANCEL")},
                                         {getLS("STD_YES"), bind([this, challenge] { pickUp(challenge); })}}});
        });
        const int fee = make<ChallengeGame>()->getFee();
        if (!GameData::hasEnoughTickets(fee))
            return TicketsWindow::show(fee, confirm);
        // A progress of 0 asks for confirmation first; from 1 on, the tap picks the challenge up
        // directly.
        if (AchievementsProgress::getPlayerProgress(StatCriteria::PICKUP_CHALLENGES) < 1)
            confirm();
        else
            pickUp(challenge);
    });
}

void ProfileScreen::pickUp(const Ref<ChallengeGame>& challenge)
{
    auto wait = LoadingDialog::waitFor(*this);
    // Captures the wait but not the screen, and calls a static method, so a challenge picked up on
    // the backend still leads to its game after the screen has gone. On failure `settle` releases
    // the wait instead.
    const auto pickedUp = [wait](const Ref<ChallengeGame>& picked) mutable {
        wait.release();
        challengePickedUp(picked);
    };
    Challenges::pickUp(challenge, pickedUp, AppError::getHandler({.settle = wait.releaser()}));
}

void ProfileScreen::challengePickedUp(const Ref<ChallengeGame>& pickedUp)
{
    OpenGraph::pickup(pickedUp);
    // The lambda borrows `pickedUp`, so it has to run before this call returns.
    inHomeFlow([&](HomeScreenManager& home) { home.goPlayChallenge(pickedUp); });
}

} // namespace brivio
