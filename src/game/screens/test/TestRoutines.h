#pragma once

#include <QString>

#include <vector>

namespace brivio {

class TestScreen;

struct TestRoutine {
    QString name;
    void (*run)(TestScreen& screen);
};

using TestRoutines = std::vector<TestRoutine>;

// Each area keeps its routines, and their table, in a file of this folder. A new area is added here and to
// allTestRoutines().
[[nodiscard]] TestRoutines advertRoutines();
[[nodiscard]] TestRoutines playerRoutines();
[[nodiscard]] TestRoutines resultsRoutines();
[[nodiscard]] TestRoutines tournamentResultsRoutines();
[[nodiscard]] TestRoutines serviceRoutines();
[[nodiscard]] TestRoutines tutorialRoutines();
[[nodiscard]] TestRoutines profileRoutines();
[[nodiscard]] TestRoutines avatarRoutines();
[[nodiscard]] TestRoutines playRoutines();
[[nodiscard]] TestRoutines homeRoutines();
[[nodiscard]] TestRoutines dialogRoutines();
[[nodiscard]] TestRoutines artRoutines();

[[nodiscard]] TestRoutines allTestRoutines();

} // namespace brivio
