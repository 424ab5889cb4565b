#include "game/event/ScreenReactions.h"

#include "game/utils/InstalledOnce.h"

namespace brivio {

namespace {

// The screens subscribe to the events as they install the table: a second install would have them react twice.
InstalledOnce<ScreenReactions>& installed()
{
    static InstalledOnce<ScreenReactions> table("The screens' reactions are installed once");
    return table;
}

} // namespace

const ScreenReactions& ScreenReactions::get()
{
    return installed().get();
}

void ScreenReactions::install(ScreenReactions reactions)
{
    installed().install(std::move(reactions));
}

} // namespace brivio
