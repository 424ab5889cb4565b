/*
 * Creates accounts for the house players and makes their choices: who meets a given rating, when
 * they move, which theme they pick and how they play a whole turn. A turn is made in one go, by
 * moving a simulated clock through a Turn, with thinking times and right or wrong answers drawn by
 * dice from the player's skill. The account passed in must have its houseSkill set.
 */
#include "server/play/House.h"

namespace brivio::server::house {

namespace {

/// How someone of a given rating plays a question.
class Form {
public:
    // A skill of 1100 or less gives level 0, 1550 gives 0.5, and 2000 or more gives 1.
    explicit Form(int skill)
        : level_(std::clamp((skill - weakest) / (strongest - weakest), 0.0, 1.0))
    {
    }

    [[nodiscard]] bool knows(Dice& dice, int difficulty) const
    {
        // Difficulty 2 is the base: at level 0 the chance is 0.68 there and 0.60 at difficulty 3;
        // at level 1 it reaches 1.0 at difficulty 1.
        return dice.chance(std::lerp(0.68, 0.92, level_) - 0.08 * (difficulty - 2));
    }

    [[nodiscard]] Millis thinkingTime(Dice& dice) const
    {
        // The usual time varies by 30 percent either way: 3080 to 5720 ms at level 0.
        const double usual = std::lerp(4400, 2300, level_);
        return Millis(dice.between(amf::toInt(usual * 0.7), amf::toInt(usual * 1.3)));
    }

private:
    static constexpr double weakest = 1100;
    static constexpr double strongest = 2000;

    double level_;
};

/// How long after her first question a player's turn is cut short by the replay of an opponent who reached the target
/// first: the opponent's last answer, counted from the opponent's first question, and the pause after it.
std::optional<Millis> cutShortAfter(Context& context, const GameRow& game, const Account& player)
{
    const int target = context.getInt(Turn::SCORE_TO_REACH);
    for (const TurnRow& other : game.turns) {
        if (other.playerId != player.id && other.finishedAt && !other.answerTimes.empty()
            && other.scores.back() >= target)
            return other.answerTimes.back() - other.questionTimes.front()
                + context.getSeconds(Turn::DELAY_AFTER_ANSWER);
    }
    return std::nullopt;
}

} // namespace

void enrol(Context& context)
{
    for (const HousePlayer& player : context.content.housePlayers) {
        auto account = accounts::findByUsername(context, player.username);
        if (!account) {
            account = accounts::create(context);
            // Only a new account takes its rating from the skill; a later run renews name, avatar
            // and skill, and keeps the rating reached since.
            account->rating = account->bestRating = player.skill;
        } else if (!account->houseSkill) {
            continue;
        }
        account->setUsername(player.username);
        account->setAvatar(player.avatar);
        account->houseSkill = player.skill;
        accounts::save(context, *account);
    }
}

std::vector<Account> closestTo(Context& context, int rating, int spread)
{
    const int target = rating + context.dice.between(-spread, spread);
    auto players = accounts::housePlayers(context);
    // Equal distances keep the order in which the accounts were loaded. With rating 1500 and
    // spread 200, the target lies between 1300 and 1700.
    std::ranges::stable_sort(players, {},
                             [target](const Account& each) { return std::abs(*each.houseSkill - target); });
    return players;
}

Date nextMove(Context& context, const QString& delaysKey)
{
    const std::vector<int> delays = context.getInts(delaysKey);
    return context.now() + std::chrono::seconds(context.dice.between(delays.front(), delays.back()));
}

QString pickTheme(Context& context)
{
    return context.dice.oneOf(context.edition().activeThemeIds());
}

Run playTurn(Context& context, const GameRow& game, const Account& player)
{
    const auto questions = context.content.questions.find(game.questionIds);
    const Form form(*player.houseSkill);
    // Starting a full turn's length in the past lets the simulated turn end by now.
    const Date start = context.now() - context.getSeconds(Turn::MAX_TURN_TIME);
    // Her turn ends, lost, where the opponent's replay reaches the end first, as it would on a device.
    const auto cutShort = cutShortAfter(context, game, player);
    const Date deadline = cutShort ? std::min(start + *cutShort, context.now()) : context.now();
    const auto turn = make<Turn>();
    for (Date at = start; !turn->isFinished();) {
        const int position = turn->getNextQuestion();
        if (at >= deadline) {
            turn->timeOut(deadline);
            break;
        }
        turn->questionDisplayed(position, at);
        at += form.thinkingTime(context.dice);
        // An answer that would come at or after the deadline is not given. The test for no
        // questions also keeps the remainder below from dividing by zero.
        if (at >= deadline || questions.empty()) {
            turn->timeOut(deadline);
            break;
        }
        // Positions past the last question start again from the first: with 10 questions, position
        // 12 takes the difficulty of index 2.
        const int difficulty = questions[position % questions.size()]->difficulty;
        const auto type = form.knows(context.dice, difficulty) ? Turn::ANSWER_CORRECT : Turn::ANSWER_WRONG;
        turn->answer(position, at, difficulty, type, false, context);
        at += context.getSeconds(Turn::DELAY_AFTER_ANSWER);
    }
    return {turn->questionTimes,
            turn->answerTimes,
            {turn->answerTypes.begin(), turn->answerTypes.end()},
            turn->questionScores,
            turn->finishedAt};
}

} // namespace brivio::server::house
