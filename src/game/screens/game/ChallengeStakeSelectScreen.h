#pragma once

#include "game/Design.h"
#include "game/controls/stake/StakeSelector.h"
#include "game/model/Types.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/ScreenInputs.h"

namespace brivio {

class CoinsAssetDisplayer;

/// Where the player sets a new challenge's stake, and creates it on the theme picked before.
class ChallengeStakeSelectScreen : public HeadedScreen, public StakeSelectInputs {
public:
    static constexpr double CREATE_CHALLENGE_MARGIN_H = 130;
    static constexpr double CREATE_CHALLENGE_MARGIN_V = 40;
    static constexpr double COINS_PADDING_TOP = 30;

    ChallengeStakeSelectScreen();

    [[nodiscard]] const Ptr<StakeSelector>& stakeSelector() const { return stakeSelector_; }

private:
    void initialize() override;
    void onOk();

    Ptr<StakeSelector> stakeSelector_;
    Ptr<CoinsAssetDisplayer> coins_;
    bool isCreating_ = false;
};

} // namespace brivio
