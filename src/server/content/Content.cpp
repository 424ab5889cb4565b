/*
 * Reads the content folder into one object as it is constructed, and condenses the records of both
 * editions into a digest. Every house player is checked while its line is read, so a bad one stops
 * the construction with an exception.
 */
#include "server/content/Content.h"

#include "platform/amf/Codec.h"
#include "platform/amf/Convert.h"

#include <QCryptographicHash>

namespace brivio::server {

namespace {

constexpr std::size_t fewestHousePlayers = 3;

HousePlayer readHousePlayer(const Line& line)
{
    line.expectFields(7, 7);
    const auto number = [&](int field) { return line.integer(field, 0, 10'000); };
    // The shared limit of 10,000 is coarse: a hair of 93 passes here and is refused by isValid
    // below. For the skill it is the only limit.
    HousePlayer player{line.field(0), number(1), {number(2), number(3), number(4), number(5), number(6)}};
    if (!Player::isValidUniqueUsername(player.username))
        line.fail(player.username + " is not a valid username");
    if (!player.avatar.isValid())
        line.fail("there is no such avatar");
    return player;
}

std::vector<HousePlayer> readHousePlayers(const QString& path)
{
    std::vector<HousePlayer> players;
    for (const Line& line : readLines(path))
        players.push_back(readHousePlayer(line));
    if (players.size() < fewestHousePlayers)
        failInFile(path, "a tournament round needs three house players");
    return players;
}

} // namespace

bool Avatar::isValid() const
{
    // The smallest of the five parts stands for all in the test against negatives. The upper
    // bounds are inclusive.
    return std::min({hair, face, mouth, eyes, accessory}) >= 0 && hair <= 92 && face <= 3 && mouth <= 31 && eyes <= 24
        && accessory <= 23;
}

// Members are initialised in the order the class declares them, so editions must stay declared
// before ladders, which take their theme ids from it. Both arrays follow the order of Language,
// whose value is their index.
Content::Content(const QDir& folder)
    : settings(folder.filePath("config.txt"))
    , editions{Edition(folder, Language::English), Edition(folder, Language::French)}
    , ladders{Ladder(folder.filePath("tournament.txt"), Language::English, editions[0].activeThemeIds()),
              Ladder(folder.filePath("tournament.txt"), Language::French, editions[0].activeThemeIds())}
    , housePlayers(readHousePlayers(folder.filePath("house-players.txt")))
    , standIns(folder.filePath("services"))
{
    for (const QString& id : editions[0].activeThemeIds())
        questions.loadTheme(id, QDir(folder.filePath("questions")));
}

QString Content::digest() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Edition& each : editions) {
        // The order of editions and of lists is part of the digest. Settings, ladders, questions
        // and house players are left out, so changing those alone does not alter it.
        hash.addData(amf::encode(amf::Array{amf::toValue(each.categories), amf::toValue(each.themes),
                                            amf::toValue(each.achievements), amf::toValue(each.notifications),
                                            amf::toValue(each.texts)}));
    }
    return hash.result().toHex();
}

} // namespace brivio::server
