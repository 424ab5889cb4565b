/*
 * Checks names sent by the backend against fixed lists of art symbols, and gives level backgrounds
 * their colour. The lookups compare whole names and respect case, so a symbol has to be added to
 * its list before it can be found.
 */
#include "game/model/SharedAssets.h"

namespace brivio {

const QStringList ThemeSharedAssets::CLASSNAMES{
    "ThemeArtSymbol",        "ThemeCookingSymbol",    "ThemeFootballSymbol", "ThemeGeographySymbol",
    "ThemeHistorySymbol",    "ThemeMotorsSymbol",     "ThemeMoviesSymbol",   "ThemeMusicSymbol",
    "ThemeNatureSymbol",     "ThemeOlympicsSymbol",   "ThemePeopleSymbol",   "ThemeScienceSymbol",
    "ThemeSportSymbol",      "ThemeTeamSportSymbol",  "ThemeTVShowSymbol",   "ThemeVideoGamesSymbol",
    "ThemeFashionSymbol",    "ThemeAnimalsSymbol",    "ThemeMathsSymbol",    "ThemeBaseballSymbol",
    "ThemeBasketballSymbol", "ThemeUSFootballSymbol",
};

const QStringList ShopSharedAssets::CLASSNAMES{
    "ShopCoins1Symbol", "ShopCoins2Symbol", "ShopCoins3Symbol", "ShopCoins4Symbol", "ShopTournamentTicketsSymbol",
};

const QStringList AchievementsSharedAssets::PICTO_CLASSNAMES{
    "AchievementBeginnerPicto",   "AchievementChallengePicto",   "AchievementCoinsPicto",
    "AchievementComboPicto",      "AchievementCulturePicto",     "AchievementEntertainementPicto",
    "AchievementFastPicto",       "AchievementFriendMakerPicto", "AchievementFriendPicto",
    "AchievementHeadsUpPicto",    "AchievementPerfectPicto",     "AchievementPlayerPicto",
    "AchievementSportPicto",      "AchievementJostlerPicto",     "AchievementSyncPicto",
    "AchievementTournamentPicto",
};

// The order matters: getColor uses a name's position here as the index of its colour.
const QStringList AchievementsSharedAssets::BG_CLASSNAMES{
    "AchievementLvl1BG", "AchievementLvl2BG", "AchievementLvl3BG", "AchievementLvl4BG", "AchievementLvl5BG",
};

OptionalText ThemeSharedAssets::getAssetClass(const QString& name)
{
    return CLASSNAMES.contains(name) ? OptionalText(name) : std::nullopt;
}

OptionalText ShopSharedAssets::getAssetClass(const QString& name)
{
    return CLASSNAMES.contains(name) ? OptionalText(name) : std::nullopt;
}

// Pictograms and backgrounds share this lookup. The name is checked before the suffix is added, so
// callers pass the plain name: "AchievementLvl1BG" with big gives "AchievementLvl1BG_BIG", while
// passing the suffixed name itself gives nothing.
OptionalText AchievementsSharedAssets::getAssetClass(const QString& name, bool big)
{
    if (!PICTO_CLASSNAMES.contains(name) && !BG_CLASSNAMES.contains(name))
        return std::nullopt;
    return big ? name + "_BIG" : name;
}

int AchievementsSharedAssets::getColor(const QString& background)
{
    // One colour per entry of BG_CLASSNAMES, in the same order; extend both together.
    // "AchievementLvl3BG" is at position 2, hence 0xF59123.
    static const std::vector levelColors{0x06569C, 0x36B24C, 0xF59123, 0x662D8E, 0xEB1D23};
    // indexOf gives -1 for a name that is not in the list, and a "_BIG" name is not in it either.
    return itemAt(levelColors, BG_CLASSNAMES.indexOf(background));
}

} // namespace brivio
