/*
 * Drives RoamlyManager against a fake native extension and a fake backend, so a test reports the
 * answers of the nearby-players service by hand and reads back what was called. The constructor
 * sets the switch and signs Ann in; start() must follow before a test can report anything, because
 * init() is what brings the extension into being. From there a test reports an event, answers or
 * refuses the backend where it was asked, and checks the ids handed back to the service or the
 * state the manager kept.
 */
#include "game/roamly/RoamlyManager.h"
#include "game/App.h"
#include "game/cache/Cache.h"
#include "game/data/HeadsUps.h"
#include "game/event/AppEvent.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ann on an Android phone whose nearby-players service is switched on.
class RoamlyManagerTest : public GameFixture {
protected:
    RoamlyManagerTest()
    {
        useDevice(runtime::DeviceKind::Android);
        // The padded upper-case value also checks that the switch is read without regard to case
        // or surrounding blanks.
        configure("ENABLE_ROAMLY_ANDROID", " TRUE ");
        ann->uniqueUsername = "ann";
        signIn(ann);
    }

    void start()
    {
        RoamlyManager::init();
        // This has to come after init(): until then the list of extensions is empty and native()
        // would throw.
        native().results["roamly_isCompatible"] = true;
    }

    [[nodiscard]] FakeExtension& native() const { return *natives.at(0); }

    /// The ids that the last answer to the service excluded.
    [[nodiscard]] QStringList excluded() const
    {
        QStringList ids;
        for (const amf::Value& id : native().lastArguments["roamly_didValidateUsersList"].at(0).asList())
            ids << id.toString();
        return ids;
    }

    // Reports the people found nearby as a JSON array, so {"cat"} becomes [{"id": "cat"}]. The ids
    // are inserted unescaped and must not contain quotes.
    void propose(const QStringList& ids) const
    {
        QStringList users;
        for (const QString& id : ids)
            users << R"({"id": ")" + id + "\"}";
        native().report("ValidateUsersList", '[' + users.join(',') + ']');
    }

    static Ref<HeadsUpGame> headsUpWith(const Ref<Player>& opponent)
    {
        auto game = make<HeadsUpGame>();
        game->id = "game-" + opponent->id;
        game->players = {GameData::player, opponent};
        return game;
    }

    template<class Kind, class Game>
    static void played(const Ref<Game>& game)
    {
        auto turn = make<Kind>();
        turn->game = game;
        // The event carries the turn as its base type, so a listener has to inspect the turn to
        // tell a heads-up from a challenge.
        App::dispatchEventWith(AppEvent::TURN_PLAYED, Ref<Turn>(turn));
    }

    std::vector<std::shared_ptr<FakeExtension>>& natives = FakeExtension::install();
    const Ref<Player> cat = aPlayer("cat");
    const Ref<Player> dan = aPlayer("dan");
};

TEST_F(RoamlyManagerTest, OnlyPlayersWithoutAGameThatTheBackendKnowsAreOffered)
{
    start();
    // Bob already has a game with Ann, so of the three only Cat and Dan are asked about. The
    // backend then knows Dan alone, which leaves Bob and Cat excluded.
    HeadsUps::cache(headsUpWith(bob));
    propose({"bob", "cat", "dan"});
    EXPECT_EQ(backend.call().method, "AppService/getPlayersWithIds");
    EXPECT_THAT(backend.call().args.at(2).asList(), ElementsAre("cat", "dan"));
    backend.answer(amf::toValue(RefList<Player>{dan}));
    EXPECT_THAT(excluded(), ElementsAre("bob", "cat"));

    propose({"cat"});
    backend.refuse(BackendError::REQUEST_NOT_ALLOWED);
    EXPECT_THAT(excluded(), ElementsAre("cat")) << "Nobody unvetted is offered";

    // With Bob as the sole candidate nobody is left to ask about, so the service gets its answer
    // without a backend call.
    const int calls = backend.count();
    propose({"bob"});
    EXPECT_EQ(backend.count(), calls);
    EXPECT_THAT(excluded(), ElementsAre("bob"));
}

TEST_F(RoamlyManagerTest, OnlyAHeadsUpTurnAgainstThePickedPersonIsReported)
{
    start();
    std::vector<QString> picked;
    RoamlyManager::openOverlay([&](const QString& id) { picked.push_back(id); });
    native().report("ShouldStartNewGame", "cat");
    EXPECT_THAT(picked, ElementsAre("cat"));

    // The challenge has the right person but the wrong kind of game, the next heads-up the right
    // kind but the wrong person. Neither may reach the service.
    auto challenge = make<ChallengeGame>();
    challenge->players = {GameData::player, cat};
    played<ChallengeTurn>(challenge);
    played<HeadsUpTurn>(headsUpWith(dan));
    EXPECT_FALSE(native().calls.contains("roamly_postAcquaintanceEvent"));

    played<HeadsUpTurn>(headsUpWith(cat));
    EXPECT_EQ(native().lastArguments["roamly_postAcquaintanceEvent"].at(0), amf::Value("cat"));
    native().report("PostAcquaintanceEvent.Failure", R"({"status": "RMSErrorNetwork"})");
    EXPECT_TRUE(RoamlyManager::currentAcquaintanceId().isEmpty()) << "It is not repeated";
}

TEST_F(RoamlyManagerTest, AcquaintancesAreKeptForThePlayerWhoAskedForThem)
{
    start();
    RoamlyManager::updateAcquaintances();
    native().report("GetAcquaintances.Success", R"([{"id": "cat"}])");
    EXPECT_TRUE(RoamlyManager::isAcquaintance(cat));
    EXPECT_FALSE(RoamlyManager::isAcquaintance(dan));
    EXPECT_FALSE(RoamlyManager::isAcquaintance(nullptr));

    // The question goes out while Ann is signed in and its answer arrives when nobody is. It must
    // neither replace Cat in Ann's list nor add Dan to it.
    RoamlyManager::updateAcquaintances();
    GameData::logout();
    native().report("GetAcquaintances.Success", R"([{"id": "dan"}])");
    signIn(ann);
    EXPECT_TRUE(RoamlyManager::isAcquaintance(cat)) << "The answer came after the sign-out";
    EXPECT_FALSE(RoamlyManager::isAcquaintance(dan));
}

TEST_F(RoamlyManagerTest, ASwitchedOffServiceIsNeverStarted)
{
    // Overrides the constructor's setting before init() reads it; "yes" does not count as on.
    configure("ENABLE_ROAMLY_ANDROID", "yes");
    RoamlyManager::init();
    EXPECT_TRUE(natives.empty());
    configure("ENABLE_ROAMLY_ANDROID", "true");
    EXPECT_FALSE(RoamlyManager::roamlyIsUsable()) << "Until the next launch";
}

} // namespace

} // namespace brivio
