#include "game/event/ScreenReactions.h"

namespace brivio {

namespace {

struct Installed {
    ScreenReactions reactions;
    bool isInstalled = false;
};

Installed& installed()
{
    static Installed table;
    return table;
}

} // namespace

const ScreenReactions& ScreenReactions::get()
{
    return installed().reactions;
}

void ScreenReactions::install(ScreenReactions reactions)
{
    // The screens install their event listeners with the table: a second install would have them react twice.
    if (std::exchange(installed().isInstalled, true))
        throw Error("The screens' reactions are installed once");
    installed().reactions = std::move(reactions);
}

} // namespace brivio
