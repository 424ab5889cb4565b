/*
 * Defines how each record is named and laid out when it is encoded, then registers the types for
 * decoding. Each RECORD expands to the class's staticType(), which builds its table on the first
 * call and returns the same one afterwards. FIELD turns the member's name into the field's name,
 * so renaming such a member also changes the format; message_, deviceType and player_ spell out
 * their field names instead. AVATAR spreads one AvatarLook member over several flat fields. A
 * table lists only what its class adds: HeadsUpGame has 6 fields of its own, then 7 from
 * TwoPlayersGame, 4 from Game and 4 from Entity, 21 in all.
 */
#include "game/model/RecordTypes.h"

#include "game/model/AppUpdateResult.h"
#include "game/model/BackendError.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/LoginResult.h"
#include "game/model/PlayerProfileResult.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/RecordFields.h"

namespace brivio {

// The wire and storage format of every record: its alias, and the fields that it adds to its base.

RECORD(BackendError, amf::Record, "com.brivio.backend.BackendError", FIELD(code),
       amf::field<&Self::message_>("message"), FIELD(errorData))

RECORD(Entity, amf::Record, "com.brivio.model.Entity", FIELD(id), FIELD(createdAt), FIELD(updatedAt), FIELD(isKey))

RECORD(User, Entity, "com.brivio.model.User", FIELD(sessionToken))

RECORD(Category, Entity, "com.brivio.model.game.Category", FIELD(name), FIELD(color), FIELD(active))

RECORD(Theme, Entity, "com.brivio.model.game.Theme", FIELD(category), FIELD(name), FIELD(price), FIELD(active),
       FIELD(picto), FIELD(inMobiInterests))

RECORD(Question, Entity, "com.brivio.model.game.Question", FIELD(theme), FIELD(question), FIELD(difficulty),
       FIELD(answer1), FIELD(answer2), FIELD(answer3), FIELD(active), FIELD(picLow), FIELD(picMed), FIELD(picHigh),
       FIELD(correctFirstAnswersPercentage), FIELD(manuallyUpdatedAt))

RECORD(GameplayData, Entity, "com.brivio.model.game.GameplayData", FIELD(questions), FIELD(playersEloRatings))

RECORD(Turn, Entity, "com.brivio.model.game.Turn", FIELD(player), FIELD(score), FIELD(finishedAt), FIELD(chatMessage),
       FIELD(questionTimes), FIELD(answerTimes), FIELD(answerTypes), FIELD(questionScores), FIELD(jokersUsed),
       FIELD(correctAnswersHighlighted), FIELD(xp), FIELD(questionXPs))

RECORD(QuestionAnsweredForTheFirstTime, amf::Record, "com.brivio.model.game.QuestionAnsweredForTheFirstTime",
       FIELD(questionId), FIELD(answerType))

RECORD(Game, Entity, "com.brivio.model.game.Game", FIELD(players), FIELD(questions), FIELD(turns), FIELD(finishedAt))

RECORD(TwoPlayersGame, Game, "com.brivio.model.game.TwoPlayersGame", FIELD(theme), FIELD(isDraw), FIELD(winner),
       FIELD(loser), FIELD(resultsSeenBy), FIELD(earnedCoins), FIELD(eloRatingDiffs))

RECORD(HeadsUpGame, TwoPlayersGame, "com.brivio.model.game.headsup.HeadsUpGame", FIELD(prevGame), FIELD(nextGame),
       FIELD(score), FIELD(givenUpBy), FIELD(hasBeenGivenUp), FIELD(matchScore))

RECORD(HeadsUpTurn, Turn, "com.brivio.model.game.headsup.HeadsUpTurn", FIELD(game))

RECORD(ChallengeGame, TwoPlayersGame, "com.brivio.model.game.challenge.ChallengeGame", FIELD(stake), FIELD(isReady),
       FIELD(overdueAt), FIELD(isOverdue), FIELD(lockedBy), FIELD(lockedAt), FIELD(lockExpiresAt))

RECORD(ChallengeTurn, Turn, "com.brivio.model.game.challenge.ChallengeTurn", FIELD(game))

RECORD(PlayerTournamentWeek, amf::Record, "com.brivio.model.game.tournament.PlayerTournamentWeek", FIELD(weekStartDate),
       FIELD(tournament), FIELD(bestStep), FIELD(hasSeenResults), FIELD(wonMedals), FIELD(rankings))

RECORD(TournamentGame, Game, "com.brivio.model.game.tournament.TournamentGame", FIELD(tournamentStep), FIELD(ranking),
       FIELD(isStarted))

RECORD(TournamentTurn, Turn, "com.brivio.model.game.tournament.TournamentTurn", FIELD(game))

RECORD(FriendTournamentRankingResult, amf::Record, "com.brivio.model.game.tournament.FriendTournamentRankingResult",
       FIELD(player), FIELD(step))

RECORD(TournamentWeek, Entity, "com.brivio.model.game.tournament.TournamentWeek", FIELD(weekStartDate), FIELD(cups))

RECORD(TournamentCup, amf::Record, "com.brivio.model.game.tournament.TournamentCup", FIELD(name), FIELD(medalName),
       FIELD(championships))

RECORD(TournamentChampionship, amf::Record, "com.brivio.model.game.tournament.TournamentChampionship", FIELD(title),
       FIELD(titleColor), FIELD(rounds))

RECORD(TournamentRound, amf::Record, "com.brivio.model.game.tournament.TournamentRound", FIELD(title),
       FIELD(titleColor), FIELD(subtitle), FIELD(subtitleColor), FIELD(themesIds), FIELD(questionDiffSequence),
       FIELD(numPlayers), FIELD(opponentsPoolSize), FIELD(rewards))

RECORD(TournamentRankReward, amf::Record, "com.brivio.model.game.tournament.TournamentRankReward", FIELD(coins),
       FIELD(behavior))

RECORD(TournamentStep, amf::Record, "com.brivio.model.game.tournament.TournamentStep", FIELD(cup), FIELD(championship),
       FIELD(round))

RECORD(AppUpdateResult, amf::Record, "com.brivio.model.app.AppUpdateResult", FIELD(configs), FIELD(categories),
       FIELD(themes), FIELD(achievements), FIELD(storeProductIds), FIELD(appNotifications), FIELD(localizedStrings),
       FIELD(tournamentWeek), FIELD(serverDate))

RECORD(AppUpdateWithPlayerResult, AppUpdateResult, "com.brivio.model.app.AppUpdateWithPlayerResult", FIELD(player),
       FIELD(playerThemes), FIELD(friends), FIELD(chatNotifications), FIELD(playerAchievements),
       FIELD(playerStatsProgress))

RECORD(GlobalRank, amf::Record, "com.brivio.model.app.GlobalRank", FIELD(rank), FIELD(players), FIELD(profilesResults))

RECORD(Player, User, "com.brivio.model.player.Player", FIELD(uniqueUsername), FIELD(displayName), FIELD(avatarID),
       AVATAR(avatar, face, "avatarFace"), AVATAR(avatar, hair, "avatarHair"), AVATAR(avatar, eyes, "avatarEyes"),
       AVATAR(avatar, mouth, "avatarMouth"), AVATAR(avatar, accessory, "avatarAccessory"), FIELD(fbID), FIELD(coins),
       FIELD(isPremium), FIELD(lastRatedVersion), FIELD(hasLikedFbPage), FIELD(tickets), FIELD(ticketsRegenStartedAt),
       FIELD(eloRating), FIELD(eloMaxRating), FIELD(canHaveFreeAvatar), FIELD(freeAvatarUnlockDate),
       FIELD(freeAvatarToken), FIELD(testGroups), FIELD(prePlayerTestsGroupsIDs), FIELD(hasPassword))

RECORD(LoginResult, AchievementsResult, "com.brivio.model.player.LoginResult", FIELD(player), FIELD(email),
       FIELD(isNew))

RECORD(PlayerThemes, Entity, "com.brivio.model.player.PlayerThemes", FIELD(player), FIELD(themes))

RECORD(PlayerDevice, Entity, "com.brivio.model.player.PlayerDevice", FIELD(identifier),
       amf::field<&Self::deviceType>("type"))

RECORD(PlayerProfileResult, amf::Record, "com.brivio.model.player.PlayerProfileResult", FIELD(isEmpty), FIELD(playerId),
       AVATAR(playerAvatar, face, "playerAvatarFace"), AVATAR(playerAvatar, hair, "playerAvatarHair"),
       AVATAR(playerAvatar, eyes, "playerAvatarEyes"), AVATAR(playerAvatar, mouth, "playerAvatarMouth"),
       AVATAR(playerAvatar, accessory, "playerAvatarAccessory"), FIELD(eloRating), FIELD(medalsStats), FIELD(bestTime),
       FIELD(averageTime), FIELD(gamesPlayed), FIELD(headsupWon), FIELD(headsupLost), FIELD(challengesWon),
       FIELD(challengesLost), FIELD(winStreakRecord), FIELD(categoriesStats), FIELD(timeoutPercentage),
       FIELD(globalRank), FIELD(totalNumPlayers), FIELD(challenges), FIELD(tournamentWeekMedal), FIELD(tournamentWeek),
       amf::localField<&Self::player_>("player"))

RECORD(FriendData, amf::Record, "com.brivio.model.player.FriendData", FIELD(playerId), FIELD(fbId), FIELD(displayName),
       FIELD(uniqueUsername), FIELD(avatarID), AVATAR(avatar, face, "avatarFace"), AVATAR(avatar, hair, "avatarHair"),
       AVATAR(avatar, eyes, "avatarEyes"), AVATAR(avatar, mouth, "avatarMouth"),
       AVATAR(avatar, accessory, "avatarAccessory"), FIELD(eloRating), FIELD(isPremium))

RECORD(AchievementsResult, amf::Record, "com.brivio.model.achievement.AchievementsResult", FIELD(playerAchievements))

RECORD(Achievement, Entity, "com.brivio.model.achievement.Achievement", FIELD(name), FIELD(description), FIELD(picto),
       FIELD(background), FIELD(criteria), FIELD(requiredValue), FIELD(miscValue), FIELD(gameCenterId), FIELD(rank))

RECORD(PlayerAchievement, Entity, "com.brivio.model.achievement.PlayerAchievement", FIELD(achievement))

RECORD(PlayerStatCriteriaProgress, amf::Record, "com.brivio.model.achievement.PlayerStatCriteriaProgress",
       FIELD(criteria), FIELD(miscValue), FIELD(progress))

RECORD(ChatMessage, Entity, "com.brivio.model.chat.ChatMessage", FIELD(from), FIELD(to), FIELD(content),
       FIELD(readByRecipient), FIELD(sentAt), FIELD(turn))

RECORD(ChatNotifCount, Entity, "com.brivio.model.chat.ChatNotifCount", FIELD(player), FIELD(opponent), FIELD(count))

RECORD(StoreProductId, Entity, "com.brivio.model.shop.StoreProductId", FIELD(category), FIELD(description),
       FIELD(amount), FIELD(iconType))

RECORD(AppNotification, Entity, "com.brivio.model.notification.AppNotification", FIELD(internalId), FIELD(title),
       FIELD(tickerText), FIELD(alertAction), FIELD(body), FIELD(soundName), FIELD(timer), FIELD(comment),
       FIELD(vibrate), FIELD(forClient))

RECORD(LocalizedString, Entity, "com.brivio.model.localization.LocalizedString", FIELD(name), FIELD(content))

RECORD(Version, amf::Record, "com.brivio.model.version.Version", FIELD(major), FIELD(minor), FIELD(build))

RECORD(ABTestGroup, Entity, "com.brivio.model.abtest.ABTestGroup", FIELD(testName), FIELD(groupName),
       FIELD(cohortSplit), FIELD(configs), FIELD(values), FIELD(active))

namespace {

// Folds over the comma operator, so the types are registered one after another in the order of the
// template arguments. No record object is created: staticType() is called on the class itself, and
// that call also builds the table if nothing has asked for it before. The table is a static inside
// staticType(), so the reference passed on stays valid after this function returns. The class must
// be complete here, which is why the headers of the records are included above.
template<class... Records>
void registerTypes()
{
    (amf::registerType(Records::staticType()), ...);
}

} // namespace

// Adding a record takes two steps in this source file: a RECORD with its alias and fields, and an
// entry in the list below. The compiler does not tie the two together, so a type that has a table
// but no entry still builds and simply goes unregistered. Dropping an entry has the same effect,
// also for data that was stored earlier under that alias. Registration changes nothing about the
// fields; those come from the table alone.
void registerRecordTypes()
{
    // Entity, User, Game and TwoPlayersGame have tables but are not listed: here they serve as
    // bases, and their fields are described through the types derived from them. Being a base does
    // not rule a type out, though. Turn is listed beside HeadsUpTurn, ChallengeTurn and
    // TournamentTurn, AppUpdateResult beside AppUpdateWithPlayerResult, and AchievementsResult
    // beside LoginResult. A derived type needs its own entry even when its base has one, because
    // each carries a different alias.
    registerTypes<BackendError, Category, Theme, Question, GameplayData, Turn, QuestionAnsweredForTheFirstTime,
                  HeadsUpGame, HeadsUpTurn, ChallengeGame, ChallengeTurn, PlayerTournamentWeek, TournamentGame,
                  TournamentTurn, FriendTournamentRankingResult, TournamentWeek, TournamentCup, TournamentChampionship,
                  TournamentRound, TournamentRankReward, TournamentStep, AppUpdateResult, AppUpdateWithPlayerResult,
                  GlobalRank, Player, LoginResult, PlayerThemes, PlayerDevice, PlayerProfileResult, FriendData,
                  AchievementsResult, Achievement, PlayerAchievement, PlayerStatCriteriaProgress, ChatMessage,
                  ChatNotifCount, StoreProductId, AppNotification, LocalizedString, Version, ABTestGroup>();
}

} // namespace brivio
