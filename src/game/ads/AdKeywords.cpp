/*
 * Builds a new set of targeting keywords on each call, so the result reflects the player and
 * profile of that moment. The helpers write into the same keywords object, while free-form pairs
 * gather in a separate map that is handed over at the end, once addPlayHabits has added its own.
 */
#include "game/ads/AdKeywords.h"

#include "game/backend/Config.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/device/Device.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Player.h"
#include "game/model/StatCriteria.h"
#include "game/model/Theme.h"
#include "game/social/Social.h"

namespace brivio {

namespace {

using AdditionalKeywords = std::map<QString, QString>;

void addFacebookProfile(MoPubKeywords& keywords)
{
    keywords.age = Social::getAge();
    keywords.dateOfBirth = Social::getDateOfBirth();
    const QString gender = Social::fbProfile()["gender"].toString();
    // Any other value, or none, leaves the gender untouched.
    if (gender == Social::FB_GENDER_MALE)
        keywords.gender = MoPubKeywords::GENDER_M;
    else if (gender == Social::FB_GENDER_FEMALE)
        keywords.gender = MoPubKeywords::GENDER_F;
}

void addPlayHabits(MoPubKeywords& keywords, AdditionalKeywords& additional)
{
    QStringList interests;
    for (int place = 0; const Ref<Theme>& theme : AchievementsProgress::getFavouriteThemes()) {
        // Places count from 1: the first favourite goes under m_favthemes1, the second under
        // m_favthemes2.
        additional["m_favthemes" + QString::number(++place)] = theme->name;
        interests += theme->inMobiInterests.split(',');
    }
    keywords.setInMobiInterests(interests);
    const double turns = AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS);
    // Reaching the cap is enough: with a cap of 50, 49 turns give "false" and 50 give "true".
    additional["m_inmobiCap"] = turns >= Config::getInt("INMOBI_TURNS_PLAYED_CAP") ? "true" : "false";
}

} // namespace

MoPubKeywords currentAdKeywords()
{
    MoPubKeywords keywords{.language = LocaleManager::getIso639Language()};
    AdditionalKeywords additional{{"m_device", Device::deviceInfo().model}};
    if (GameData::isSignedIn()) {
        // Even a Facebook player's profile can be null, and then only the play habits are added.
        if (GameData::player->isFacebookPlayer() && !Social::fbProfile().isNull())
            addFacebookProfile(keywords);
        addPlayHabits(keywords, additional);
    }
    keywords.setAdditionalKeywords(additional);
    return keywords;
}

} // namespace brivio
