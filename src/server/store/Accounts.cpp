/*
 * Stores players and what hangs on them: friends, bought themes, sessions and the addresses they
 * signed in from. Account rows pass through one table of columns for both loading and saving,
 * while the rest is plain SQL. An Account is a copy in memory, so a change to it lasts only once
 * it is given to save. Sessions and addresses are trimmed whenever one is added, which keeps their
 * number per player bounded without a separate clean-up.
 */
#include "server/store/Accounts.h"

#include "game/model/TicketsRegen.h"
#include "server/Refusal.h"
#include "server/db/Table.h"
#include "server/wire/ClientAddress.h"

namespace brivio::server {

namespace {

// Pairs each column with its field, for reading and writing alike. A field without a line here is
// neither loaded nor stored.
const Table<Account> table{
    "players",
    "id",
    {
        {"id", &Account::id},
        {"created_at", &Account::createdAt},
        {"username", &Account::username},
        {"folded_username", &Account::foldedUsername},
        {"display_name", &Account::displayName},
        {"email", &Account::email},
        {"social_id", &Account::socialId},
        {"password_hash", &Account::passwordHash},
        {"one_time_password_hash", &Account::oneTimePasswordHash},
        {"house_skill", &Account::houseSkill},
        {"coins", &Account::coins},
        {"tickets", &Account::tickets},
        {"regen_started_at", &Account::regenStartedAt},
        {"is_premium", &Account::isPremium},
        {"rating", &Account::rating},
        {"best_rating", &Account::bestRating},
        {"hair", &Account::hair},
        {"face", &Account::face},
        {"mouth", &Account::mouth},
        {"eyes", &Account::eyes},
        {"accessory", &Account::accessory},
        {"free_avatar_tokens", &Account::freeAvatarTokens},
        {"rated_version", &Account::ratedVersion},
        {"has_liked_page", &Account::hasLikedPage},
        {"test_groups", &Account::testGroups},
        {"week_start", &Account::weekStart},
    },
};

} // namespace

// The two fields must change together: the name is shown as typed, but findByUsername compares the
// folded one. "Anna" is stored beside "anna"; setting only the first would leave the player to be
// found under the old name.
void Account::setUsername(const QString& name)
{
    username = name;
    foldedUsername = name.toLower();
}

// Takes the parts as they are; setCustomAvatar checks that they are valid before it calls this.
void Account::setAvatar(const Avatar& avatar)
{
    hair = avatar.hair;
    face = avatar.face;
    mouth = avatar.mouth;
    eyes = avatar.eyes;
    accessory = avatar.accessory;
}

// The record that other players receive, in rankings and friends' results. Anything private, such
// as coins, tickets or the session token, belongs in ownRecord instead.
Ref<Player> Account::publicRecord() const
{
    auto player = make<Player>();
    player->id = id;
    player->uniqueUsername = username.value_or(QString());
    player->displayName = displayName;
    player->fbID = socialId;
    player->avatar.hair = hair;
    player->avatar.face = face;
    player->avatar.mouth = mouth;
    player->avatar.eyes = eyes;
    player->avatar.accessory = accessory;
    player->isPremium = isPremium;
    player->eloRating = rating;
    return player;
}

// Adds to the public record what only the player may see. It carries a session token, so it must
// go to nobody else.
Ref<Player> Account::ownRecord(const QString& sessionToken) const
{
    auto player = publicRecord();
    player->sessionToken = sessionToken;
    player->createdAt = createdAt;
    player->coins = coins;
    player->tickets = tickets;
    player->ticketsRegenStartedAt = regenStartedAt;
    player->eloMaxRating = bestRating;
    player->freeAvatarToken = freeAvatarTokens;
    player->hasLikedFbPage = hasLikedPage;
    // Only whether there is a password leaves the server, not its hash. After a sign-in with a
    // mailed password this is false, since login has cleared the hash.
    player->hasPassword = passwordHash.has_value();
    player->prePlayerTestsGroupsIDs = {testGroups.begin(), testGroups.end()};
    // The version is packed into one number, with two decimal digits for each of the last two
    // parts: 20315 gives 2, 3 and 15. An account that has none sends none.
    if (ratedVersion)
        player->lastRatedVersion = make<Version>(*ratedVersion / 10000, *ratedVersion / 100 % 100, *ratedVersion % 100);
    return player;
}

namespace accounts {

// Only fills in an account and stores nothing, so that the caller can add a name or a social id
// before the first save.
Account create(Context& context)
{
    const int rating = context.getInt("USER_STARTING_RATING");
    return {
        .id = context.dice.newId(),
        .createdAt = context.now(),
        .coins = context.getInt("USER_STARTING_COINS"),
        .tickets = context.getInt(TicketsRegen::REGEN_MAX),
        .rating = rating,
        .bestRating = rating,
        .freeAvatarTokens = 1,
    };
}

void save(Context& context, const Account& account)
{
    table.save(context.database, account);
}

Account load(Context& context, const QString& id)
{
    // For callers that cannot go on without the player; find is for those to whom a missing one is
    // an ordinary answer.
    return orRefuse(find(context, id), BackendError::USER_UNKNOWN);
}

std::optional<Account> find(Context& context, const QString& id)
{
    return table.first(context.database, "WHERE id = ?", id);
}

std::optional<Account> findByUsername(Context& context, const QString& username)
{
    // Folds the name as setUsername does and drops spaces around it, so " Anna " finds the player
    // stored as "anna".
    return table.first(context.database, "WHERE folded_username = ?", username.trimmed().toLower());
}

std::optional<Account> findByEmail(Context& context, const QString& email)
{
    // Trimmed just as availableEmail trims an address before it is stored.
    return table.first(context.database, "WHERE email = ?", email.trimmed());
}

std::optional<Account> findBySocialId(Context& context, const QString& socialId)
{
    return table.first(context.database, "WHERE social_id = ?", socialId);
}

std::vector<Account> housePlayers(Context& context)
{
    return table.all(context.database, "WHERE house_skill IS NOT NULL ORDER BY house_skill, id");
}

std::vector<Account> bestRated(Context& context, int count)
{
    // globalRanking depends on this falling order. The id settles ties, so the same players fall
    // inside the limit from one call to the next.
    return table.all(context.database, "ORDER BY rating DESC, id LIMIT ?", count);
}

int countRatedAbove(Context& context, int rating)
{
    // A count gives one row even when nothing matches, so there is a value to dereference.
    return *context.database.value<int>("SELECT count(*) FROM players WHERE rating > ?", rating);
}

int count(Context& context)
{
    // Takes in the house players too, as countRatedAbove does, so a rank and the total it is shown
    // against count the same people.
    return *context.database.value<int>("SELECT count(*) FROM players");
}

std::vector<Account> friendsOf(Context& context, const QString& id)
{
    // Friendship is stored in one direction: this finds those whom the player has added, not those
    // who have added the player.
    return table.all(context.database, "WHERE id IN (SELECT friend_id FROM friends WHERE player_id = ?)", id);
}

void addFriend(Context& context, const QString& id, const QString& friendId)
{
    // Adding the same friend again changes nothing. The opposite direction would need a row of its
    // own.
    context.database.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", id, friendId);
}

void removeFriend(Context& context, const QString& id, const QString& friendId)
{
    context.database.run("DELETE FROM friends WHERE player_id = ? AND friend_id = ?", id, friendId);
}

std::vector<QString> boughtThemes(Context& context, const QString& id)
{
    return context.database.column<QString>("SELECT theme_id FROM bought_themes WHERE player_id = ?", id);
}

bool addBoughtTheme(Context& context, const QString& id, const QString& themeId)
{
    // An ignored duplicate changes no row, so the result is true only for the first purchase.
    // buyTheme charges on the strength of it.
    return context.database.run("INSERT OR IGNORE INTO bought_themes VALUES (?, ?)", id, themeId) > 0;
}

namespace {

/// A session's use is written down at most so often, so that a call that only reads stays a reader.
constexpr std::chrono::hours useResolution{24};
/// Ended sessions of other players removed with each new one, so that a session's end costs no call much.
constexpr int endedAtOnce = 100;

// The moment that divides live sessions from ended ones: a session last used before it no longer
// counts.
runtime::Date unusedSince(Context& context)
{
    return context.now() - std::chrono::days(context.options.sessionDays);
}

} // namespace

QString openSession(Context& context, const QString& id)
{
    // The token itself is only returned to the caller. The table keeps its hash, so each later
    // lookup has to hash the token first.
    QString token = secrets::newToken();
    Database& database = context.database;
    // The new row goes in before the trimming below, so it counts towards the limit. Where several
    // sessions have the same time of use, the second sort key puts the new one first, so that it
    // is not the one to be dropped.
    database.run("INSERT INTO sessions (token_hash, player_id, used_at) VALUES (?, ?, ?)", secrets::tokenHash(token),
                 id, context.now());
    // The player's devices keep the latest sessions; one more ends the least recently used.
    database.run("DELETE FROM sessions WHERE player_id = ? AND token_hash NOT IN (SELECT token_hash FROM sessions "
                 "WHERE player_id = ? ORDER BY used_at DESC, token_hash = ? DESC LIMIT ?)",
                 id, id, secrets::tokenHash(token), sessionsPerPlayer);
    // This sweep reaches all players' sessions. Rows beyond the limit wait for a later sign-in,
    // and until then hasSession turns them down by their age.
    database.run("DELETE FROM sessions WHERE token_hash IN "
                 "(SELECT token_hash FROM sessions WHERE used_at < ? LIMIT ?)",
                 unusedSince(context), endedAtOnce);
    return token;
}

bool hasSession(Context& context, const QString& id, const QString& token)
{
    const QString hash = secrets::tokenHash(token);
    const auto rows = context.database.query("SELECT player_id, used_at FROM sessions WHERE token_hash = ?", {hash});
    // A token that exists but belongs to someone else is refused like an unknown one.
    if (rows.empty() || fromCell<QString>(rows[0][0]) != id)
        return false;
    const auto usedAt = fromCell<runtime::Date>(rows[0][1]);
    if (usedAt < unusedSince(context))
        return false;
    // After 23 hours the call only reads; from 24 hours on it also writes the new time. The stored
    // time can therefore lag behind the real last use by up to a day, and an idle session may end
    // that much sooner than the configured days.
    if (context.now() - usedAt >= useResolution)
        context.database.run("UPDATE sessions SET used_at = ? WHERE token_hash = ?", context.now(), hash);
    return true;
}

void endOtherSessions(Context& context, const QString& id, const QString& keptToken)
{
    // The kept token is hashed as well, because the table has nothing else to compare it with.
    context.database.run("DELETE FROM sessions WHERE player_id = ? AND token_hash != ?", id,
                         secrets::tokenHash(keptToken));
}

void rememberPlace(Context& context, const QString& id, const QString& address)
{
    // Whoever stands behind a proxy's unreadable word could be anyone.
    if (address == QLatin1StringView(unreadableClient))
        return;
    Database& database = context.database;
    // There is one row for each player and address; signing in from there again only renews its
    // time, which saves it from the trimming below.
    database.run("INSERT INTO sign_in_places (player_id, address, signed_in_at) VALUES (?, ?, ?) "
                 "ON CONFLICT (player_id, address) DO UPDATE SET signed_in_at = excluded.signed_in_at",
                 id, address, context.now());
    // Forgets all but the latest addresses. On equal times the one just used sorts first and is
    // kept.
    database.run("DELETE FROM sign_in_places WHERE player_id = ?1 AND address NOT IN (SELECT address FROM "
                 "sign_in_places WHERE player_id = ?1 ORDER BY signed_in_at DESC, address = ?2 DESC LIMIT ?3)",
                 id, address, placesPerPlayer);
}

bool hasSignedInFrom(Context& context, const QString& id, const QString& address)
{
    // Leaves out the same word as rememberPlace. Otherwise all clients whose address cannot be
    // read would share one known place, and login would treat a stranger among them as familiar.
    return address != QLatin1StringView(unreadableClient)
        && !context.database.query("SELECT 1 FROM sign_in_places WHERE player_id = ? AND address = ?", {id, address})
                .empty();
}

} // namespace accounts

} // namespace brivio::server
