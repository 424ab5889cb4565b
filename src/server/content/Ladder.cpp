/*
 * Parses the tournament file into cups that hold championships that hold rounds, and keeps the
 * opponents' rating range of each round in a map beside that tree. A line belongs to what stands
 * above it: a championship to the latest cup, a round to the latest championship. The shape of the
 * whole is checked after the last line, and week() then wraps the finished tree with a start date.
 */
#include "server/content/Ladder.h"

namespace brivio::server {

namespace {

constexpr std::size_t cupCount = 3;
constexpr int mostPlayers = 4;

// Called right after an append, this is the index of the newest entry; an empty list would give
// -1.
int lastIndex(const auto& list)
{
    return static_cast<int>(list.size()) - 1;
}

// "NS+50" becomes the behavior NS with 50 coins, while a plain "N" leaves the coins at the
// record's default.
Ref<TournamentRankReward> readReward(const Line& line, const QString& text)
{
    auto reward = make<TournamentRankReward>();
    reward->behavior = text.section('+', 0, 0);
    if (!reward->isNextRound() && !reward->isReplayFree() && reward->behavior != TournamentRankReward::NOTHING)
        line.fail("expected NS, RF or N, found " + text);
    if (text.contains('+'))
        reward->coins = line.toInteger(text.section('+', 1), 0, 1'000'000);
    return reward;
}

} // namespace

Step toStep(const Ref<TournamentStep>& record)
{
    return {record->cup, record->championship, record->round};
}

Ref<TournamentStep> toRecord(const Step& step)
{
    // Any step that is not empty must hold three numbers, because the indexes are not checked.
    return step.empty() ? make<TournamentStep>() : make<TournamentStep>(step[0], step[1], step[2]);
}

Ladder::Ladder(const QString& path, Language language, const std::vector<QString>& themeIds)
    : language_(language)
{
    for (const Line& line : readLines(path)) {
        // The conditions on the branches let the readers call back() without testing for an empty
        // list. A new cup starts without championships, so a round directly below it is refused.
        const QString kind = line.field(0);
        if (kind == "cup")
            readCup(line);
        else if (kind == "championship" && !cups_.empty())
            readChampionship(line);
        else if (kind == "round" && !cups_.empty() && !cups_.back()->championships.empty())
            readRound(line, themeIds);
        else
            line.fail("expected a cup, a championship of a cup, or a round of a championship");
    }
    // This has to wait for the end, since each cup and championship is empty when its own line is
    // read.
    if (!isPlayable())
        failInFile(path, "expected three cups, each with championships that all have rounds");
}

Ref<TournamentWeek> Ladder::week(Date start) const
{
    auto week = make<TournamentWeek>();
    // The id follows from the start alone, so the same start gives the same id again.
    week->id = QString::number(start.time_since_epoch().count());
    week->weekStartDate = start;
    // The week refers to the ladder's own cup records, so a change made through one week shows in
    // the others.
    week->cups = cups_;
    return week;
}

void Ladder::readCup(const Line& line)
{
    line.expectFields(5, 5);
    const auto& cup = cups_.emplace_back(make<TournamentCup>());
    cup->name = line.translated(1, language_);
    cup->medalName = line.translated(3, language_);
}

void Ladder::readChampionship(const Line& line)
{
    line.expectFields(4, 4);
    const auto& championship = cups_.back()->championships.emplace_back(make<TournamentChampionship>());
    championship->titleColor = line.color(1);
    championship->title = line.translated(2, language_);
}

void Ladder::readRound(const Line& line, const std::vector<QString>& themeIds)
{
    line.expectFields(6, 6);
    const auto& championships = cups_.back()->championships;
    const auto& round = championships.back()->rounds.emplace_back(make<TournamentRound>());
    round->title = line.translated(4, language_);
    round->themesIds = {themeIds.begin(), themeIds.end()};
    round->questionDiffSequence = line.integers(2, 1, 3);
    // There is one reward per player, best place first: "NS+50 N N" makes a round for three.
    // Repeated spaces do no harm.
    for (const QString& reward : line.field(3).split(' ', Qt::SkipEmptyParts))
        round->rewards.push_back(readReward(line, reward));
    round->numPlayers = static_cast<int>(round->rewards.size());
    // The count is tested first, so front() is not reached when there are no rewards.
    if (round->numPlayers < 2 || round->numPlayers > mostPlayers || !round->rewards.front()->isNextRound())
        line.fail("expected two to four rewards, the first of them NS");

    const std::vector<int> ratings = line.integers(1, 0, 10'000);
    if (ratings.size() != 2)
        line.fail("expected the opponents' lowest and highest rating");
    // All three levels already contain this round, so the first round of the first cup's second
    // championship gets {0, 1, 0}.
    const Step step{lastIndex(cups_), lastIndex(championships), lastIndex(championships.back()->rounds)};
    steps_[step] = {ratings[0], ratings[1]};
}

bool Ladder::isPlayable() const
{
    // Empty championships need their own test, because none_of is true for an empty list.
    return cups_.size() == cupCount && std::ranges::all_of(cups_, [](const auto& cup) {
               return !cup->championships.empty()
                   && std::ranges::none_of(cup->championships, [](const auto& each) { return each->rounds.empty(); });
           });
}

} // namespace brivio::server
