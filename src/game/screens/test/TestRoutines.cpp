/*
 * Joins the tables of all areas into one list, keeping the order of the areas and of the routines
 * within each. Names are not compared, so duplicates would stay.
 */
#include "game/screens/test/TestRoutines.h"

namespace brivio {

TestRoutines allTestRoutines()
{
    const std::vector<TestRoutines> areas{
        advertRoutines(),  playerRoutines(),   resultsRoutines(), tournamentResultsRoutines(),
        serviceRoutines(), tutorialRoutines(), profileRoutines(), avatarRoutines(),
        playRoutines(),    homeRoutines(),     dialogRoutines(),  artRoutines(),
    };
    TestRoutines all;
    for (const TestRoutines& area : areas)
        all.insert(all.end(), area.begin(), area.end());
    return all;
}

} // namespace brivio
