#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace brivio {

class ChampionsDisplayer;

/// Cups are numbered from 0, the week's first. One beyond the third looks like the third.
struct CupRow {
    int cupNumber = 0;
    QString title;
    /// In coins.
    int reward = 0;
    RefList<Player> champions;
    bool isWon = false;
};

struct ChampionshipRow {
    int cupNumber = 0;
    /// May be empty.
    QString title;
    QRgb titleColor = 0x354E59;
    RefList<Player> champions;
    /// May be null.
    ui::ObjectPtr accessory;
};

/// A cup's name, prize and medal.
class HomeCupHeader : public ui::Control {
public:
    explicit HomeCupHeader(const CupRow& cup);

    [[nodiscard]] const Ptr<ui::Label>& rewardLbl() const { return rewardLbl_; }
    [[nodiscard]] const ui::ObjectPtr& medal() const { return medal_; }

private:
    void draw() override;

    ui::ObjectPtr titleStrip_;
    Ptr<ui::Label> title_;
    Ptr<ui::Label> rewardLbl_;
    Ptr<ui::Group> rewardStrip_;
    ui::ObjectPtr medal_;
};

/// A rung of the ladder, a cup's final included: its title, the players who have reached it, and a button or a mark.
class HomeChampionshipRenderer : public ui::Control {
public:
    HomeChampionshipRenderer(const ChampionshipRow& row, bool isLastItem);

    [[nodiscard]] const Ptr<ChampionsDisplayer>& championsDisplayer() const { return championsDisplayer_; }
    [[nodiscard]] const ui::ObjectPtr& accessory() const { return accessory_; }

private:
    void draw() override;

    Ptr<ui::Label> title_;
    Ptr<ChampionsDisplayer> championsDisplayer_;
    ui::ObjectPtr accessory_;
};

/// A cup folded into one block: its header over the players who have reached it, with the won mark once it is won.
class HomeCupRenderer : public ui::Control {
public:
    explicit HomeCupRenderer(const CupRow& cup);

private:
    void draw() override;

    Ptr<HomeChampionshipRenderer> block_;
    Ptr<HomeCupHeader> header_;
    /// Null unless the cup is neither won nor reached by anybody.
    Ptr<ui::Label> nobody_;
};

[[nodiscard]] ui::ObjectPtr makeWonMark();

} // namespace brivio
