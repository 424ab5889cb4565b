/*
 * Builds the pages that the tutorial's pager turns through: an empty one, one with a single
 * challenge row, and one with a countdown over a cup. The cup's champions and the challenge come
 * from Tutorial, while the countdown is worked out from ServerDate. The tournaments page fills
 * itself in initialize(), not in its constructor, so its cup accessors return null until then. The
 * tour reads those accessors and challengeToFace() to find what its hints should frame.
 */
#include "game/screens/tutorial/TutorialHomePages.h"

#include "game/backend/ServerDate.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/ChallengeRows.h"
#include "game/controls/home/HomeListHeader.h"
#include "game/controls/tournament/TournamentCountDown.h"
#include "game/localization/getLS.h"
#include "game/model/Week.h"
#include "game/screens/tutorial/Tutorial.h"

namespace brivio {

namespace {

constexpr double gap = 15;
constexpr int firstCup = 0;

} // namespace

TutorialHomeHeadsUpScreen::TutorialHomeHeadsUpScreen()
{
    setTouchable(false);
}

TutorialHomeChallengesScreen::TutorialHomeChallengesScreen()
    : ui::Group(ui::VerticalLayout{.padding = dp({gap * 2, 0})})
{
    setTouchable(false);
    setClipContent(false);
    // The list header keeps its fixed wording in every language.
    const auto row = make<HomeChallengeToFaceDisplayer>(Tutorial::getFakeChallenge());
    // It is the only row under the header, so it is also the last.
    row->setPlace(RowPlace::Last);
    // Header and row share one group, so that a hint can frame both as a single target.
    challengeToFace_ =
        make<ui::Group>(ui::VerticalLayout{}, ui::Objects{make<HomeListHeader>("CHALLENGES A RELEVER"), row});
    addChild(challengeToFace_);
}

TutorialTournamentCupRenderer::TutorialTournamentCupRenderer(Ptr<HomeCupHeader> header,
                                                             Ptr<HomeChampionshipRenderer> finale,
                                                             std::vector<Ptr<HomeChampionshipRenderer>> championships)
    : header_(std::move(header))
{
    // The final goes in first, so draw() puts it directly under the header, with the championships
    // after it in the order given.
    rows_.push_back(std::move(finale));
    std::ranges::move(championships, std::back_inserter(rows_));
    for (const auto& row : rows_)
        addChild(row);
    // Added after the rows, because later children are painted over earlier ones.
    addChild(header_);
}

// Stacks the rows under the header. Each width is set before the footprint is read, since a height
// may depend on it. With a header 60 high and rows of 40, 50 and 50, the rows stand at 60, 100 and
// 150, and the measured height is 200.
void TutorialTournamentCupRenderer::draw()
{
    header_->setWidth(width());
    double top = ui::footprint(*header_).height();
    for (const auto& row : rows_) {
        row->setWidth(width());
        row->setY(top);
        top += ui::footprint(*row).height();
    }
    // The measured width is 0: the control fills the width it is given, and only its height comes
    // from the content.
    setMeasuredSize(0, top);
}

TutorialHomeTournamentsScreen::TutorialHomeTournamentsScreen()
{
    setTouchable(false);
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
}

void TutorialHomeTournamentsScreen::initialize()
{
    ui::ScrollContainer::initialize();
    countDown = make<TournamentCountDown>(Week::getEnd(ServerDate::get()));
    cupHeaderData = {.cupNumber = firstCup, .title = getLS("TUTO_TOURNAMENT_CUP"), .reward = 250};
    cupFinaleData = {
        .cupNumber = firstCup, .title = getLS("TUTO_TOURNAMENT_MEDAL"), .champions = Tutorial::getFinaleChampions()};
    cupLevel2Data = {
        .cupNumber = firstCup, .title = getLS("TUTO_TOURNAMENT_CHAMP_1"), .champions = Tutorial::getLevel2Champions()};
    cupLevel1Data = {
        .cupNumber = firstCup,
        .title = getLS("TUTO_TOURNAMENT_CHAMP_2"),
        .champions = Tutorial::getLevel1Champions(),
        .accessory = ControlFactory::getButton(Tutorial::getLevel1AccessoryLabel(), ButtonsTheme::GREEN_SMALL_COINS)};
    cupHeader_ = make<HomeCupHeader>(cupHeaderData);
    cupFinale_ = make<HomeChampionshipRenderer>(cupFinaleData, false);
    cupLevel2_ = make<HomeChampionshipRenderer>(cupLevel2Data, false);
    cupLevel1_ = make<HomeChampionshipRenderer>(cupLevel1Data, true);

    setLayout(ui::VerticalLayout{.padding = dp({gap, 0})});
    addChild(countDown);
    addChild(ControlFactory::getSpacer({.height = gap}));
    addChild(make<TutorialTournamentCupRenderer>(cupHeader_, cupFinale_,
                                                 std::vector<Ptr<HomeChampionshipRenderer>>{cupLevel2_, cupLevel1_}));
}

} // namespace brivio
