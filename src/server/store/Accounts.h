#pragma once

#include "server/Context.h"

namespace brivio::server {

/// A row of `players`.
struct Account {
    QString id;
    Date createdAt;
    std::optional<QString> username;
    std::optional<QString> foldedUsername;
    QString displayName;
    std::optional<QString> email;
    std::optional<QString> socialId;
    std::optional<QString> passwordHash;
    std::optional<QString> oneTimePasswordHash;
    /// How well a house player plays, as a rating. People have none.
    std::optional<int> houseSkill;
    int coins = 0;
    int tickets = 0;
    OptionalDate regenStartedAt;
    bool isPremium = false;
    int rating = 0;
    int bestRating = 0;
    int hair = 0;
    int face = 0;
    int mouth = 0;
    int eyes = 0;
    int accessory = 0;
    int freeAvatarTokens = 0;
    std::optional<int> ratedVersion;
    bool hasLikedPage = false;
    std::vector<QString> testGroups;
    /// The tournament week that the player is in, which lasts until they close it.
    OptionalDate weekStart;

    void setUsername(const QString& name);
    void setAvatar(const Avatar& avatar);

    /// What other players may see.
    [[nodiscard]] Ref<Player> publicRecord() const;
    [[nodiscard]] Ref<Player> ownRecord(const QString& sessionToken) const;
};

namespace accounts {

/// A newcomer's account, not yet saved.
[[nodiscard]] Account create(Context& context);
void save(Context& context, const Account& account);

/// Refuses the call when there is no such player.
[[nodiscard]] Account load(Context& context, const QString& id);
[[nodiscard]] std::optional<Account> find(Context& context, const QString& id);
[[nodiscard]] std::optional<Account> findByUsername(Context& context, const QString& username);
[[nodiscard]] std::optional<Account> findByEmail(Context& context, const QString& email);
[[nodiscard]] std::optional<Account> findBySocialId(Context& context, const QString& socialId);

[[nodiscard]] std::vector<Account> housePlayers(Context& context);
[[nodiscard]] std::vector<Account> bestRated(Context& context, int count);
[[nodiscard]] int countRatedAbove(Context& context, int rating);
[[nodiscard]] int count(Context& context);

[[nodiscard]] std::vector<Account> friendsOf(Context& context, const QString& id);
void addFriend(Context& context, const QString& id, const QString& friendId);
void removeFriend(Context& context, const QString& id, const QString& friendId);

[[nodiscard]] std::vector<QString> boughtThemes(Context& context, const QString& id);
/// False when it was bought before.
bool addBoughtTheme(Context& context, const QString& id, const QString& themeId);

/// The sessions that one player keeps at most: a new one beyond them ends the least recently used.
constexpr int sessionsPerPlayer = 10;

/// Returns the token, of which only the hash is kept. A player may be signed in on several devices.
[[nodiscard]] QString openSession(Context& context, const QString& id);
/// False for a session that has ended, or that has not been used for the days that the options give.
[[nodiscard]] bool hasSession(Context& context, const QString& id, const QString& token);
/// Ends every session of the player but the one of this token, which may be empty.
void endOtherSessions(Context& context, const QString& id, const QString& keptToken);

/// The addresses that one player's latest sign-ins came from, kept at most.
constexpr int placesPerPlayer = 10;

/// Notes the address of a sign-in; an empty one is the process's own.
void rememberPlace(Context& context, const QString& id, const QString& address);
[[nodiscard]] bool hasSignedInFrom(Context& context, const QString& id, const QString& address);

} // namespace accounts

} // namespace brivio::server
