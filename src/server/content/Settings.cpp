/*
 * Reads a file of `key = value` lines into typed values and refuses it unless the server can play
 * by it. Each line's text is parsed as JSON, stored under its key, then checked against the table
 * of requirements if the key is listed there. A last pass looks up each required key, so a missing
 * one stops the construction instead of a later call.
 */
#include "server/content/Settings.h"

#include "server/content/ContentFile.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace brivio::server {

namespace {

constexpr int largest = std::numeric_limits<int>::max();

/// What a key that the server plays by must hold.
struct Requirement {
    const char* key;
    int lowest = 0;
    /// For a list, the fewest items; 0 for a single number.
    std::size_t items = 0;
};

// The last two members default to 0: {"TURN_DELAY_AFTER_ANSWER"} takes one number from 0 up, while
// {"HOUSE_HEADSUP_DELAY_SECONDS", 1, 2} takes a list of two or more, each at least 1. A key that
// is absent here may be left out of the file, and its value is not checked.
constexpr Requirement requirements[] = {
    {"TURN_SCORE_TO_REACH", 1},
    {"TURN_WRONG_ANSWER_MALUS", -largest},
    {"TURN_MAX_TURN_TIME", 1},
    {"TURN_DELAY_AFTER_ANSWER"},
    {"JOSTLE_QUESTION_PRICES_COINS", 0, 1},
    {"SHAKE_THEMES_PRICE_COINS"},
    {"HEADSUP_COINS_FOR_WINNER"},
    {"HEADSUP_COINS_FOR_LOSER"},
    {"HEADSUP_COINS_FOR_TIMEOUT"},
    {"HEADSUP_TICKET_FEE"},
    {"CHALLENGE_TICKET_FEE"},
    {"CHALLENGES_STAKES", 1, 1},
    {"TOURNAMENT_TICKET_FEE"},
    {"WEEK_DURATION", 1},
    {"WEEK_OFFSET"},
    {"ELO_K_FACTORS_HEADSUP", 0, 3},
    {"ELO_K_FACTORS_CHALLENGE", 0, 3},
    {"ELO_K_FACTORS_TOURNAMENT", 0, 3},
    {"TICKETS_REGEN_NUMBER", 1},
    {"TICKETS_REGEN_DURATIONS", 1, 1},
    {"TICKETS_REGEN_MAX"},
    {"TICKETS_REGEN_NUMBER_PREMIUM", 1},
    {"TICKETS_REGEN_DURATIONS_PREMIUM", 1, 1},
    {"TICKETS_REGEN_MAX_PREMIUM"},
    {"PREMIUM_HEADSUP_EARNED_COINS_MULTIPLICATOR"},
    {"PREMIUM_THEME_PRICE_MULTIPLICATOR"},
    {"USER_STARTING_COINS_FACEBOOK_BONUS"},
    {"CHAT_MESSAGE_MAX_LENGTH"},
    {"APPRATER_COINS_FOR_RATING"},
    {"FB_COINS_FOR_LIKE"},
    {"FB_PERIODIC_REQUEST_COINS_REWARD"},
    {"SHARE_POPUP_COINS_REWARD"},
    {"COINS_FOR_INCENTIVE_AD"},
    {"USER_STARTING_COINS"},
    {"USER_STARTING_RATING"},
    {"CHALLENGE_LOCK_SECONDS", 1},
    {"CHALLENGE_OPEN_SECONDS", 1},
    {"HOUSE_HEADSUP_DELAY_SECONDS", 1, 2},
    {"HOUSE_CHALLENGE_DELAY_SECONDS", 1, 2},
    {"HOUSE_OPEN_CHALLENGES"},
};

amf::Value toNumber(const Line& line, const QJsonValue& json)
{
    if (!json.isDouble())
        line.fail("expected a number, a [list, of, numbers] or a \"text\"");
    const double real = json.toDouble();
    // A number that toInt leaves unchanged is kept as an integer, so 3.0 becomes 3, while 1.5
    // stays a double.
    return real == amf::toInt(real) ? amf::Value(amf::toInt(real)) : amf::Value(real);
}

amf::Value parseValue(const Line& line, const QString& text)
{
    // The brackets make a bare value a whole JSON document: `5` is read as `[5]`, and `[1, 2]` as
    // `[[1, 2]]`. Empty text, broken JSON or `1, 2` does not leave exactly one item, so the value
    // stays null and toNumber refuses it.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    const QJsonValue json = wrapped.size() == 1 ? wrapped.first() : QJsonValue();
    if (json.isString())
        return json.toString();
    if (!json.isArray())
        return toNumber(line, json);
    amf::Array items;
    for (const QJsonValue item : json.toArray())
        items.push_back(toNumber(line, item));
    return items;
}

void checkValue(const Line& line, const Requirement& requirement, const amf::Value& value)
{
    if (requirement.items > 0 && (!value.isList() || value.asList().size() < requirement.items))
        line.fail(QString("expected a list of at least %1").arg(requirement.items));
    // A single number is wrapped in a list so that one loop checks both forms. A text, or a list
    // where one number is due, fails at isNumber.
    for (const amf::Value& item : requirement.items > 0 ? value.asList() : amf::Array{value}) {
        if (!item.isNumber() || item.asDouble() < requirement.lowest || item.asDouble() > largest)
            line.fail(QString("expected a number from %1 to %2").arg(requirement.lowest).arg(largest));
    }
}

} // namespace

Settings::Settings(const QString& path)
    : path_(path)
{
    for (const Line& line : readLines(path)) {
        // Only the first `=` separates, so a text value may hold others.
        const QString key = line.whole().section('=', 0, 0).trimmed();
        const auto [entry, isNew] = values_.emplace(key, parseValue(line, line.whole().section('=', 1)));
        if (!isNew)
            line.fail(key + " is already set");
        for (const Requirement& requirement : requirements) {
            if (key == requirement.key)
                checkValue(line, requirement, entry->second);
        }
    }
    for (const Requirement& requirement : requirements)
        static_cast<void>(value(requirement.key));
}

const amf::Value& Settings::value(const QString& key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        failInFile(path_, key + " is missing");
    return found->second;
}

} // namespace brivio::server
