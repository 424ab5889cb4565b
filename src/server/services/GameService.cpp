/*
 * Hands out the questions of a game, takes in turns and seen results, and charges coins for two
 * actions during play. Fetching the game's data notes the ratings in the caller's turn; later the
 * shared saveTurn checks the run and the caller's seat, and passes both to the code for the game's
 * mode. The charges share one helper that loads the Ledger, pays and saves.
 */
#include "game/model/Prices.h"
#include "server/play/Challenges.h"
#include "server/play/Duels.h"
#include "server/play/HeadsUps.h"
#include "server/services/Checks.h"
#include "server/services/Services.h"
#include "server/store/Asked.h"
#include "server/store/Ledger.h"

namespace brivio::server {

namespace {

// The other values of quality are indexes into the fields below, 0 to 2; this one asks for the
// ratings without questions.
constexpr int noQuestions = -1;
constexpr std::array pictureFields{&Question::picLow, &Question::picMed, &Question::picHigh};

// Sets one of the three picture fields, chosen by quality: 1 fills picMed and leaves the other two
// alone. The quality must be 0 to 2 here, so noQuestions has to be sorted out before.
Ref<Question> toQuestion(Call& call, const BankQuestion& source, int quality)
{
    const auto& [text, answers] = source.wording(call.language);
    auto question = make<Question>();
    question->id = source.id;
    question->theme = call.edition().findTheme(source.themeId);
    question->question = text;
    question->answer1 = answers[0];
    question->answer2 = answers[1];
    question->answer3 = answers[2];
    question->difficulty = source.difficulty;
    question->active = true;
    (*question).*pictureFields.at(quality) =
        call.content.questions.picture(source, Question::PICTURE_SIZES_FOR_QUALITY[quality]);
    return question;
}

RefList<Question> questionsOf(Call& call, GameRow& game, int quality)
{
    const QuestionBank& bank = call.content.questions;
    // A game can outlive its theme.
    if (bank.find(game.questionIds).empty()) {
        // When the bank has none of the game's questions any more, new ones are drawn for all its
        // players from the active themes. Their ids go into the caller's game, so that the save in
        // getGameplayData keeps them for later requests.
        std::vector<QString> playerIds;
        for (const TurnRow& turn : game.turns)
            playerIds.push_back(turn.playerId);
        game.questionIds = asked::drawFor(call, playerIds, call.edition().activeThemeIds(), {1, 2, 3});
    }
    RefList<Question> questions;
    for (const BankQuestion* each : bank.find(game.questionIds))
        questions.push_back(toQuestion(call, *each, quality));
    return questions;
}

Ref<GameplayData> getGameplayData(Call& call, const QString& gameId, int quality)
{
    // std::ssize is signed, so -1 compares as less than 3. Against an unsigned size it would
    // become a huge number and be refused.
    require(quality >= noQuestions && quality < std::ssize(pictureFields), BackendError::INVALID_REQUEST_PARAMETERS);
    GameRow game = games::load(call, gameId);
    const int seat = callersSeat(call, game);
    auto data = make<GameplayData>();
    data->id = gameId;
    if (quality != noQuestions)
        data->questions = questionsOf(call, game, quality);
    for (const TurnRow& turn : game.turns)
        data->playersEloRatings.push_back(accounts::load(call, turn.playerId).rating);
    // Noted even when no questions were asked for. From then on holdsUnusedLock no longer takes
    // the turn for an unused one.
    game.turns[seat].ratingsShown = data->playersEloRatings;
    games::save(call, game);
    return data;
}

void playTurn(Call& call, GameRow& game, int seat, const Run& run)
{
    // A tournament turn can get this far, as saveTurn checks the run and the seat but not the
    // mode.
    switch (game.mode) {
    case Mode::HeadsUp: return headsups::play(call, game, seat, run);
    case Mode::Challenge: return challenges::play(call, game, seat, run);
    case Mode::Tournament: throw Refusal(BackendError::REQUEST_NOT_ALLOWED);
    }
}

void sawResults(Call& call, const QString& gameId, const std::optional<QString>& /*opponentId*/)
{
    GameRow game = games::load(call, gameId);
    require(game.mode != Mode::Tournament, BackendError::REQUEST_NOT_ALLOWED);
    // The seat is worked out before collect runs, so someone who is not in the game is refused
    // before it changes.
    duels::collect(call, game, callersSeat(call, game));
    games::save(call, game);
}

/// A device spends only what it holds, so a charge the balance cannot cover is refused, and the device then takes the
/// server's balance.
void debit(Call& call, int coins)
{
    // A refused payment leaves by exception and does not reach the save.
    Ledger ledger(call, call.playerId);
    ledger.payCoins(coins);
    ledger.save();
}

void shakeThemes(Call& call)
{
    debit(call, Prices::shakeThemes(call));
}

void jostleQuestion(Call& call, int difficulty)
{
    // The difficulty comes from the device, so its range is checked before a price is looked up
    // for it.
    require(difficulty >= 1 && difficulty <= 3, BackendError::INVALID_REQUEST_PARAMETERS);
    debit(call, Prices::jostleQuestion(difficulty, call));
}

} // namespace

Service gameService()
{
    return {
        method<getGameplayData>("getGameplayData"),
        method<saveTurn<playTurn>>("saveTurn", Access::Report),
        method<sawResults>("sawResults", Access::Report),
        method<shakeThemes>("shakeThemes", Access::Report),
        method<jostleQuestion>("jostleQuestion", Access::Report),
    };
}

} // namespace brivio::server
