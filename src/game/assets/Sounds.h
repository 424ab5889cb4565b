/*
 * Gives each sound a typed constant, so that SoundManager and SoundUnit take a SoundClass and not
 * a loose string. The constant carries only a name; SoundUnit passes that name to art::sound() at
 * each play to get the recording. Renaming an identifier therefore changes nothing at run time,
 * while changing its string changes which recording is asked for.
 */
#pragma once

namespace brivio {

/// One of the game's sounds, by its name in sounds/sounds.score.
struct SoundClass {
    // Only the pointer is copied with the struct, so the characters must outlive every copy, as
    // string literals do.
    const char* name;
};

// Being inline, each constant is one object shared by all the sources that include this header.
inline constexpr SoundClass AchievementWonSnd{"AchievementWonSnd"};
inline constexpr SoundClass ButtonDefaultSnd{"ButtonDefaultSnd"};
inline constexpr SoundClass CoinsIncrementSnd{"CoinsIncrementSnd"};
inline constexpr SoundClass FriendJostledMoveSnd{"FriendJostledMoveSnd"};
inline constexpr SoundClass FriendJostledJostleSnd{"FriendJostledJostleSnd"};
inline constexpr SoundClass HeadsUpMatchScoreIncrementSnd{"HeadsUpMatchScoreIncrementSnd"};
inline constexpr SoundClass PlayPopUpDefeatSnd{"PlayPopUpDefeatSnd"};
inline constexpr SoundClass PlayPopUpVictorySnd{"PlayPopUpVictorySnd"};
inline constexpr SoundClass PlayScreenLastSecondsSnd{"PlayScreenLastSecondsSnd"};
inline constexpr SoundClass RCGAnswerCorrect1Snd{"RCGAnswerCorrect1Snd"};
inline constexpr SoundClass RCGAnswerCorrect2Snd{"RCGAnswerCorrect2Snd"};
inline constexpr SoundClass RCGAnswerCorrect3Snd{"RCGAnswerCorrect3Snd"};
inline constexpr SoundClass RCGAnswerWrongSnd{"RCGAnswerWrongSnd"};
inline constexpr SoundClass RCGMoveForward1Snd{"RCGMoveForward1Snd"};
inline constexpr SoundClass RCGMoveForward2Snd{"RCGMoveForward2Snd"};
inline constexpr SoundClass RCGMoveForward3Snd{"RCGMoveForward3Snd"};
inline constexpr SoundClass RCGMoveBackwardSnd{"RCGMoveBackwardSnd"};
inline constexpr SoundClass RCGFirstPopUpSnd{"RCGFirstPopUpSnd"};
inline constexpr SoundClass RCGReplaySnd{"RCGReplaySnd"};
inline constexpr SoundClass RCGReplayCompleteSnd{"RCGReplayCompleteSnd"};
inline constexpr SoundClass Results2PWonSnd{"Results2PWonSnd"};
inline constexpr SoundClass ResultsMedalWonSnd{"ResultsMedalWonSnd"};
inline constexpr SoundClass ResultsRetrySnd{"ResultsRetrySnd"};
inline constexpr SoundClass StakeSelectorMaxSnd{"StakeSelectorMaxSnd"};
inline constexpr SoundClass StakeSelectorMinSnd{"StakeSelectorMinSnd"};
inline constexpr SoundClass TournamentRankDisplayerShowSnd{"TournamentRankDisplayerShowSnd"};
// The four countdown sounds run from 3 down to 0, each with a constant of its own.
inline constexpr SoundClass TurnCountDown3Snd{"TurnCountDown3Snd"};
inline constexpr SoundClass TurnCountDown2Snd{"TurnCountDown2Snd"};
inline constexpr SoundClass TurnCountDown1Snd{"TurnCountDown1Snd"};
inline constexpr SoundClass TurnCountDown0Snd{"TurnCountDown0Snd"};

} // namespace brivio
