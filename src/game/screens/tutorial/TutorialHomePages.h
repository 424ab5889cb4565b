#pragma once

#include "game/Design.h"
#include "game/controls/tournament/CupRows.h"
#include "platform/ui/Group.h"
#include "platform/ui/ScrollContainer.h"

namespace brivio {

class HomeChallengeToFaceDisplayer;
class TournamentCountDown;

// The mock pages of the tutorial's home tour. Their contents are made up, and none of them can be touched.

class TutorialHomeHeadsUpScreen : public ui::ScrollContainer {
public:
    TutorialHomeHeadsUpScreen();
};

/// One challenge to pick up, from the made-up opponent.
class TutorialHomeChallengesScreen : public ui::Group {
public:
    TutorialHomeChallengesScreen();

    /// The list header with the row.
    [[nodiscard]] const ui::ControlPtr& challengeToFace() const { return challengeToFace_; }

private:
    ui::ControlPtr challengeToFace_;
};

/// A cup's header over its final and its championships, the header drawn above the rows.
class TutorialTournamentCupRenderer : public ui::Control {
public:
    TutorialTournamentCupRenderer(Ptr<HomeCupHeader> header, Ptr<HomeChampionshipRenderer> finale,
                                  std::vector<Ptr<HomeChampionshipRenderer>> championships);

private:
    void draw() override;

    Ptr<HomeCupHeader> header_;
    std::vector<Ptr<HomeChampionshipRenderer>> rows_;
};

/// The real week's countdown over one made-up cup.
class TutorialHomeTournamentsScreen : public ui::ScrollContainer {
public:
    TutorialHomeTournamentsScreen();

    Ptr<TournamentCountDown> countDown;
    CupRow cupHeaderData;
    ChampionshipRow cupFinaleData;
    ChampionshipRow cupLevel2Data;
    ChampionshipRow cupLevel1Data;

    [[nodiscard]] const Ptr<HomeCupHeader>& cupHeader() const { return cupHeader_; }
    [[nodiscard]] const Ptr<HomeChampionshipRenderer>& cupFinale() const { return cupFinale_; }
    [[nodiscard]] const Ptr<HomeChampionshipRenderer>& cupLevel2() const { return cupLevel2_; }
    [[nodiscard]] const Ptr<HomeChampionshipRenderer>& cupLevel1() const { return cupLevel1_; }

private:
    void initialize() override;

    Ptr<HomeCupHeader> cupHeader_;
    Ptr<HomeChampionshipRenderer> cupFinale_;
    Ptr<HomeChampionshipRenderer> cupLevel2_;
    Ptr<HomeChampionshipRenderer> cupLevel1_;
};

} // namespace brivio
