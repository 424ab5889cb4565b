/*
 * Holds a second copy of the game's art lists and compares the game's own with it, then checks the
 * language of the drawings. The function names turns a string of the table into symbol names and
 * namesOf takes the names from a list of the game, so that both sides meet as string lists in
 * which order and repeats count. For the language test, wordsOf collects the captions of a
 * drawing, and a fixed-size symbol with words of its own must change them between its UK and FR
 * frames.
 */
#include "game/art/Art.h"
#include "game/assets/Asset.h"
#include "game/assets/Assets.h"
#include "platform/vector/Caption.h"
#include "platform/vector/Timeline.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace brivio {

namespace {

/// What the game registers in one of its art groups, kind by kind, in its order. "Name{1..3}" stands for a run.
struct Registered {
    ArtGroup group;
    // Names are parted by spaces. The compiler joins the pieces of a string, so a piece that
    // another follows must end in a space, or two names become one. A run may stand inside a name
    // or count down: AchievementLvl{1..5}BG gives AchievementLvl1BG to AchievementLvl5BG, and
    // AvatarMouth{31..1} starts at 31.
    const char* fixed;
    // The names in fixed whose entries are marked isLocalized, in the same order as there, since
    // they are picked out of that list. An empty string means that none is, as in Secondary.
    const char* localized;
    // Left out, this and the two below stay empty, and the game's list must then be empty too: an
    // entry added to the clips of Results fails the test until the table names it.
    const char* scale3 = "";
    const char* scale9 = "";
    const char* clips = "";
};

// clang-format off
const Registered registered[] = {
    {.group = ArtGroup::App,
     .fixed = "CoinsBtnGreenSymbol CoinsBtnOrangeSymbol "
              "CoinsIncrementerBG "
              "CoinsStakeSymbol "
              "CoinsSymbol "
              "Cup0RewardIcon Cup1RewardIcon Cup2RewardIcon "
              "FacebookSymbol "
              "FlareSmall "
              "HomeButtonExpiredSymbol HomeButtonGameOverSymbol HomeButtonGiveUpSymbol HomeButtonNudgeSymbol "
              "HomeButtonOverdueSymbol HomeButtonPlaySymbol HomeButtonWaitingSymbol "
              "HomeMenuChallengesBG HomeMenuChallengesSelectedBG HomeMenuHeadsUpBG HomeMenuHeadsUpSelectedBG "
              "HomeMenuTournamentsBG HomeMenuTournamentsSelectedBG "
              "HomePlayerNameSymbol "
              "HomeScoreDigit{0..9} HomeScoreSplitterSymbol "
              "Medal0SmallSymbol Medal1SmallSymbol Medal2SmallSymbol "
              "RoamlyProfileBtn RoamlySymbol "
              "PlayerAssetCoinsSymbol PlayerAssetTournamentTicketsSymbol PlayerAssetShopBtnBG "
              "ProfileRankCursorSymbol "
              "RankingCrown0Big RankingCrown1Big RankingCrown2Big "
              "ShakeThemeSymbol JostleQuestionSymbol "
              "StakeSelectorBubbleArrow StakeSelectorBubbleArrowPatch StakeSelectorInnerTexture StakeSelectorThumb "
              "StakeSelectorTitle "
              "SubscribeCoins SubscribeRuler "
              "ThemeArtSymbol ThemeCookingSymbol ThemeFootballSymbol ThemeGeographySymbol ThemeHistorySymbol "
              "ThemeMoviesSymbol ThemeMusicSymbol ThemeMotorsSymbol ThemeNatureSymbol ThemeOlympicsSymbol "
              "ThemePeopleSymbol ThemeScienceSymbol ThemeSportSymbol ThemeTeamSportSymbol ThemeTVShowSymbol "
              "ThemeVideoGamesSymbol ThemeFashionSymbol ThemeAnimalsSymbol ThemeMathsSymbol ThemeBaseballSymbol "
              "ThemeBasketballSymbol ThemeUSFootballSymbol "
              "ToggleSwitchTrackBG "
              "TournamentCountDownDigit{0..9} TournamentCountDownSeparator "
              "TournamentTicketsCountDownDigit{0..9} TournamentTicketsCountDownSplitterSymbol "
              "VersusSymbol "
              "VideoSymbol "
              "AvatarCrown0Symbol AvatarCrown1Symbol AvatarCrown2Symbol "
              "AvatarEditorFlareRay "
              "AvatarMedal0 AvatarMedal1 AvatarMedal2 "
              "AvatarRoamlySymbol "
              "ChatNotificationSymbol "
              "NobodyAvatarPicture "
              "RCGAvatarBG "
              "AvatarPartEmpty "
              "AvatarBgHair{1..6} AvatarBgHair{15..18} AvatarBgHair{28..31} AvatarBgHair{44..47} "
              "AvatarBgHair{64..67} AvatarBgHair93 "
              "AvatarFace1 AvatarFace2 AvatarFace3 AvatarFace4 "
              "AvatarEyes{1..25} "
              "AvatarMouth{31..1} "
              "AvatarHair{1..26} AvatarHair{28..93} "
              "AvatarAccessory{1..23}",
     .localized = "HomeButtonExpiredSymbol HomeButtonGameOverSymbol HomeButtonGiveUpSymbol HomeButtonNudgeSymbol "
                  "HomeButtonOverdueSymbol HomeButtonPlaySymbol HomeButtonWaitingSymbol "
                  "HomeMenuChallengesBG HomeMenuChallengesSelectedBG HomeMenuHeadsUpBG HomeMenuHeadsUpSelectedBG "
                  "HomeMenuTournamentsBG HomeMenuTournamentsSelectedBG "
                  "HomePlayerNameSymbol StakeSelectorTitle",
     .scale3 = "HomeMenuBG HomeMenuLastBG PlayerAssetDisplayerBG ProfileRankFillGreen ProfileRankFillOrange "
               "ProfileRankFillRed ProfileRankOutline ProfileStatSeparator StakeSelectorBG ThemeIconSeparator "
               "ThumbHorizontal ThumbVertical",
     .scale9 = "ButtonBlue ButtonGreen ButtonOrange ButtonPink ButtonPinkNew ButtonRed "
               "ChatBubbleBLBG ChatBubbleBRBG ChatBubbleLBBG ChatBubbleRBBG ChatMessageDescriptorBG ChatMessageSenderBG "
               "Cup0HeaderBG Cup0LastItemBG Cup0ItemBG Cup1HeaderBG Cup1LastItemBG Cup1ItemBG "
               "Cup2HeaderBG Cup2LastItemBG Cup2ItemBG "
               "ListFirstItemUp ListFirstItemSelected ListHeader ListItemUp ListItemSelected ListLastItemUp "
               "ListLastItemSelected ListSingleItemUp "
               "ProfileStatGroupBG StakeSelectorBubbleBG TextInputBG ThemeDescriptorBG ThemeDescriptorSelectedBG "
               "TournamentCountDownBG TournamentCountDownDigitBG TournamentTicketsCountDownBG "
               "AvatarSelectorBG AvatarSelectorFirstBG AvatarSelectorLastBG"},
    {.group = ArtGroup::Secondary,
     .fixed = "AchievementsSymbol AddAsFriendSymbol BackSymbol ChatSymbol CheckAllUpSymbol CheckAllSelectedSymbol "
              "CheckboxUpBG CheckboxSelectedBG CloseSymbolBlue CloseSymbolOrange "
              "EmailSymbol FacebookSymbolWhite "
              "ForwardSymbol "
              "HeaderBG "
              "HomeSymbol "
              "LogoSymbol "
              "LoadingJumpingLemonShadow LoadingJumpingLemonSymbol LoadingRotatingLemonDark LoadingRotatingLemonLight "
              "ParticleStarTexture "
              "PopUpHeaderBlueBG PopUpHeaderOrangeBG "
              "PremiumCustomAvatarSymbol "
              "RankingSymbol "
              "ResultsWinnerFlare "
              "SettingsSymbol ShareResultAndroidSymbol ShareResultIosSymbol "
              "ShopCoins3Symbol ShopTournamentTicketsSymbol "
              "SmsSymbol "
              "TicketsWindowCountdownDigit{0..9} TicketsWindowCountdownSeparator "
              "TournamentRankRetrySymbol TournamentRankWonSymbol TournamentRankMedal0Symbol TournamentRankMedal1Symbol "
              "TournamentRankMedal2Symbol TournamentRankCoinsMediumSymbol TournamentRankCoinsSmallSymbol "
              "TournamentRankFirstSymbol TournamentRankSecondSymbol TournamentRankThirdSymbol TournamentRankFourthSymbol "
              "TwitterSymbol WhatsAppSymbol "
              "AchievementBeginnerPicto AchievementChallengePicto AchievementCoinsPicto AchievementComboPicto "
              "AchievementCulturePicto AchievementEntertainementPicto AchievementFastPicto AchievementFriendMakerPicto "
              "AchievementFriendPicto AchievementHeadsUpPicto AchievementPerfectPicto AchievementPlayerPicto "
              "AchievementSportPicto AchievementJostlerPicto AchievementSyncPicto AchievementTournamentPicto "
              "AchievementLvl{1..5}BG "
              "AchievementWonStar{1..7} AchievementWonTopStar1 AchievementWonTopStar2",
     .localized = "",
     .scale3 = "TicketsWindowCountdownBG",
     .scale9 = "ButtonBlueSmall ButtonGreenSmall ButtonOrangeSmall ButtonYellow PopUpBG PopUpFooterBG "
               "PopUpListItemUp PopUpListItemSelected PopUpListLastItemUp PopUpListLastItemSelected "
               "TournamentRankDisplayerBG TournamentRankDisplayerSelfBG"},
    {.group = ArtGroup::PlayScreen,
     .fixed = "Chrono "
              "PlayPopUpFirst PlayPopUpSecond PlayPopUpThird PlayPopUpFourth PlayPopUpWon PlayPopUpLost "
              "PlayPopUpFantastic PlayPopUpGreat PlayPopUpGood PlayPopUpJustInTime PlayPopUpTimeOut "
              "PlayPopUpShineOverlay "
              "PlayScreenCountDownDigit{0..9} "
              "PlayScreenCountDownSecondsSymbol "
              "QuestionDifficulty1 QuestionDifficulty2 QuestionDifficulty3 "
              "RCGDotBG RCGDotMinus1 RCGDotMove RCGDotNormal RCGDotPlus1 RCGDotPlus2 RCGDotPlus3 RCGEndBG RCGStartBG "
              "RCGPopUpFirstTexture RCGPopUpSecondTexture RCGPopUpThirdTexture RCGPopUpFourthTexture "
              "RCGPopUpSecondTwoPlayersTexture "
              "TurnCountDown1Symbol TurnCountDown2Symbol TurnCountDown3Symbol",
     .localized = "PlayPopUpFirst PlayPopUpSecond PlayPopUpThird PlayPopUpFourth PlayPopUpWon PlayPopUpLost "
                  "PlayPopUpFantastic PlayPopUpGreat PlayPopUpGood PlayPopUpJustInTime PlayPopUpTimeOut "
                  "RCGPopUpFirstTexture RCGPopUpSecondTexture RCGPopUpThirdTexture RCGPopUpFourthTexture "
                  "RCGPopUpSecondTwoPlayersTexture",
     .scale3 = "RCGProgressBG RCGProgressMinus1 RCGProgressMove RCGProgressNormal RCGProgressPlus1 RCGProgressPlus2 "
               "RCGProgressPlus3",
     .scale9 = "PlayPopUpOverlay QuestionBackground QuestionPictureOutline ButtonAnswer ButtonAnswerCorrect "
               "ButtonAnswerWrong",
     .clips = "RCGDotPopEffectMC"},
    {.group = ArtGroup::Results,
     .fixed = "FriendJostledFlare FriendJostledUpArrow "
              "HeadsUpScoreIncrementerSeparator "
              "RankingResultsSymbol "
              "ResultsDrawText "
              "ResultsRetryBG ResultsRetryText "
              "ResultsLostBG ResultsLostDrop{1..8} ResultsLostText "
              "ResultsWonBG "
              "ResultsWonDrop{1..9} "
              "ResultsWonLemonBottom ResultsWonLemonTop "
              "ResultsWonStars{1..9} "
              "ResultsWonStartLemon ResultsWonText",
     .localized = "ResultsDrawText ResultsRetryText ResultsLostText ResultsWonText"},
};
// clang-format on

QStringList names(const char* symbols)
{
    QStringList expanded;
    // An empty string gives an empty list, and expand is not asked what to make of it.
    if (*symbols == 0)
        return expanded;
    // The whole string goes in as the symbol of one entry, and an entry for each name comes out. A
    // change to how expand reads runs therefore changes the expected names as well.
    for (const FixedSizeAsset& entry : expand({{symbols}}))
        expanded << entry.symbol;
    return expanded;
}

// Takes any list whose entries can be read as an Asset, so one function serves every kind of art.
// The names keep the list's order and its repeats.
template<class Entries>
QStringList namesOf(const Entries& entries, bool onlyLocalized = false)
{
    QStringList found;
    for (const Asset& entry : entries) {
        // With onlyLocalized false the second half is true and everything passes; with true it
        // comes down to the entry's own mark.
        if (entry.isLocalized || !onlyLocalized)
            found << entry.symbol;
    }
    return found;
}

TEST(ArtLists, TheGameRegistersEachGroupsArtInItsOwnOrder)
{
    // The checks are EXPECT, so a difference in one kind does not hide those in the others or in
    // the groups after it.
    for (const Registered& expected : registered) {
        const AssetList list = listAssets(expected.group);
        EXPECT_EQ(namesOf(list.fixed), names(expected.fixed)) << list.name.toStdString();
        // Marks are compared for the fixed pictures. The line above has compared the names in
        // full, so a failure here alone means that a mark was set or lost.
        EXPECT_EQ(namesOf(list.fixed, true), names(expected.localized)) << list.name.toStdString();
        EXPECT_EQ(namesOf(list.scale3), names(expected.scale3)) << list.name.toStdString();
        EXPECT_EQ(namesOf(list.scale9), names(expected.scale9)) << list.name.toStdString();
        EXPECT_EQ(namesOf(list.clips), names(expected.clips)) << list.name.toStdString();
    }
}

/// The words lettered in a drawing, in drawing order.
QStringList wordsOf(const vec::Node& node)
{
    // A caption counts as one entry however many words it has, and not at all without a letter:
    // "1st" would be taken whole, "150" would be left out.
    if (const auto* caption = dynamic_cast<const vec::Caption*>(&node))
        return std::ranges::any_of(caption->text(), [](QChar letter) { return letter.isLetter(); })
            ? QStringList{caption->text()}
            : QStringList{};
    // Any other node has no words of its own. A container gives those of its children, depth
    // first, and a node that is neither gives an empty list, which ends the recursion.
    QStringList words;
    if (const auto* container = dynamic_cast<const vec::Container*>(&node))
        for (const vec::NodePtr& child : container->children())
            words << wordsOf(*child);
    return words;
}

TEST(ArtLists, EveryWordedPictureHasItsFrenchWordAndIsDrawnInThePlayersLanguage)
{
    // Read the same in both languages.
    const QStringList shared{"VS", "Brivio"};
    int worded = 0;
    for (const ArtGroup group : ART_GROUPS) {
        const AssetList list = listAssets(group);
        // Pictures of the fixed kind are the ones looked at here; the other kinds are not drawn.
        for (const FixedSizeAsset& entry : list.fixed) {
            const vec::ContainerPtr symbol = art::symbols().create(entry.symbol);
            // The words come from the frame that the symbol is created on, before a label is
            // chosen.
            const QStringList words = wordsOf(*symbol);
            // Shared words excuse a symbol when it has no others: "VS" alone is passed over, "VS"
            // beside another word goes on to the checks. A caption must match a shared word in
            // full.
            if (words.isEmpty()
                || std::ranges::all_of(words, [&](const QString& word) { return shared.contains(word); }))
                continue;
            // Names the symbol in the messages of the checks below, until this pass of the loop
            // ends.
            SCOPED_TRACE(entry.symbol.toStdString());
            ++worded;
            EXPECT_TRUE(entry.isLocalized);
            auto* timeline = dynamic_cast<vec::Timeline*>(symbol.get());
            // ASSERT leaves the test here, for the lines below use the timeline and both labels. A
            // symbol that is a plain container fails too, as the cast gives null.
            ASSERT_TRUE(timeline && timeline->hasLabel("UK") && timeline->hasLabel("FR"));
            timeline->gotoAndStop("UK");
            // Read before the jump to FR, as the one timeline is reused and its captions change
            // with the frame.
            const QStringList english = wordsOf(*timeline);
            timeline->gotoAndStop("FR");
            // The lists must differ somewhere: one changed caption is enough, and captions left
            // alike are not reported.
            EXPECT_NE(wordsOf(*timeline), english);
        }
    }
    // Without this the test would pass if wordsOf found no words at all. The table above marks 15
    // pictures in App, 16 in PlayScreen and 4 in Results, 35 together, so more than 30 leaves a
    // little room.
    EXPECT_GT(worded, 30);
}

} // namespace

} // namespace brivio
