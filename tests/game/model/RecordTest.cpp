/*
 * Checks the model's records and the rules attached to them: how they travel through the AMF
 * codec, when two of them are equivalent, and how account names, configuration, group draws,
 * counters, weeks and pictures behave. Each test prepares its own values on the signed-in fixture,
 * mostly through ann or configure, and reads the result back through the model's functions. The
 * last one reads the model's sources instead and holds their includes to the permitted layers.
 */
#include "game/backend/Config.h"
#include "game/model/AccountRules.h"
#include "game/model/Picture.h"
#include "game/model/PlayerProfileResult.h"
#include "game/model/PrePlayerTest.h"
#include "game/model/StatCriteria.h"
#include "game/model/Week.h"
#include "game/support/GameFixture.h"
#include "platform/amf/Codec.h"

#include <QBuffer>
#include <QDirIterator>
#include <QRegularExpression>

namespace brivio {

namespace {

using Records = SignedInFixture;

TEST_F(Records, AGameTravelsWithItsLinksAndIsFreedWithThem)
{
    // The count is taken before any game exists, and the block below drops its handles before the
    // sweep. A handle still held there would keep records alive and the final count above this
    // one.
    const auto before = amf::liveRecordCount();
    {
        const auto sent = aHeadsUp("game", {ann, bob});
        play(*sent, {5000, 6000});
        const QByteArray bytes = amf::encode(sent);
        const auto game = amf::decode(bytes).record<HeadsUpGame>();
        // The class name in the bytes is part of the format, so renaming the C++ class must not
        // change it.
        EXPECT_TRUE(bytes.contains("com.brivio.model.game.headsup.HeadsUpTurn"));
        EXPECT_TRUE(game->equivalent(sent));
        // Links inside the game survive decoding: the winner is the player found in players, and a
        // turn leads back to its own game.
        EXPECT_EQ(game->winner, game->players[0]);
        EXPECT_EQ(game->getTurn(bob)->getGame(), game);
        EXPECT_EQ(game->getTurn(bob)->getTime(), 6000);
        EXPECT_FALSE(game->players[0]->fbID);
    }
    amf::sweep();
    EXPECT_EQ(amf::liveRecordCount(), before);
}

TEST_F(Records, EquivalenceNeedsTheClassAndAnId)
{
    const auto nameless = make<Player>();
    EXPECT_TRUE(ann->equivalent(ann->toFriendData()->toPlayer()));
    // An equal id is not enough when the class differs, and a record without an id is not
    // equivalent even to itself.
    EXPECT_FALSE(ann->equivalent(withId<Theme>("ann")) || ann->equivalent(nullptr) || nameless->equivalent(nameless));
    EXPECT_EQ(nameless->name(), "PLAYER_UNKNOWN");
}

TEST_F(Records, AnAvatarTravelsAsFiveFieldsOfItsRecordUnderTheirOldNames)
{
    // Joining the names with commas lets the substring checks cover the order and adjacency of the
    // fields as well as their presence.
    const auto names = [](const amf::RecordType& type) {
        QStringList listed;
        for (const amf::Field& field : type.fields)
            listed << field.name;
        return listed.join(',').toStdString();
    };
    using testing::HasSubstr;
    EXPECT_THAT(names(Player::staticType()),
                HasSubstr("avatarID,avatarFace,avatarHair,avatarEyes,avatarMouth,avatarAccessory,fbID"));
    EXPECT_THAT(names(FriendData::staticType()),
                HasSubstr("avatarID,avatarFace,avatarHair,avatarEyes,avatarMouth,avatarAccessory,eloRating"));
    EXPECT_THAT(names(PlayerProfileResult::staticType()),
                HasSubstr("playerId,playerAvatarFace,playerAvatarHair,playerAvatarEyes,playerAvatarMouth,"
                          "playerAvatarAccessory,eloRating"));

    // Five different values make a swap of two fields show up. A negative one and 700 check that
    // the codec keeps more than small positive numbers.
    ann->avatar = {.hair = 12, .face = -1, .mouth = 4, .eyes = 700, .accessory = 9};
    EXPECT_EQ(amf::decode(amf::encode(ann)).record<Player>()->avatar, ann->avatar);
    EXPECT_EQ(amf::decode(amf::encode(ann->toFriendData())).record<FriendData>()->avatar, ann->avatar);
    const auto profile = make<PlayerProfileResult>();
    profile->setAvatar(*ann);
    EXPECT_EQ(amf::decode(amf::encode(profile)).record<PlayerProfileResult>()->player()->avatar, ann->avatar);
    EXPECT_FALSE(ann->hasDefaultAvatar());
    ann->avatar = {};
    EXPECT_TRUE(ann->hasDefaultAvatar());
}

TEST_F(Records, AnErrorsMessageFallsBackOnItsCode)
{
    EXPECT_EQ(BackendError(5).message(), "ERROR_NOT_ENOUGH_COINS");
    EXPECT_EQ(BackendError(706).message(), "Unknown error : 706");
    // A message given to the error wins over the text derived from its code, and it does so after
    // a round trip too.
    const auto received = amf::decode(amf::encode(make<BackendError>(5, amf::Value(), "own")));
    EXPECT_EQ(received.toString(), "BackendError[5] : own");
}

TEST_F(Records, AccountRules)
{
    // An empty message means that the name is accepted. Outer spaces do not count, so two spaces
    // fail on length, as 17 letters do where 16 pass. A lone accented letter, # and - are allowed,
    // but the backslash is not.
    const std::pair<QString, const char*> usernames[] = {
        {" abc ", ""},
        {"é", ""},
        {"#a#", ""},
        {"-", ""},
        {QString(16, 'a'), ""},
        {QString(17, 'a'), "REGISTER_USERNAME_INVALID_LENGTH"},
        {"  ", "REGISTER_USERNAME_INVALID_LENGTH"},
        {"#\\", "REGISTER_USERNAME_INVALID_CHARS"},
    };
    for (const auto& [name, message] : usernames)
        EXPECT_EQ(Player::isValidUniqueUsername(name) ? "" : Player::getInvalidUsernameMessage(name), message);
    // Passwords take 4 to 32 characters, and spaces count like any other.
    for (const auto& [length, isValid] : {std::pair{3, false}, {4, true}, {32, true}, {33, false}})
        EXPECT_EQ(PlayerPassword::isValidPassword(QString(length, ' ')), isValid);
    EXPECT_TRUE(isValidEmail("A.b+c@mail.Example.org"));
    // The trailing newline needs its own case, because $ in a regular expression also matches just
    // before a final line break.
    for (const char* text : {"a@b@c.de", "a@b.abcde", "a@b.de\n", "a@de"})
        EXPECT_FALSE(isValidEmail(text)) << text;
}

TEST_F(Records, ConfigurationIsConvertedAndOverriddenByTheFirstActiveGroup)
{
    // Numbers are cut towards zero, so -3.7 gives -3, and those beyond 32 bits wrap: 4294967301 is
    // 2^32 + 5 and gives 5. Text that is no number and null give 0.
    for (const auto& [value, number] :
         {std::pair<amf::Value, int>{"12", 12}, {-3.7, -3}, {true, 1}, {"x", 0}, {nullptr, 0}, {4294967301.0, 5}}) {
        configure("KEY", value);
        EXPECT_EQ(Config::getInt("KEY"), number);
    }
    // The word is compared without regard to case or outer spaces, and "1" does not switch a
    // setting on.
    for (const auto& [value, isOn] : {std::pair<amf::Value, bool>{" TRUE ", true}, {true, true}, {"1", false}}) {
        configure("KEY", value);
        EXPECT_EQ(Config::getBoolean("KEY"), isOn);
    }
    EXPECT_EQ(errorOf([] { std::ignore = Config::get("NEW"); }),
              "Config.get(NEW) -> could not find this config variable!");

    // Groups 2 and 3 are active, so the first active one, 2, decides. It replaces the configured
    // KEY and supplies NEW, which the configuration lacks. Names and values are paired by
    // position.
    for (const int value : {1, 2, 3}) {
        const auto& group = ann->testGroups.emplace_back(make<ABTestGroup>());
        group->active = value > 1;
        group->configs = {"KEY", "NEW"};
        group->values = {value, -value};
    }
    EXPECT_EQ(Config::getInt("KEY"), 2);
    EXPECT_EQ(Config::getInt("NEW"), -2);
}

TEST_F(Records, AGroupIsDrawnByItsWeights)
{
    const PrePlayerTest<PrePlayerTestGroup> test{"test", "SPLITS", {{"a"}, {"b"}}};
    // The weights add up to 0.9. A draw up to and including 0.5 falls to a, one above it and up to
    // 0.9 to b, and 0.95 to no group, which is an error.
    configure("SPLITS", amf::Array{0.5, 0.4});
    EXPECT_EQ(test.drawGroup(0.5).name, "a");
    EXPECT_EQ(test.drawGroup(0.51).name, "b");
    EXPECT_EQ(errorOf([&] { std::ignore = test.drawGroup(0.95); }), "Invalid splits sum for config SPLITS");
    // One weight for two groups is refused as a bad value even for a draw of 0, which the first
    // weight would cover.
    configure("SPLITS", amf::Array{1});
    EXPECT_EQ(errorOf([&] { std::ignore = test.drawGroup(0); }), "Invalid config value for config SPLITS");
}

TEST_F(Records, CountersTakeValuesByTheirType)
{
    using enum StatProgressType;
    // Expected after the values 5, 3 and 9: ONESHOT keeps the first, ACCUMULATE adds them to 17,
    // HIGHEST and LOWEST keep 9 and 3, and SET ends at -1, none of the values having taken hold.
    const std::pair<StatProgressType, double> cases[] = {
        {SET, -1}, {ONESHOT, 5}, {ACCUMULATE, 17}, {HIGHEST, 9}, {LOWEST, 3}};
    for (const auto& [type, expected] : cases) {
        double progress = initialValue(type);
        for (const double value : {5, 3, 9})
            updateProgress(type, progress, value);
        EXPECT_EQ(progress, expected);
        // The result tells whether the counter changed. A further 4 is neither above 9 nor below
        // 3, so only the sum moves.
        EXPECT_EQ(updateProgress(type, progress, 4), type == ACCUMULATE);
    }
    EXPECT_EQ(StatCriteria::criterias().size(), 29U);
}

TEST_F(Records, WeeksTurnAtTheConfiguredInstant)
{
    const Date monday = std::chrono::sys_days(std::chrono::year(2024) / 3 / 4);
    EXPECT_EQ(Week::getStart(at(0)), monday);
    // The end belongs to the week: it is the last millisecond before the next start.
    EXPECT_EQ(Week::getEnd(monday), monday + std::chrono::days(7) - Millis(1));
    EXPECT_TRUE(Week::areSame(monday, at(0)));
    // One millisecond before the start is already the previous week, and two missing dates do not
    // share a week.
    EXPECT_FALSE(Week::areSame(monday, monday - Millis(1)) || Week::areSame({}, {}));
}

TEST_F(Records, APictureIsDecodedOnceForAllWhoWait)
{
    QBuffer jpeg;
    QImage image(72, 72, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    image.save(&jpeg, "JPEG");
    Question question;
    question.picLow = jpeg.data().toBase64();
    // This picture does not decode, so its request must end without reporting success.
    question.picMed = "bm8gcGljdHVyZQ==";

    const auto picture = question.getPicture(0);
    const auto broken = question.getPicture(1);
    picture->decodeJPEG([&](Picture& decoded) { outcomes << QString::number(decoded.bitmapData().width()); });
    picture->decodeJPEG(onSuccess());
    broken->decodeJPEG(onSuccess());
    question.getPicture(0)->decodeJPEG(onSuccess());
    // Callbacks do not run inside decodeJPEG, so a caller cannot use the bitmap straight after the
    // call. The wait lets the decoding finish.
    EXPECT_TRUE(outcomes.isEmpty());
    wait(0);
    EXPECT_THAT(outcomes, testing::ElementsAre("72", "success"));
    EXPECT_FALSE(broken->isDecoded() || broken->isDecoding());
}

TEST(Model, IncludesNoScreenStoreOrNetworkCode)
{
    QDirIterator files(BRIVIO_SOURCES "/game/model", QDir::Files);
    // A wrong path would give no files, and the loop below would then pass without checking
    // anything.
    ASSERT_TRUE(files.hasNext());
    // Matches a quoted include outside the model, the codec and the runtime. Within the runtime,
    // headers whose names begin with Http, LocalStore or Storage are refused as well. Includes in
    // angle brackets are not looked at.
    const QRegularExpression foreign(
        R"(#include "(?!game/model/|platform/amf/|platform/runtime/(?!Http|LocalStore|Storage)))");
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        EXPECT_FALSE(QString(file.readAll()).contains(foreign)) << file.fileName().toStdString();
    }
}

} // namespace

} // namespace brivio
