/*
 * Lists the player's friends under a panel for adding one by username. The list is built once from
 * what Friends holds; after that, friendAdded() and deleteFriend() change single rows, and each
 * updates the empty note. Adding runs from findProblem(), which stops a bad name on the device,
 * through the request to friendAdded(), which needs the screen still there. All rows come from
 * rowFor(), so that one added later behaves like those of the first build.
 */
#include "game/screens/friends/FriendsListScreen.h"

#include "game/analytics/Analytics.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/screens/friends/FriendActions.h"
#include "game/screens/friends/NoteCard.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

const runtime::Logger logger{"FriendsListScreen"};

// Caps what can be typed in the username field.
constexpr int USERNAME_MAX_CHARS = 40;

// Takes the localization key of the message, so findProblem() can hand back a key and leave the
// wording to this function.
void warn(const QString& key)
{
    AlertBlue::show(getLSMarkup(key), {.title = getLS("STD_OUPS")});
}

} // namespace

FriendsListScreen::FriendsListScreen()
    : HeadedScreen(getLS("FRIENDS_LIST_SCREEN_TITLE"))
{
}

void FriendsListScreen::initialize()
{
    HeadedScreen::initialize();
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setShowsScrollBars(false);
    setLayout(ui::VerticalLayout{.gap = 10_dp, .padding = dp({15, 15, 0})});

    usernameInput_ = ControlFactory::getTextInput({.prompt = getLSMarkup("FRIENDS_LIST_FIND_WITH_USERNAME"),
                                                   .maxChars = USERNAME_MAX_CHARS,
                                                   .allowedChars = Player::UNIQUE_USERNAME_RESTRICT});
    usernameInput_->setPercentSize({.width = 100});
    const auto addButton = ControlFactory::getButton(getLS("FRIENDS_LIST_ADD_FRIEND"), ButtonsTheme::GREEN,
                                                     bind(&FriendsListScreen::addFriend));
    // Across the panel, so that a long label keeps room on both sides.
    addButton->setPercentSize({.width = 100});
    const auto content =
        ControlFactory::getVGroup({usernameInput_, addButton}, {.gap = 12_dp, .padding = dp({12, 20, 16})}, Clip::Off);
    // The panel's toggle and the button inside it carry the same label; only the inner one sends
    // the request.
    addFriendPanel_ = add<TogglePanel>(
        ControlFactory::getToggleButton(getLS("FRIENDS_LIST_ADD_FRIEND"), ButtonsTheme::GREEN_BIG), content);

    list_ = add<FriendList>(0, 15_dp, 0, 0);
    // The list takes the height that the panel leaves, and the screen itself does not scroll.
    list_->setPercentSize({.height = 100});
    buildList();
}

void FriendsListScreen::showNoteWhileEmpty()
{
    emptyNote_.update(*this, *list_, list_->numItems());
}

void FriendsListScreen::arrange()
{
    HeadedScreen::arrange();
    // The note stands outside the layout, so it has to follow the list by hand after each pass of
    // the base class.
    emptyNote_.arrange(*list_);
}

Ref<ListFriendData> FriendsListScreen::rowFor(const Ref<FriendData>& data)
{
    auto row = ListFriendData::toListFriendData(data);
    row->defyCallback = &FriendsListScreen::defy;
    row->nudgeCallback = nudgeFriend;
    row->playCallback = [](const Ref<ListFriendData>& friendRow) {
        logger.info("Playing game ...");
        playWithFriend(friendRow);
    };
    // Bound to this screen, unlike the other three callbacks, because deleting also changes the
    // list and the note.
    row->deleteCallback = bind(&FriendsListScreen::deleteFriend);
    return row;
}

void FriendsListScreen::buildList()
{
    const RefList<FriendData> friends = Friends::friends();
    logger.info("{0} playing friends, building list ...", friends.size());
    RefList<ListFriendData> rows;
    for (const auto& data : friends)
        rows.push_back(rowFor(data));
    list_->setDataProvider(std::move(rows));
    logger.info("Displayed {0} playing friends.", friends.size());
    showNoteWhileEmpty();
    // The note may have been placed before the list had its bounds; the layout asked for here
    // places it again.
    invalidate();
}

// Returns the localization key of the first problem found, or nothing when the name may be sent.
// The username is expected to be trimmed already, so that one made of spaces counts as missing.
OptionalText FriendsListScreen::findProblem(const QString& username) const
{
    if (username.isEmpty())
        return "FRIENDS_LIST_MISSING_USERNAME";
    const QString own = GameData::player->uniqueUsername.trimmed();
    // Case is ignored here: a player called "Anna" who types "anna" is told that they cannot add
    // themselves.
    if (!own.isEmpty() && username.compare(own, Qt::CaseInsensitive) == 0)
        return "FRIENDS_LIST_CANNOT_ADD_YOURSELF";
    const RefList<FriendData> friends = Friends::friends();
    if (std::ranges::any_of(friends, [&](const auto& listed) { return listed->name() == username; }))
        return "FRIENDS_LIST_FRIEND_ALREADY_IN_LIST";
    return {};
}

void FriendsListScreen::addFriend()
{
    const QString username = usernameInput_->text().trimmed();
    if (const OptionalText problem = findProblem(username))
        return warn(*problem);
    logger.info("Adding {0} as a friend", username);
    auto wait = LoadingDialog::waitFor(*this);
    // The player may have left with the back key meanwhile: the friend is kept all the same.
    const auto showAdded = bind(&FriendsListScreen::friendAdded);
    Friends::befriendByUsername(
        username,
        [showAdded, wait](const Ref<Player>& added) mutable {
            // The loading dialog goes before the alert comes up, so that the two do not overlap.
            // The alert and the analytics do not depend on this screen, so they come even when
            // showAdded has no screen left to update.
            wait.release();
            AlertBlue::show(getLSMarkup("FRIENDS_LIST_FRIEND_ADDED", added->name()),
                            {.title = getLS("FRIENDS_LIST_FRIEND_ADDED_TITLE"), .icon = make<Avatar>(added)});
            Analytics::addedFriend(added, "FriendList");
            showAdded(added);
        },
        AppError::getHandler({.settle = wait.releaser()}));
}

void FriendsListScreen::friendAdded(const Ref<Player>& added)
{
    // A panel still opening counts as open, or it would finish its animation and stay open after
    // the friend was added.
    if (addFriendPanel_->isExpanded() || addFriendPanel_->isExpanding())
        addFriendPanel_->collapse();
    usernameInput_->setText({});
    const auto row = rowFor(added->toFriendData());
    // A friend who already has a row does not get a second one.
    if (list_->getItemIndex(*row) < 0)
        list_->addItem(row);
    showNoteWhileEmpty();
}

void FriendsListScreen::deleteFriend(const Ref<ListFriendData>& row)
{
    const Ref<Player> player = row->toPlayer();
    // Only a failure is listened for: the alert and the removal of the row follow at once, without
    // waiting for the backend.
    Friends::unfriend(player, AppError::getHandler());
    AlertBlue::show(getLSMarkup("FRIEND_REMOVE_HINT", row->name()), {.title = getLS("FRIEND_REMOVE_HINT_TITLE")});
    // The row is looked up again instead of trusting a remembered position, and a negative index
    // means that it is no longer listed.
    if (const int index = list_->getItemIndex(*row); index >= 0)
        list_->removeItemAt(index);
    showNoteWhileEmpty();
    logger.info("{0} was successfully removed from the friend list.", row->name());
}

void FriendsListScreen::defy(const Ref<ListFriendData>& row)
{
    logger.info("Player wants to play against {0}. Moving to the theme picker...", row->name());
    inHomeFlow([&](HomeScreenManager& home) { home.goThemePicker({.opponentId = row->playerId}); });
}

} // namespace brivio
