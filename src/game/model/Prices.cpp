/*
 * Reads prices and reward factors from the rule context, so amounts follow the configuration that
 * the caller passes in.
 */
#include "game/model/Prices.h"

#include "game/model/HeadsUpGame.h"

namespace brivio {

int Prices::jostleQuestion(int difficulty, const RuleContext& context)
{
    // Difficulty counts from 1 and the configured list from 0.
    return itemAt(context.getInts("JOSTLE_QUESTION_PRICES_COINS"), difficulty - 1);
}

int Prices::shakeThemes(const RuleContext& context)
{
    return context.getInt("SHAKE_THEMES_PRICE_COINS");
}

int Prices::theme(int listPrice, bool isPremium, const RuleContext& context)
{
    if (!isPremium)
        return listPrice;
    // Rounds down to whole coins: a multiplier of 0.5 on 25 gives 12.5, so 12.
    return toInt(std::floor(context.getNumber(PremiumHandler::THEME_PRICE_MULTIPLICATOR) * listPrice));
}

int Prices::earnedCoins(const TwoPlayersGame& game, const Ref<Player>& player, const RuleContext& context)
{
    const bool isMultiplied = player->isPremium && dynamic_cast<const HeadsUpGame*>(&game);
    // The key is read only when the factor applies, since an unknown key throws.
    const int factor = isMultiplied ? context.getInt(PremiumHandler::HEADSUP_EARNED_COINS_MULTIPLICATOR) : 1;
    return game.getEarnedCoins(player, context) * factor;
}

} // namespace brivio
