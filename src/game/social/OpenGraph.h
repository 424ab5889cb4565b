#pragma once

#include "game/model/Types.h"

namespace brivio {

class Achievement;
class Question;

/// The stories that tell Facebook friends what the player does, and the addresses of the things that they name.
/// A story about nothing, or about a player who is not on Facebook, is skipped.
class OpenGraph {
public:
    [[nodiscard]] static QString getObjectUrl(const QString& type, const QString& id);
    [[nodiscard]] static QString getImageUrl(const QString& kind, const QString& id);
    [[nodiscard]] static QString getProfilePictureUrl(const QString& fbId);
    [[nodiscard]] static QString getAvatarUrl(const Ref<Player>& player);

    static void answer(const Ref<Question>& question);
    static void beat(const Ref<Player>& opponent);
    static void complete(const Ref<Achievement>& achievement);
    static void create(const Ref<ChallengeGame>& challenge);
    static void pickup(const Ref<ChallengeGame>& challenge);
    static void winChallenge(const Ref<ChallengeGame>& challenge);
    static void enter(int cup);
    static void winMedal(int medal);
    static void pass(const Ref<Player>& overtakenFriend);
};

} // namespace brivio
