/*
 * Writes a chain entry as its id, followed in brackets by a word for each listed option that is
 * set.
 */
#include "game/screens/managers/ScreenDescriptor.h"

namespace brivio {

QString ScreenDescriptor::toString() const
{
    const std::pair<bool, const char*> marks[] = {
        {clearNextScreens, "clear"}, {hasPreviousScreen, "prev"}, {displayAchievements, "achievements"},
        {displayAds, "ads"},         {checkCoins, "checkCoins"},  {data != nullptr, "data"},
    };
    QStringList words;
    for (const auto& [isSet, word] : marks) {
        if (isSet)
            words << word;
    }
    // An entry with data and both closing flags ends in (achievements,ads,data), in table order.
    return words.isEmpty() ? id : id + " (" + words.join(',') + ')';
}

} // namespace brivio
