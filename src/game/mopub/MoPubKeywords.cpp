/*
 * Prepares the player details that go to the ad network. Extra keywords are split into two
 * parallel lists, and interests are reduced to the accepted names.
 */
#include "game/mopub/MoPubKeywords.h"

#include <QMap>

namespace brivio {

const QStringList MoPubKeywords::INMOBI_VALID_INTERESTS{"Business",      "Tech",    "Travel",  "Shopping",
                                                        "Entertainment", "Fashion", "Fitness", "Foodie",
                                                        "Gamer",         "Jobs",    "Sports"};

std::optional<double> MoPubKeywords::dateOfBirthTimestamp() const
{
    // A missing date stays missing; 0 would read as a real date.
    return dateOfBirth ? std::optional<double>(dateOfBirth->time_since_epoch().count()) : std::nullopt;
}

void MoPubKeywords::setAdditionalKeywords(const std::optional<std::map<QString, QString>>& additionalKeywords)
{
    // Cleared first, so passing nothing removes earlier keywords, whereas an empty map leaves two
    // empty lists.
    additionalKeywordsKeys = additionalKeywordsValues = std::nullopt;
    if (!additionalKeywords)
        return;
    // QMap returns keys and values in the same key order, which keeps entry i of both lists
    // together.
    const QMap<QString, QString> keywords(*additionalKeywords);
    additionalKeywordsKeys = keywords.keys();
    additionalKeywordsValues = keywords.values();
}

const QStringList& MoPubKeywords::setInMobiInterests(const QStringList& interests)
{
    inMobiInterests = interests;
    // The comparison is case-sensitive: "Tech", "tech", "Tech", "Jobs" ends up as "Tech", "Jobs".
    inMobiInterests->removeIf([](const QString& name) { return !INMOBI_VALID_INTERESTS.contains(name); });
    inMobiInterests->removeDuplicates();
    return *inMobiInterests;
}

QString MoPubKeywords::toString() const
{
    QStringList pairs = additionalKeywordsKeys.value_or(QStringList());
    // Relies on both lists having the same length.
    for (qsizetype index = 0; index < pairs.size(); ++index)
        pairs[index] += ':' + additionalKeywordsValues->at(index);
    const QString fields = runtime::format(
        "age:{0}; dateOfBirth:{1}; gender:{2}; language:{3}; additionalKeywords:[{4}]; inMobiInterests:[{5}]", age,
        dateOfBirth, gender, language, pairs.join("; "), inMobiInterests.value_or(QStringList()).join(", "));
    return '{' + fields + '}';
}

} // namespace brivio
