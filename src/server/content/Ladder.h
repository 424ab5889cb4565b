#pragma once

#include "server/Records.h"
#include "server/content/ContentFile.h"

namespace brivio::server {

/// A cup, a championship and a round, from 0; empty for none. Steps compare in the order in which they are played.
using Step = std::vector<int>;

[[nodiscard]] Step toStep(const Ref<TournamentStep>& record);
[[nodiscard]] Ref<TournamentStep> toRecord(const Step& step);

/// The weekly tournament in one language.
class Ladder {
public:
    struct Opposition {
        int lowestRating;
        int highestRating;
    };

    Ladder(const QString& path, Language language, const std::vector<QString>& themeIds);

    [[nodiscard]] Ref<TournamentWeek> week(Date start) const;
    [[nodiscard]] const std::map<Step, Opposition>& steps() const { return steps_; }

private:
    void readCup(const Line& line);
    void readChampionship(const Line& line);
    void readRound(const Line& line, const std::vector<QString>& themeIds);
    [[nodiscard]] bool isPlayable() const;

    Language language_;
    RefList<TournamentCup> cups_;
    std::map<Step, Opposition> steps_;
};

} // namespace brivio::server
