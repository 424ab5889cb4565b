#pragma once

#include "game/support/GameFixture.h"
#include "server/support/LocalServer.h"

namespace brivio {

/// The game's real services, queues and stores on the real server, with Ann and Bob taking turns at one device.
/// In place of the screens, the fixture does their bookkeeping; after each step it fetches an app update and expects
/// the server to hold what the device had worked out.
class DeviceFixture : public GameFixture {
protected:
    /// How long each right answer takes.
    static constexpr Millis fast{500};
    static constexpr Millis steady{3000};
    static constexpr Millis timedOut{70'000};

    /// Call it after any change to the content.
    void launch();
    /// Signs in and loads the home screen's data. `ratingChange` is what other players' turns have done meanwhile.
    void switchTo(const QString& username, int ratingChange = 0);
    void refreshHome();
    void expectAgreement(int ratingChange = 0);

    /// Plays the signed-in player's turn of a heads-up or a challenge.
    void playDuel(const Ref<TwoPlayersGame>& game, Millis pace);
    void seeResults(const Ref<TwoPlayersGame>& game);
    void playNextStep(Millis pace);

    /// Makes a call, given its two callbacks, and waits for its result.
    template<class T>
    Ref<T> await(const auto& call)
    {
        Ref<T> result;
        call([&](const Ref<T>& answer) { result = answer; }, failTest);
        settle();
        if (!result)
            throw Error("The call had no result.");
        return result;
    }

    [[nodiscard]] static int coins() { return GameData::player->coins; }
    [[nodiscard]] static int rating() { return GameData::player->eloRating; }
    static void settle() { wait(100); }
    static void failTest(const Ref<BackendError>& error);

    server::test::LocalServer local;
    std::map<QString, QString> ids;

private:
    void playTurn(const Ref<Game>& game, Millis pace, const QString& themeId);

    std::map<QString, Ref<Player>> signedOut_;
};

} // namespace brivio
