/*
 * Lists the Facebook friends who play, under a button that invites more. initialize() builds the
 * list from what Friends already holds, then asks for an update, whose callback runs buildList() a
 * second time. The first run hands the list its data, and later runs merge into it, so that rows
 * already there keep their places. The row callbacks lead to the actions shared with the other
 * friends screen, except for defy(), which starts a new heads-up by Facebook id.
 */
#include "game/screens/friends/FbFriendsListScreen.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/screens/friends/FriendActions.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/social/Social.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"FbFriendsListScreen"};

void invite()
{
    // The ids handed to the callback are not used; the answer only prompts the display of
    // achievements, on whichever screen is current by then.
    Social::sendFacebookInviteRequest([](const QStringList&) { ScreenManager::displayAchievementsOnCurrentScreen(); });
}

} // namespace

FbFriendsListScreen::FbFriendsListScreen()
    : HeadedScreen(getLS("FIND_FB_FRIENDS_TITLE"))
{
}

void FbFriendsListScreen::initialize()
{
    HeadedScreen::initialize();
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setShowsScrollBars(false);
    setLayout(ui::VerticalLayout{.padding = dp({15, 15, 0})});
    addChild(ControlFactory::getButton(getLS("INVITE_FRIENDS_BTN"), ButtonsTheme::GREEN_BIG, invite));
    addChild(ControlFactory::getSpacer({.height = 10}));
    list_ = add<FriendList>(0, 15_dp, 0, 0);
    // The screen itself does not scroll, so the list takes the height left under the button.
    list_->setPercentSize({.height = 100});
    buildList();

    logger.info("Fetching Facebook friends of {0} ...", GameData::player);
    Friends::updateFbFriends(bind([this] {
                                 logger.info("Facebook friends updated");
                                 buildList();
                             }),
                             {}, AppError::getHandler());
}

void FbFriendsListScreen::buildList()
{
    const RefList<FriendData> friends = Friends::playingFbFriends();
    logger.info("{0} playing Facebook friends, building list ...", friends.size());
    RefList<ListFriendData> rows;
    for (const auto& data : friends) {
        auto row = ListFriendData::toListFriendData(data);
        row->defyCallback = &FbFriendsListScreen::defy;
        row->nudgeCallback = nudgeFriend;
        row->playCallback = [](const Ref<ListFriendData>& friendRow) {
            logger.info("Player wants play with its Facebook friend : {0}", friendRow->playerId);
            playWithFriend(friendRow);
        };
        rows.push_back(row);
    }
    logger.info("Displayed {0} playing Facebook friends.", rows.size());
    if (list_->hasDataProvider())
        merge(rows);
    else
        list_->setDataProvider(std::move(rows));
    // The count is read after the rows are in, so the note follows what the list really holds. The
    // invalidation then brings an arrange(), which places the note once the list has its bounds.
    emptyNote_.update(*this, *list_, list_->numItems());
    invalidate();
}

void FbFriendsListScreen::arrange()
{
    HeadedScreen::arrange();
    emptyNote_.arrange(*list_);
}

void FbFriendsListScreen::merge(const RefList<ListFriendData>& rows)
{
    // Going backwards keeps the indices still to visit valid after a removal. With A, B, C in the
    // list and A, C, D in the new rows, B goes first; then A and C are replaced in place and D is
    // added at the end.
    for (int index = list_->numItems() - 1; index >= 0; --index) {
        if (ListFriendData::getItemIndexFromCollection(rows, *list_->items()[index]) < 0)
            list_->removeItemAt(index);
    }
    for (const auto& row : rows) {
        // A friend already listed still gets the new row object, so that changed data and fresh
        // callbacks reach the list.
        if (const int index = list_->getItemIndex(*row); index >= 0)
            list_->setItemAt(row, index);
        else
            list_->addItem(row);
    }
}

void FbFriendsListScreen::defy(const Ref<ListFriendData>& row)
{
    logger.info(
        "Player wants to create a new HeadsUp with its Facebook friend : {0}. Moving to theme picker screen ...",
        row->playerId);
    inHomeFlow([&](HomeScreenManager& home) { home.goPlayHeadsUpWithFBFriend(row->fbId.value_or(QString())); });
}

} // namespace brivio
