/*
 * Turns the stored heads-ups into a list in sections and acts on its rows. update() builds the
 * rows, leaving out games given up, and layOutSections() puts those to play first, then the button
 * for a new game, then the rest. Giving up rebuilds the whole list, a nudge replaces one row where
 * it stands, and a pull loads the store again before rebuilding.
 */
#include "game/screens/home/HomeHeadsUpScreen.h"

#include "game/controls/PullToRefresh.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/logo/Mascot.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/social/FBPeriodicRequestsHandler.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/notifhandler/NotifHandler.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HeadsUpGameManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/social/Social.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

const runtime::Logger logger{"HomeHeadsUpScreen"};

constexpr double verticalPadding = 15;
constexpr double MASCOT_RAYS = 2.4;

using Items = std::vector<HomeSubScreenItemDescriptor>;

void findOpponent()
{
    App::dispatchEventWith(AppEvent::PREVENT_HOMESCREEN_POPUPS);
    inHomeFlow(&HomeScreenManager::onFindOpponent);
}

void play(const Ref<HeadsUpGame>& game)
{
    withTickets(game->getFee(), [game] {
        // Inside the action, so that the pop-ups are held back only once the tickets suffice.
        App::dispatchEventWith(AppEvent::PREVENT_HOMESCREEN_POPUPS);
        inHomeFlow([&](HomeScreenManager& home) { home.goPlayHeadsUpGame(game); });
    });
}

void remindOnFacebook(const Ref<Player>& opponent)
{
    // The order matters: the opponent may be null, and fbID is read only for a Facebook player.
    if (!opponent || !opponent->isFacebookPlayer() || !FBPeriodicRequestsHandler::canSendRequestTo(*opponent->fbID))
        return;
    Social::facebookAppRequest({.title = getLS("FB_APP_REQUEST_DEFAULT_TITLE"),
                                .message = getLS("FB_APP_REQUEST_HEADSUP_YOUR_TURN", GameData::player->uniqueUsername),
                                .to = {*opponent->fbID}},
                               {});
}

// Compares downwards: rows that can be nudged come first, and the newest leads within each group.
// Equal keys give false, as the sort requires, and keep their order.
bool isListedBefore(const HeadsUpRow& first, const HeadsUpRow& second)
{
    const auto key = [](const HeadsUpRow& row) {
        return std::pair(row.state == HeadsUpState::NUDGABLE, row.headsUp->updatedAt);
    };
    return key(first) > key(second);
}

void addGap(Items& items)
{
    if (!items.empty())
        items.emplace_back(SpacerRow{static_cast<int>(dp(verticalPadding))});
}

// The rows are taken by value, so the sort and the mark for the last item touch only this
// section's copy.
void addSection(Items& items, const QString& title, std::vector<HeadsUpRow> rows)
{
    if (rows.empty())
        return;
    addGap(items);
    items.emplace_back(HeaderRow{title});
    std::ranges::stable_sort(rows, isListedBefore);
    // Must follow the sort, which decides which row is last.
    rows.back().isLastItem = true;
    items.insert(items.end(), rows.begin(), rows.end());
}

Items layOutSections(const std::vector<HeadsUpRow>& rows)
{
    const auto isPlayable = [](const HeadsUpRow& row) { return row.state == HeadsUpState::PLAYABLE; };
    Items items;
    addSection(items, getLS("HOME_HEADSUP_TOPLAY_TITLE"), filtered(rows, isPlayable));
    addGap(items);
    items.emplace_back(FullButtonRow{getLS("HOME_HEADSUP_NEWGAME_BTN"), findOpponent});
    // With nothing to play, the same title appears below the button, over a row for a random
    // opponent. The list then starts with the button, without a gap above it.
    if (std::ranges::none_of(rows, isPlayable)) {
        addGap(items);
        items.insert(items.end(), {HeaderRow{getLS("HOME_HEADSUP_TOPLAY_TITLE")}, RandomHeadsUpRow()});
    }
    addSection(items, getLS("HOME_HEADSUP_WAITING_TITLE"), filtered(rows, std::not_fn(isPlayable)));
    return items;
}

} // namespace

void HomeHeadsUpScreen::initialize()
{
    setLayout({.padding = dp({verticalPadding, 0})});
    pullToRefresh_ = PullToRefresh::attach(*this, bind(&HomeHeadsUpScreen::refresh));
    // Behind the rows, which never reach it while it shows.
    mascot_ = addChildAt(make<Mascot>("HomeLemonSymbol", MASCOT_RAYS), 0);
    update();
}

void HomeHeadsUpScreen::arrange()
{
    // The content must be laid out first, since the mascot gets the height left below it.
    HomeSubScreenList::arrange();
    mascot_->keepCompanyIn({0, contentSize().height(), width(), height() - contentSize().height()});
}

void HomeHeadsUpScreen::update()
{
    setItems(layOutSections(buildRows()));
    Avatar::updateAllAvatars();
    if (popupsComplete)
        HeadsUpGameManager::showPendingGivenUpGames();
    // Set last, when the rows are in place.
    updateComplete = true;
}

std::vector<HeadsUpRow> HomeHeadsUpScreen::buildRows()
{
    std::vector<HeadsUpRow> rows;
    for (const Ref<HeadsUpGame>& stored : HeadsUps::headsUps()) {
        // A row shows and acts on the next game where there is one, but its state is asked of the
        // stored game.
        const Ref<HeadsUpGame> game = stored->nextGame ? stored->nextGame : stored;
        try {
            if (const HeadsUpState state = HeadsUps::getState(stored); state != HeadsUpState::GIVEN_UP)
                rows.push_back(buildRow(game, state));
        } catch (const std::exception&) {
            logger.error("Error parsing Game's content : {0}", game);
            HeadsUps::removeFromCache(game);
        }
    }
    return rows;
}

HeadsUpRow HomeHeadsUpScreen::buildRow(const Ref<HeadsUpGame>& game, HeadsUpState state)
{
    HeadsUpRow row = HeadsUpRow::scored(game, state);
    // Each callback holds its game by value, so it acts on that game even after the store has
    // changed.
    row.onPlayCallback = [game] { play(game); };
    row.onGiveUpCallback = [this, game] { askToGiveUp(game); };
    row.onNudgeCallback = [this, game] { nudge(game); };
    return row;
}

void HomeHeadsUpScreen::askToGiveUp(const Ref<HeadsUpGame>& game)
{
    const auto giveUp = [this, game] {
        // The list is rebuilt right after this call, without waiting for an answer.
        HeadsUps::giveUp(game);
        update();
    };
    AlertBlue::show(getLSMarkup("HOME_HEADSUP_CONFIRM_GIVEUP", game->getOpponent(GameData::player)->name()),
                    {.title = getLS("HOME_HEADSUP_CONFIRM_GIVEUP_TITLE"),
                     .buttons = {{getLS("HOME_HEADSUP_CONFIRM_GIVEUP_BTN"), giveUp}, {getLS("STD_CANCEL")}}});
}

void HomeHeadsUpScreen::nudge(const Ref<HeadsUpGame>& game)
{
    // Comes before the loop, which reads the state that results from it.
    HeadsUps::nudge(game);
    // The row changes where it stands, so that it does not jump from under the finger.
    for (int index = 0; index < numItems(); ++index) {
        if (const auto* row = std::get_if<HeadsUpRow>(&items()[index]); row && row->headsUp->equivalent(game)) {
            // A copy is changed and put back at the same index. The row keeps its place until the
            // next update() sorts the list afresh.
            HeadsUpRow nudged = *row;
            nudged.state = HeadsUps::getState(game);
            replaceItem(index, nudged);
        }
    }
    remindOnFacebook(game->getOpponent(GameData::player));
}

void HomeHeadsUpScreen::refresh()
{
    // The indicator ends before the rows are rebuilt. On failure, completingThen() ends it and
    // passes the error on.
    const auto succeeded = [this] {
        pullToRefresh_->refreshComplete();
        update();
        NotifHandler::refreshAll();
    };
    HeadsUps::update(succeeded, pullToRefresh_->completingThen(AppError::getHandler()), true);
    // Starts at once, without waiting for the heads-ups.
    loadReceivedTickets();
}

} // namespace brivio
