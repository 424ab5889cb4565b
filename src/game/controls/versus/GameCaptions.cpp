/*
 * Derives the texts, colours and times shown for a game from its model and the stored categories
 * and tournaments. Nothing is kept between calls. Missing data gives an empty result instead of an
 * error, so callers test the text or the optional.
 */
#include "game/controls/versus/GameCaptions.h"

#include "game/data/Categories.h"
#include "game/data/Tournaments.h"
#include "game/model/TwoPlayersGame.h"

namespace brivio {

namespace {

constexpr QRgb DEFAULT_COLOR = 0x354E59;

// Zero and negative values count as unset, so a round cannot ask for black this way.
QRgb colorOr(int color, int fallback)
{
    return static_cast<QRgb>(color > 0 ? color : fallback);
}

} // namespace

ColoredText GameCaptions::titleOf(const TwoPlayersGame& game)
{
    const Ref<Theme>& theme = game.theme;
    if (!theme)
        return {};
    if (!theme->category)
        return {theme->name, 0x000000};
    const Ref<Category> category = Categories::getCategoryById(theme->category->id);
    // The colour is stored as hexadecimal text: "FF8000" becomes 0xFF8000. Text that does not
    // parse gives 0, which is black.
    return {theme->name, category ? category->color.toUInt(nullptr, 16) : DEFAULT_COLOR};
}

ColoredText GameCaptions::titleOf(const TournamentGame& game)
{
    const auto round = Tournaments::currentWeek()->getRoundFromStep(game.tournamentStep);
    if (!round)
        return {};
    // The championship is read without a check, so a step that has a round must have a
    // championship too.
    const auto championship = Tournaments::currentWeek()->getChampionshipFromStep(game.tournamentStep);
    return {round->title.isEmpty() ? championship->title : round->title,
            colorOr(round->titleColor, championship->titleColor)};
}

ColoredText GameCaptions::subtitleOf(const TournamentGame& game)
{
    const auto round = Tournaments::currentWeek()->getRoundFromStep(game.tournamentStep);
    if (!round)
        return {};
    const auto championship = Tournaments::currentWeek()->getChampionshipFromStep(game.tournamentStep);
    QString text = round->subtitle;
    // The step counts rounds from 0: round 0 of 3 reads "Round 1 / 3". The round's own subtitle
    // wins over this text.
    if (text.isEmpty() && championship->hasMultipleRounds())
        text = runtime::format("Round {0} / {1}", game.tournamentStep->round + 1, championship->getNumRounds());
    return {text, colorOr(round->subtitleColor, championship->titleColor)};
}

std::optional<double> GameCaptions::timeOf(const TwoPlayersGame& game, const Ref<Player>& player)
{
    const Ref<Turn> turn = player ? game.findTurn(player) : nullptr;
    if (!turn || !turn->isFinished())
        return {};
    const Ref<Turn>& first = game.turns.front();
    // Times are in milliseconds. If the first turn reached its end in 40000, a turn of 45000 gives
    // none and one of 38000 gives 38. The first turn itself passes, as it is not shorter than
    // itself.
    if (first && first->endReached() && first->getTime() < turn->getTime())
        return {};
    return turn->getTime() / 1000;
}

} // namespace brivio
