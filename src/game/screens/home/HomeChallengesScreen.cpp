/*
 * Keeps a scrolling list of challenge rows in line with the Challenges store and acts on taps. An
 * update matches rows to challenges, sorts them and ends in updateScreen(), which adds headings
 * and rows again in display order. The player's own rows are one sorted vector, cut in two there:
 * the upper part goes to the top of the list, the waiting part to the bottom. Taps lead to
 * playing, to collecting an overdue challenge, or to a pick-up, where coins, tickets and sometimes
 * a confirmation come before the backend call.
 */
#include "game/screens/home/HomeChallengesScreen.h"

#include "game/controls/PullToRefresh.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HomeListHeader.h"
#include "game/controls/logo/Mascot.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/store/Shops.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/data/UnsavedTurns.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/StatCriteria.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/TwoPlayersGameManager.h"
#include "game/social/OpenGraph.h"

namespace brivio {

namespace {

constexpr double gap = 15;
constexpr double MASCOT_RAYS = 2.4;

// These states must stay the last two in listOrder(), because updateScreen() cuts the sorted rows
// at the first one that waits.
bool isWaiting(ChallengeState state)
{
    return state == ChallengeState::LOCKED || state == ChallengeState::WAITING;
}

// A finished challenge stays listed until the player has seen its results.
bool isListed(const Ref<ChallengeGame>& challenge)
{
    if (!challenge->findTurn(GameData::player))
        return false;
    if (challenge->isFinished())
        return !challenge->hasSeenResults(GameData::player);
    return !challenge->isOverdue && !challenge->isLockExpired();
}

// Sorts by the state's place in the array, then by date, oldest first: any FINISHED row (place 0)
// precedes any LOCKED one (place 3). A state missing from the array sorts last.
auto listOrder(const Ptr<HomePlayerChallengeDisplayer>& row)
{
    using enum ChallengeState;
    // Static because the key is an iterator into it: keys from separate calls must point into the
    // same living array.
    static constexpr std::array order{FINISHED, OVERDUE, EXPIRED, LOCKED, WAITING};
    return std::pair(std::ranges::find(order, row->state()), row->challenge()->updatedAt);
}

/// Keeps one row for each challenge: it disposes those left over and makes those missing.
template<class Row>
void matchRows(std::vector<Ptr<Row>>& rows, const RefList<ChallengeGame>& challenges, const auto& makeRow)
{
    // The result follows the order of the challenges, which updatePlayerChallenges() relies on.
    // With rows A and B and challenges B and C, B is kept, C is made and A is disposed.
    std::vector<Ptr<Row>> matched;
    for (const Ref<ChallengeGame>& challenge : challenges) {
        const auto kept = findFirst(rows, [&](const auto& row) { return row->challenge()->equivalent(challenge); });
        // Taken out once matched, so no row serves two challenges and what remains is left over.
        // Without a match this removes nothing.
        std::erase(rows, kept);
        matched.push_back(kept ? kept : makeRow(challenge));
    }
    for (const auto& leftOver : std::exchange(rows, matched))
        leftOver->dispose();
}

void createChallenge()
{
    // Counts the whole store, not the rows shown. With 19 held another may be created, with 20 the
    // alert shows.
    const auto held = std::ranges::count_if(Challenges::playerChallenges(), [](const Ref<ChallengeGame>& challenge) {
        return !challenge->isFinished() || !challenge->hasSeenResults(GameData::player);
    });
    if (held >= HomeChallengesScreen::MAX_CREATED)
        AlertBlue::show(getLSMarkup("HOME_CHALLENGES_LIMIT_POPUP", HomeChallengesScreen::MAX_CREATED),
                        {.title = getLS("STD_OUPS")});
    else
        inHomeFlow(&HomeScreenManager::onChallengeThemePicker);
}

} // namespace

void HomeChallengesScreen::initialize()
{
    setLayout(ui::VerticalLayout{.padding = dp({gap, 0})});
    setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    setHidesChildrenOutOfView(true);
    pullToRefresh_ = PullToRefresh::attach(*this, bind(&HomeChallengesScreen::refresh));
    // Behind the rows, which never reach it while it shows.
    mascot_ = addChildAt(make<Mascot>("HomeLemonSymbol", MASCOT_RAYS), 0);
    // Outside the layout, because arrange() gives it its place.
    mascot_->setIncludeInLayout(false);
    finished_ = addHeading(make<HomeListHeader>(getLS("HOME_CHALLENGES_FINISHED_TITLE")));
    toFace_ = addHeading(make<HomeListHeader>(getLS("HOME_CHALLENGES_TO_FACE_TITLE")));
    create_ = addHeading(
        ControlFactory::getButton(getLS("HOME_CHALLENGES_CREATE_BTN"), ButtonsTheme::GREEN_BIG, createChallenge));
    waiting_ = addHeading(make<HomeListHeader>(getLS("HOME_CHALLENGES_WAITING_TITLE")));
    // The headings must exist by now, since both updates end in updateScreen(), which moves them.
    updateChallengesToFace();
    updatePlayerChallenges();
}

void HomeChallengesScreen::arrange()
{
    // Goes first, because the mascot's place depends on the content's height: 500 of content in a
    // height of 800 leaves it the lower 300.
    ScrollContainer::arrange();
    mascot_->keepCompanyIn({0, contentSize().height(), width(), height() - contentSize().height()});
}

HomeChallengesScreen::Heading HomeChallengesScreen::addHeading(ui::ControlPtr header)
{
    return {addChild(ControlFactory::getSpacer({.height = gap})), addChild(std::move(header))};
}

void HomeChallengesScreen::updatePlayerChallenges()
{
    for (const Ref<ChallengeGame>& challenge : Challenges::playerChallenges()) {
        if (challenge->findTurn(GameData::player) && Challenges::getState(challenge) == ChallengeState::TIMEOUT)
            Challenges::removeFromCache(challenge);
    }
    const RefList<ChallengeGame> listed = filtered(Challenges::playerChallenges(), isListed);
    matchRows(playerRows_, listed,
              [this](const auto&) { return add<HomePlayerChallengeDisplayer>(bind(&HomeChallengesScreen::open)); });
    // Rows and challenges share their indexes only until the sort. The sort also needs the states
    // that show() brings, as a new row is made without its challenge.
    for (std::size_t i = 0; i < listed.size(); ++i)
        playerRows_[i]->show(listed[i]);
    std::ranges::stable_sort(playerRows_, std::less(), listOrder);
    updateScreen();
}

void HomeChallengesScreen::updateChallengesToFace()
{
    matchRows(toFaceRows_, Challenges::challenges(), [this](const Ref<ChallengeGame>& challenge) {
        return add<HomeChallengeToFaceDisplayer>(challenge, [this, challenge] { askToPickUp(challenge); });
    });
    std::ranges::stable_sort(toFaceRows_, std::less(), [](const auto& row) { return row->challenge()->createdAt; });
    updateScreen();
}

void HomeChallengesScreen::resetLists()
{
    for (const auto& row : std::exchange(playerRows_, {}))
        row->dispose();
    updateScreen();
}

void HomeChallengesScreen::updateScreen()
{
    // For FINISHED, EXPIRED, LOCKED and WAITING, the first two go to the top section and the
    // others to the bottom one. When none waits, this is the end and the bottom section is empty.
    const auto firstWaiting = std::ranges::find_if(playerRows_, isWaiting, &HomePlayerChallengeDisplayer::state);
    bool isBelowSomething = false;
    arrangeSection(finished_, {playerRows_.begin(), firstWaiting}, isBelowSomething);
    arrangeSection(toFace_, {toFaceRows_.begin(), toFaceRows_.end()}, isBelowSomething);
    addChildren({create_.gap, create_.header});
    // The button always shows, so whatever follows has something above it. Its own gap shows only
    // below a filled section.
    create_.gap->setPresent(std::exchange(isBelowSomething, true));
    arrangeSection(waiting_, {firstWaiting, playerRows_.end()}, isBelowSomething);
    Avatar::updateAllAvatars();
}

/// Moves a section to the end of the list.
void HomeChallengesScreen::arrangeSection(const Heading& heading, const std::vector<Ptr<HomeRow>>& rows,
                                          bool& isBelowSomething)
{
    // An empty section moves along too but is set absent, so it leaves neither header nor gap.
    addChild(heading.gap)->setPresent(!rows.empty() && isBelowSomething);
    addChild(heading.header)->setPresent(!rows.empty());
    for (const auto& row : rows)
        addChild(row)->setPlace(underHeader(row == rows.back()));
    isBelowSomething = isBelowSomething || !rows.empty();
}

void HomeChallengesScreen::open(const Ref<ChallengeGame>& challenge, ChallengeState state)
{
    if (state == ChallengeState::OVERDUE)
        return collectOverdue(challenge);
    // The action runs before inHomeFlow() returns, so it can hold the challenge by reference.
    if (state != ChallengeState::EXPIRED)
        return inHomeFlow([&](HomeScreenManager& home) { home.goPlayChallenge(challenge); });
    UnsavedTurns::removeFromCache(challenge->getTurn(GameData::player));
    inHomeFlow([&](HomeScreenManager& home) { home.onExpiredChallengeBtn(challenge); });
}

void HomeChallengesScreen::collectOverdue(const Ref<ChallengeGame>& challenge)
{
    // Done before the alert opens; the coins and the rows follow on OK.
    TwoPlayersGameManager::sawResults(challenge);
    const auto acknowledged = [this] {
        HomeScreen::instance()->playerDesc()->updateCoins();
        updatePlayerChallenges();
    };
    AlertBlue::show(getLSMarkup("HOME_CHALLENGES_OVERDUE", challenge->stake),
                    {.title = getLS("HOME_CHALLENGES_OVERDUE_TITLE"), .buttons = okButton(acknowledged)});
}

void HomeChallengesScreen::askToPickUp(const Ref<ChallengeGame>& challenge)
{
    const auto confirm = [this, challenge] {
        AlertBlue::show(
            getLSMarkup("HOME_CHALLENGES_PICKUP", challenge->stake),
            {.title = getLS("HOME_CHALLENGES_PICKUP_TITLE"),
             .buttons = {{getLS("STD_CANCEL")}, {getLS("STD_YES"), [this, challenge] { pickUp(challenge); }}}});
    };
    // Short coins end the attempt. Short tickets lead through the window to the confirmation,
    // whatever the progress. With enough of both, only a player whose pick-up progress is below 1
    // is asked.
    if (!GameData::hasEnoughCoins(challenge->stake))
        Shops::showNotEnoughCoinsAlert();
    else if (!GameData::hasEnoughTickets(challenge->getFee()))
        TicketsWindow::show(challenge->getFee(), confirm);
    else if (AchievementsProgress::getPlayerProgress(StatCriteria::PICKUP_CHALLENGES) < 1)
        confirm();
    else
        pickUp(challenge);
}

void HomeChallengesScreen::pickUp(const Ref<ChallengeGame>& challenge)
{
    // Both outcomes, pickedUp() and pickUpFailed(), must release this wait.
    loading_ = LoadingDialog::waitFor(*this);
    App::dispatchEventWith(AppEvent::PREVENT_HOMESCREEN_POPUPS);
    Challenges::pickUp(challenge, bind(&HomeChallengesScreen::pickedUp), bind(&HomeChallengesScreen::pickUpFailed));
}

void HomeChallengesScreen::pickedUp(const Ref<ChallengeGame>& challenge)
{
    loading_.release();
    updateChallengesToFace();
    OpenGraph::pickup(challenge);
    inHomeFlow([&](HomeScreenManager& home) { home.goPlayChallenge(challenge); });
}

void HomeChallengesScreen::pickUpFailed(const Ref<BackendError>& error)
{
    loading_.release();
    // This one code is taken to mean that another player was faster, so the alert says so and the
    // list is loaded again.
    if (error->code != BackendError::CHALLENGE_NOT_READY)
        return;
    AlertBlue::show(getLSMarkup("HOME_CHALLENGES_ALREADY_PICKED_UP"), {.title = getLS("STD_OUPS")});
    Challenges::updateChallenges(bind(&HomeChallengesScreen::updateChallengesToFace), AppError::getHandler(), true,
                                 true);
}

void HomeChallengesScreen::refresh()
{
    // Serves both loads below, so a failure in either one also ends the pull indicator.
    const FailureCallback failed = pullToRefresh_->completingThen(AppError::getHandler());
    const auto playerChallengesLoaded = [this] {
        pullToRefresh_->refreshComplete();
        updatePlayerChallenges();
    };
    // The loads run one after the other, and the indicator ends only with the second. The
    // callbacks are copied in, since they run after refresh() may have returned.
    const auto toFaceLoaded = [=, this] {
        Challenges::updatePlayerChallenges(playerChallengesLoaded, failed, true);
        updateChallengesToFace();
    };
    Challenges::updateChallenges(toFaceLoaded, failed, false, true);
    loadReceivedTickets();
}

} // namespace brivio
