/*
 * Builds the table of symbols that an art group turns into textures, with the filters to bake into
 * them. listAssets() uses the group's number to pick a builder, which returns a new AssetList by
 * value. Still images are written as compact rows that expand() spreads into one entry per symbol;
 * sliced skins and clips are written out one by one. Filters that several rows share are constants
 * at the top, so one change there can reach more than one group.
 */
#include "game/assets/Asset.h"
#include "game/assets/Assets.h"

// What each of the four art groups holds, in the order in which the game registers it. The rows of 3-slice skins give
// the two cut lines; those of 9-slice skins the top, right, bottom and left grid lines.

namespace brivio {

namespace {

// The colours hold red, green and blue only; opacity goes to the filter as a separate alpha.
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb black = 0x000000;
// Only this direction needs a short name, since a 3-slice row that gives none is horizontal.
constexpr auto vertical = display::Direction::Vertical;

// Returns a list of one filter, the form in which a row holds its filters, so the result can stand
// directly in a table.
vec::Filters glow(QRgb color, double alpha, double blur, double strength, int quality)
{
    return {vec::Filter::glow(color, alpha, blur, strength, quality)};
}

// The strength is fixed at 1 and is no parameter, unlike in glow(). So shadow(4, 90, black, 0.5,
// 8, 1) means distance 4, angle 90, alpha 0.5, blur 8 and quality 1.
vec::Filters shadow(double distance, double angle, QRgb color, double alpha, double blur, int quality)
{
    return {vec::Filter::dropShadow(distance, angle, color, alpha, blur, 1, quality)};
}

// Shared by the large buttons of three groups. Slice lines count from the corner of the drawn art
// with the filter margin included, so another blur or distance here can move that margin and call
// for new lines in the rows that use it. The version of each group concerned keys its disk cache
// and has to change with the look.
const vec::Filters buttonShadow = shadow(4, 90, black, 0.5, 8, 1);
// For the three small buttons, whose grid lines of 32, 36, 36 and 32 include its margin.
const vec::Filters smallButtonShadow = shadow(4, 90, 0x2E3C4F, 1, 6, 3);
// The stake selector's bubble and its arrow are separate textures and take the same shadow, so
// that they look like one piece. The arrow's patch has none.
const vec::Filters bubbleShadow = shadow(3, 70, black, 0.4, 3, 2);
const vec::Filters medalShadow = shadow(5, 135, black, 0.2, 6, 2);
// The normal and the selected row share this shadow and the same grid lines, so one can replace
// the other without a shift.
const vec::Filters themeRowShadow = shadow(4, 45, 0x2E3C4F, 1, 4, 1);
// Being black, this glow works as a soft dark rim around the white and coloured share icons.
const vec::Filters shareIconGlow = glow(black, 0.45, 9, 1, 1);
// Used by flares in two groups, the secondary and the results assets.
const vec::Filters flareGlow = glow(white, 1, 12, 1, 3);
// Used by the stars of a won achievement and by those of a won game, which lie in different
// groups.
const vec::Filters starGlow = glow(white, 1, 8, 1, 1);
const vec::Filters wideGlow = glow(white, 1, 24, 1, 2);
// Marks the selected tabs of the home menu; the unselected ones have the same names without
// "Selected" and no filter.
const vec::Filters selectedTabGlow = glow(white, 1, 6, 1, 2);

// A row whose symbols show the frame of the server cluster. Each must be a timeline symbol, or
// Asset::getInstance() throws, and needs a frame labelled with the cluster, or an error is logged
// and the current frame is used. The extra pixel stays off, because its wrapper is no timeline and
// would be refused.
FixedSizeAssets localized(const char* symbols, vec::Filters filters = {})
{
    return {.symbols = symbols, .filters = std::move(filters), .isLocalized = true};
}

// clang-format off
AssetList appAssets()
{
    // A row with just a string has no filters and both flags off. Where a string runs over several
    // source lines, the pieces are joined as they are, so each piece but the last must end in a
    // blank or two names fuse. Runs show which numbers exist: AvatarHair{1..26} and
    // AvatarHair{28..93} give 26 + 66 = 92 entries and none for 27. In the 9-slice rows, 24, 35,
    // 62, 30 is top, right, bottom, left, which leaves a middle of 35 - 30 = 5 by 62 - 24 = 38 to
    // stretch.
    return {
        .name = "Brivio.AppAssets",
        .version = "25.08.2014",
        .fixed = expand({
            {"CoinsBtnGreenSymbol CoinsBtnOrangeSymbol"},
            {"CoinsIncrementerBG", glow(white, 1, 6, 1, 3)},
            {"CoinsStakeSymbol CoinsSymbol Cup{0..2}RewardIcon FacebookSymbol FlareSmall"},
            localized("HomeButtonExpiredSymbol HomeButtonGameOverSymbol HomeButtonGiveUpSymbol HomeButtonNudgeSymbol "
                      "HomeButtonOverdueSymbol HomeButtonPlaySymbol HomeButtonWaitingSymbol"),
            localized("HomeMenuChallengesBG"),
            localized("HomeMenuChallengesSelectedBG", selectedTabGlow),
            localized("HomeMenuHeadsUpBG"),
            localized("HomeMenuHeadsUpSelectedBG", selectedTabGlow),
            localized("HomeMenuTournamentsBG"),
            localized("HomeMenuTournamentsSelectedBG", selectedTabGlow),
            localized("HomePlayerNameSymbol"),
            {"HomeScoreDigit{0..9} HomeScoreSplitterSymbol"},
            {"Medal{0..2}SmallSymbol", medalShadow},
            {"RoamlyProfileBtn", shadow(3, 90, black, 0.5, 3, 1)},
            {"RoamlySymbol PlayerAssetCoinsSymbol PlayerAssetTournamentTicketsSymbol PlayerAssetShopBtnBG"},
            {"ProfileRankCursorSymbol RankingCrown{0..2}Big ShakeThemeSymbol JostleQuestionSymbol"},
            {"StakeSelectorBubbleArrow", bubbleShadow},
            {"StakeSelectorBubbleArrowPatch StakeSelectorInnerTexture StakeSelectorThumb"},
            localized("StakeSelectorTitle", glow(white, 0.8, 12, 2, 3)),
            {"SubscribeCoins SubscribeRuler"},
            {"ThemeArtSymbol ThemeCookingSymbol ThemeFootballSymbol ThemeGeographySymbol ThemeHistorySymbol "
             "ThemeMoviesSymbol ThemeMusicSymbol ThemeMotorsSymbol ThemeNatureSymbol ThemeOlympicsSymbol "
             "ThemePeopleSymbol ThemeScienceSymbol ThemeSportSymbol ThemeTeamSportSymbol ThemeTVShowSymbol "
             "ThemeVideoGamesSymbol ThemeFashionSymbol ThemeAnimalsSymbol ThemeMathsSymbol ThemeBaseballSymbol "
             "ThemeBasketballSymbol ThemeUSFootballSymbol"},
            {"ToggleSwitchTrackBG TournamentCountDownDigit{0..9} TournamentCountDownSeparator"},
            {"TournamentTicketsCountDownDigit{0..9} TournamentTicketsCountDownSplitterSymbol"},
            {"VersusSymbol VideoSymbol AvatarCrown{0..2}Symbol AvatarEditorFlareRay"},
            {"AvatarMedal{0..2}", medalShadow},
            {"AvatarRoamlySymbol"},
            {"ChatNotificationSymbol", shadow(1, 45, black, 0.5, 2, 3)},
            {"NobodyAvatarPicture RCGAvatarBG AvatarPartEmpty"},
            {"AvatarBgHair{1..6} AvatarBgHair{15..18} AvatarBgHair{28..31} AvatarBgHair{44..47} AvatarBgHair{64..67} "
             "AvatarBgHair93"},
            {.symbols = "AvatarFace{1..4}", .add1Px = true},
            {"AvatarEyes{1..25} AvatarMouth{31..1} AvatarHair{1..26} AvatarHair{28..93} AvatarAccessory{1..23}"},
        }),
        .scale3 = {
            {{"HomeMenuBG"},              2,  3},
            {{"HomeMenuLastBG"},          2,  3},
            {{"PlayerAssetDisplayerBG"},  4,  6},
            {{"ProfileRankFillGreen"},    3,  5},
            {{"ProfileRankFillOrange"},   3,  5},
            {{"ProfileRankFillRed"},      3,  5},
            {{"ProfileRankOutline"},      8, 10},
            {{"ProfileStatSeparator"},   54, 56, vertical},
            {{"StakeSelectorBG"},        20, 50},
            {{"ThemeIconSeparator"},     54, 56, vertical},
            {{"ThumbHorizontal"},         6, 20},
            {{"ThumbVertical"},           6, 20, vertical},
        },
        .scale9 = {
            {{"ButtonBlue", buttonShadow},                  24,  35, 62, 30},
            {{"ButtonGreen", buttonShadow},                 24,  35, 62, 30},
            {{"ButtonOrange", buttonShadow},                24,  35, 62, 30},
            {{"ButtonPink", buttonShadow},                  25,  35, 70, 30},
            {{"ButtonPinkNew", buttonShadow},               25,  35, 70, 30},
            {{"ButtonRed", buttonShadow},                   24,  35, 62, 30},
            {{"ChatBubbleBLBG", bubbleShadow},              24,  26, 26, 24},
            {{"ChatBubbleBRBG", bubbleShadow},              24,  26, 26, 24},
            {{"ChatBubbleLBBG", bubbleShadow},              24,  26, 26, 24},
            {{"ChatBubbleRBBG", bubbleShadow},              24,  26, 26, 24},
            {{"ChatMessageDescriptorBG"},                   11,  13, 13, 11},
            {{"ChatMessageSenderBG"},                        4,   4,  6,  2},
            {{"Cup0HeaderBG"},                               7,   9,  9,  7},
            {{"Cup0LastItemBG"},                             4,  12,  6, 10},
            {{"Cup0ItemBG"},                                 5,   7,  7,  5},
            {{"Cup1HeaderBG"},                               7,   9,  9,  7},
            {{"Cup1LastItemBG"},                             4,  12,  6, 10},
            {{"Cup1ItemBG"},                                 5,   7,  7,  5},
            {{"Cup2HeaderBG"},                               7,   9,  9,  7},
            {{"Cup2LastItemBG"},                             4,  12,  6, 10},
            {{"Cup2ItemBG"},                                 5,   7,  7,  5},
            {{"ListFirstItemUp"},                           10,  12, 12, 10},
            {{"ListFirstItemSelected"},                     10,  12, 12, 10},
            {{"ListHeader"},                                 7,   9,  9,  7},
            {{"ListItemUp"},                                 5,   7,  7,  5},
            {{"ListItemSelected"},                           5,   7,  7,  5},
            {{"ListLastItemUp"},                             4,  12,  6, 10},
            {{"ListLastItemSelected"},                       4,  12,  6, 10},
            {{"ListSingleItemUp"},                          11,  13, 13, 11},
            {{"ProfileStatGroupBG"},                        11,  13, 13, 11},
            {{"StakeSelectorBubbleBG", bubbleShadow},       14,  16, 16, 14},
            {{"TextInputBG"},                               11,  13, 13, 11},
            {{"ThemeDescriptorBG", themeRowShadow},         11,  13, 13, 11},
            {{"ThemeDescriptorSelectedBG", themeRowShadow}, 11,  13, 13, 11},
            {{"TournamentCountDownBG"},                     11,  13, 13, 11},
            {{"TournamentCountDownDigitBG"},                11,  13, 13, 11},
            {{"TournamentTicketsCountDownBG"},              11,  13, 13, 11},
            {{"AvatarSelectorBG"},                           4, 406,  8,  4},
            {{"AvatarSelectorFirstBG"},                     18, 394, 20, 16},
            {{"AvatarSelectorLastBG"},                       4, 394,  8, 16},
        },
    };
}

// Pop-up, shop, share, achievement and tournament rank art. A run may stand inside a name:
// AchievementLvl{1..5}BG becomes AchievementLvl1BG to AchievementLvl5BG. Several runs in one row
// share its filter, so the last row gives 7 + 2 = 9 stars with the same glow.
AssetList secondaryAssets()
{
    return {
        .name = "Brivio.SecondaryAssets",
        .version = "25.08.2014",
        .fixed = expand({
            {"AchievementsSymbol AddAsFriendSymbol BackSymbol ChatSymbol CheckAllUpSymbol CheckAllSelectedSymbol "
             "CheckboxUpBG CheckboxSelectedBG CloseSymbolBlue CloseSymbolOrange"},
            {"EmailSymbol FacebookSymbolWhite", shareIconGlow},
            {"ForwardSymbol HeaderBG HomeSymbol"},
            {"LogoSymbol", shadow(4, 90, black, 0.5, 8, 3)},
            {"LoadingJumpingLemonShadow LoadingJumpingLemonSymbol LoadingRotatingLemonDark LoadingRotatingLemonLight"},
            {"ParticleStarTexture", glow(white, 1, 8, 2, 1)},
            {"PopUpHeaderBlueBG PopUpHeaderOrangeBG"},
            {"PremiumCustomAvatarSymbol", glow(black, 0.5, 4, 1, 1)},
            {"RankingSymbol"},
            {"ResultsWinnerFlare", flareGlow},
            {"SettingsSymbol ShareResultAndroidSymbol ShareResultIosSymbol"},
            {"ShopCoins3Symbol ShopTournamentTicketsSymbol"},
            {"SmsSymbol", shareIconGlow},
            {"TicketsWindowCountdownDigit{0..9} TicketsWindowCountdownSeparator"},
            {"TournamentRankRetrySymbol TournamentRankWonSymbol TournamentRankMedal{0..2}Symbol "
             "TournamentRankCoinsMediumSymbol TournamentRankCoinsSmallSymbol"},
            {"TournamentRankFirstSymbol TournamentRankSecondSymbol TournamentRankThirdSymbol TournamentRankFourthSymbol",
             shadow(2, 45, black, 0.4, 4, 1)},
            {"TwitterSymbol WhatsAppSymbol", shareIconGlow},
            {"AchievementBeginnerPicto AchievementChallengePicto AchievementCoinsPicto AchievementComboPicto "
             "AchievementCulturePicto AchievementEntertainementPicto AchievementFastPicto AchievementFriendMakerPicto "
             "AchievementFriendPicto AchievementHeadsUpPicto AchievementPerfectPicto AchievementPlayerPicto "
             "AchievementSportPicto AchievementJostlerPicto AchievementSyncPicto AchievementTournamentPicto"},
            {"AchievementLvl{1..5}BG", shadow(3, 45, black, 0.5, 2, 3)},
            {"AchievementWonStar{1..7} AchievementWonTopStar{1..2}", starGlow},
        }),
        .scale3 = {
            {{"TicketsWindowCountdownBG"}, 112, 114},
        },
        .scale9 = {
            {{"ButtonBlueSmall", smallButtonShadow},   32, 36, 36, 32},
            {{"ButtonGreenSmall", smallButtonShadow},  32, 36, 36, 32},
            {{"ButtonOrangeSmall", smallButtonShadow}, 32, 36, 36, 32},
            {{"ButtonYellow", buttonShadow},           24, 35, 62, 30},
            {{"PopUpBG"},                              11, 13, 13, 11},
            {{"PopUpFooterBG"},                         4, 13,  6, 11},
            {{"PopUpListItemUp"},                       2,  4,  4,  2},
            {{"PopUpListItemSelected"},                 2,  4,  4,  2},
            {{"PopUpListLastItemUp"},                   2,  4,  4,  2},
            {{"PopUpListLastItemSelected"},             2,  4,  4,  2},
            {{"TournamentRankDisplayerBG"},            11, 13, 13, 11},
            {{"TournamentRankDisplayerSelfBG"},        11, 13, 13, 11},
        },
    };
}

// Art of a running turn, and the one group here with an animated clip; the number after the clip's
// braces is its frames per second.
AssetList playScreenAssets()
{
    // The skin RCGProgressMove has its lines at 19 and 21, the other progress skins at 4 and 6.
    // Its glow adds a margin that counts in the measurement, while the middle stays two pixels
    // wide. The three answer buttons share one set of grid lines, so a button can change from
    // neutral to correct or wrong without its corners moving. The countdown digits name their
    // fields, because the extra pixel comes after the filters, which they leave empty.
    return {
        .name = "Brivio.PlayScreenAssets",
        .version = "13.12.02",
        .fixed = expand({
            {"Chrono"},
            localized("PlayPopUpFirst PlayPopUpSecond PlayPopUpThird PlayPopUpFourth PlayPopUpWon PlayPopUpLost "
                      "PlayPopUpFantastic PlayPopUpGreat PlayPopUpGood PlayPopUpJustInTime PlayPopUpTimeOut",
                      glow(white, 0.8, 16, 1, 2)),
            {"PlayPopUpShineOverlay", {vec::Filter::blur(8, 0, 2)}},
            {.symbols = "PlayScreenCountDownDigit{0..9}", .add1Px = true},
            {"PlayScreenCountDownSecondsSymbol QuestionDifficulty{1..3} RCGDotBG RCGDotMinus1"},
            {"RCGDotMove", glow(white, 1, 24, 3.5, 2)},
            {"RCGDotNormal RCGDotPlus{1..3} RCGEndBG RCGStartBG"},
            localized("RCGPopUpFirstTexture RCGPopUpSecondTexture RCGPopUpThirdTexture RCGPopUpFourthTexture "
                      "RCGPopUpSecondTwoPlayersTexture", wideGlow),
            {"TurnCountDown{1..3}Symbol", wideGlow},
        }),
        .scale3 = {
            {{"RCGProgressBG"},                                4,  6},
            {{"RCGProgressMinus1"},                            4,  6},
            {{"RCGProgressMove", glow(white, 1, 12, 2.5, 2)}, 19, 21},
            {{"RCGProgressNormal"},                            4,  6},
            {{"RCGProgressPlus1"},                             4,  6},
            {{"RCGProgressPlus2"},                             4,  6},
            {{"RCGProgressPlus3"},                             4,  6},
        },
        .scale9 = {
            {{"PlayPopUpOverlay"},                   5,  7,  7,  5},
            {{"QuestionBackground"},                29, 31, 31, 29},
            {{"QuestionPictureOutline"},             4,  6,  6,  4},
            {{"ButtonAnswer", buttonShadow},        23, 35, 70, 30},
            {{"ButtonAnswerCorrect", buttonShadow}, 23, 35, 70, 30},
            {{"ButtonAnswerWrong", buttonShadow},   23, 35, 70, 30},
        },
        .clips = {
            {{"RCGDotPopEffectMC", glow(white, 0.4, 4, 1, 2)}, 30},
        },
    };
}

AssetList resultsAssets()
{
    // Only still images: the lists of sliced skins and clips are left out and stay empty.
    // Backgrounds and texts are separate symbols, so only the text depends on the cluster and
    // ResultsWonBG serves them all. The drops differ in number, eight for a lost game and nine for
    // a won one, and only the latter have a shadow.
    return {
        .name = "Brivio.ResultsAssets",
        .version = "13.12.02",
        .fixed = expand({
            {"FriendJostledFlare", flareGlow},
            {"FriendJostledUpArrow HeadsUpScoreIncrementerSeparator RankingResultsSymbol"},
            localized("ResultsDrawText"),
            {"ResultsRetryBG"},
            localized("ResultsRetryText"),
            {"ResultsLostBG ResultsLostDrop{1..8}"},
            localized("ResultsLostText"),
            {"ResultsWonBG"},
            {"ResultsWonDrop{1..9}", shadow(4, 90, 0x703800, 0.3, 8, 1)},
            {"ResultsWonLemonBottom ResultsWonLemonTop"},
            {"ResultsWonStars{1..9}", starGlow},
            {"ResultsWonStartLemon"},
            localized("ResultsWonText"),
        }),
    };
}
/// The mascot's poses, the locks of what premium status opens, the cards of the turn summary, and the shop's showcase
/// and trays.
AssetList lookAssets()
{
    // The sliced skins here have no filters, so their lines count from the corner of the bare art.
    // ShopRowBG with 20, 42, 30, 38 keeps a middle of 42 - 38 = 4 by 30 - 20 = 10.
    return {
        .name = "Brivio.LookAssets",
        .version = "29.12.2026.2",
        .fixed = expand({
            {"HomeLemonSymbol MaintenanceLemonSymbol PeekingLemonSymbol WeekLemonSymbol PremiumLockSymbol"},
            {"ShopCoinsBurst TicketsWindowWaysNotchLeft TicketsWindowWaysNotchRight"},
        }),
        .scale9 = {
            {{"VersusCardBG"}, 11, 13, 13, 11},
            {{"ChatMessageDateBG"}, 11, 13, 13, 11},
            {{"AchievementWonDescriptionBG"}, 11, 13, 13, 11},
            {{"ShopRowBG"}, 20, 42, 30, 38},
            {{"TicketsWindowWaysBG"}, 26, 38, 38, 26},
        },
    };
}
// clang-format on

} // namespace

// Builds the list anew on each call and keeps no copy, so the caller owns the result and may
// change it.
AssetList listAssets(ArtGroup group)
{
    // The group's number is the index, so the builders must stand in the order of ArtGroup: the
    // value 2 picks playScreenAssets. The array holds functions, not lists, so only the chosen
    // table is built.
    static constexpr std::array lists{appAssets, secondaryAssets, playScreenAssets, resultsAssets, lookAssets};
    // Stops the build when a group is added without a builder or the reverse. It compares counts
    // only, so two swapped builders would pass.
    static_assert(lists.size() == ART_GROUPS.size());
    // at() throws std::out_of_range for a number beyond the last builder. The final pair of
    // brackets calls the builder that was found.
    return lists.at(static_cast<std::size_t>(group))();
}

} // namespace brivio
