#pragma once

#include "game/model/RuleContext.h"

namespace brivio {

/// The configuration keys through which premium status changes rewards and prices.
struct PremiumHandler {
    static constexpr auto HEADSUP_EARNED_COINS_MULTIPLICATOR = "PREMIUM_HEADSUP_EARNED_COINS_MULTIPLICATOR";
    static constexpr auto THEME_PRICE_MULTIPLICATOR = "PREMIUM_THEME_PRICE_MULTIPLICATOR";
};

/// What things cost and what games pay, in coins.
class Prices {
public:
    [[nodiscard]] static int jostleQuestion(int difficulty, const RuleContext& = gameContext());
    [[nodiscard]] static int shakeThemes(const RuleContext& = gameContext());
    [[nodiscard]] static int theme(int listPrice, bool isPremium, const RuleContext& = gameContext());
    /// The coins of a finished game, with the premium factor.
    [[nodiscard]] static int earnedCoins(const TwoPlayersGame&, const Ref<Player>&, const RuleContext& = gameContext());
};

} // namespace brivio
