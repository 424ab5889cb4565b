#include "server/Context.h"
#include "server/Refusal.h"
#include "server/wire/ServerTest.h"

namespace brivio::server::test {
namespace {

constexpr auto home = "127.0.0.1";
constexpr auto guesser = "127.0.0.3";

class SignIns : public ServerTest {
protected:
    QString tryFrom(const QString& address, const QString& name, const QString& password)
    {
        return stranger().from(address).signInOutcome(name, password);
    }

    /// Wrong guesses from that address until one must wait; returns the wait.
    int guessUntilHeld(const QString& address, const QString& name)
    {
        for (int guess = 0; guess < 100; ++guess) {
            const QString result = tryFrom(address, name, "guess");
            if (result.startsWith("wait "))
                return result.mid(5).toInt();
            EXPECT_EQ(result, "wrong");
        }
        ADD_FAILURE() << "never held";
        return 0;
    }
};

TEST_F(SignIns, GuessesFromElsewhereNeverKeepTheOwnerOut)
{
    stranger().from(home).signUp("Ann", "ann@example.org");
    (void)newPlayer("Bob");
    // Five free guesses, then each wrong one doubles the guesser's wait, up to a quarter of an hour.
    std::vector<int> waits{guessUntilHeld(guesser, "ann")};
    EXPECT_EQ(tryFrom(guesser, "Ann", Caller::password), "wait 1");
    int ownerIn = 0;
    for (int round = 0; round < 14; ++round) {
        ownerIn += tryFrom(home, round % 2 ? "Ann" : "ann@example.org", Caller::password) == "in";
        EXPECT_EQ(tryFrom(guesser, "Bob", Caller::password), "in");
        runtime::ManualClock::advance(std::chrono::seconds(waits.back()));
        waits.push_back(guessUntilHeld(guesser, "ann"));
    }
    EXPECT_EQ(ownerIn, 14);
    EXPECT_EQ(waits, (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 900, 900, 900, 900, 900}));

    // The owner's wrong password, typed at home, holds nobody either.
    for (int typo = 0; typo < 10; ++typo)
        EXPECT_EQ(tryFrom(home, "Ann", "typo"), "wrong");
    EXPECT_EQ(tryFrom(home, "Ann", Caller::password), "in");
}

TEST_F(SignIns, TheAccountAsAWholeIsOnlySlowedAndAKnownDeviceNotAtAll)
{
    Caller ann = stranger().from(home).signUp("Ann");
    // Guesses from ever new addresses: none is held for its own, and the account's tries from elsewhere go a second
    // apart, however many.
    for (int guess = 0; guess < 40; ++guess) {
        EXPECT_EQ(tryFrom("10.0.0." + QString::number(guess), "Ann", "guess"), "wrong") << guess;
        if (guess >= 4) {
            EXPECT_EQ(tryFrom("10.0.1." + QString::number(guess), "Ann", "guess"), "wait 1") << guess;
        }
        runtime::ManualClock::advance(1s);
    }
    // The owner from a new address, with no earlier session: a second's wait at most. Then that address is known, and
    // so is a device that shows a session of the account.
    const auto guessFiveTimes = [&](const QString& prefix) {
        for (int guess = 0; guess < 5; ++guess)
            EXPECT_EQ(tryFrom(prefix + QString::number(guess), "Ann", "guess"), "wrong");
    };
    const QString travelling = "192.0.2.7";
    EXPECT_EQ(tryFrom(travelling, "Ann", Caller::password), "in");
    guessFiveTimes("10.0.2.");
    EXPECT_EQ(tryFrom("192.0.2.8", "Ann", Caller::password), "wait 1");
    EXPECT_EQ(ann.from("198.51.100.1").signInOutcome("Ann", Caller::password), "in");
    guessFiveTimes("10.0.3.");
    EXPECT_EQ(tryFrom(travelling, "Ann", Caller::password), "in");
    guessFiveTimes("10.0.4.");
    ann.token = "forged";
    EXPECT_EQ(ann.from("198.51.100.2").signInOutcome("Ann", Caller::password), "wait 1");
}

TEST_F(SignIns, AnAddressThatGuessesManyAccountsWaitsButNotForItsOwn)
{
    const QString office = "203.0.113.9";
    stranger().from(office).signUp("Ann");
    (void)newPlayer("Bob");
    for (int guess = 0; guess < 30; ++guess)
        EXPECT_EQ(tryFrom(office, "nobody" + QString::number(guess), "guess"), "wrong") << guess;
    EXPECT_EQ(tryFrom(office, "Bob", Caller::password), "wait 1");
    EXPECT_EQ(tryFrom(office, "someone", Caller::password), "wait 1");
    EXPECT_EQ(tryFrom(office, "Ann", Caller::password), "in");
    EXPECT_EQ(tryFrom(home, "Bob", Caller::password), "in");
}

TEST_F(SignIns, AHoldLastsNoLongerWhenTheClockStepsBack)
{
    (void)newPlayer("Ann");
    while (guessUntilHeld(guesser, "Ann") < 900)
        runtime::ManualClock::advance(15min);
    runtime::ManualClock::start(runtime::Clock::now() - 1h);
    EXPECT_EQ(tryFrom(guesser, "Ann", Caller::password), "wait 900");
    // The server's clock runs a hundredth slower until the system's catches up.
    runtime::ManualClock::advance(15min);
    EXPECT_EQ(tryFrom(guesser, "Ann", Caller::password), "wait 9");
    runtime::ManualClock::advance(10s);
    EXPECT_EQ(tryFrom(guesser, "Ann", Caller::password), "in");
}

/// The tallies alone, on a clock of the test's, for floods too large to send through the server.
class Tallies : public testing::Test {
protected:
    /// Refused with the seconds to wait, or let through and told wrong (0).
    int guess(const QString& account, const QString& address)
    {
        try {
            signIns.begin(account, address, false, now)->failed(now);
            return 0;
        } catch (const Refusal& refusal) {
            return refusal.data.asInt();
        }
    }

    static QString fresh(int index)
    {
        return "10." + QString::number(index >> 16) + '.' + QString::number(index >> 8 & 255) + '.'
            + QString::number(index & 255);
    }

    server::SignIns signIns{secrets::HashCost::Cheap};
    Date now = Date(std::chrono::milliseconds(1'800'000'000'000));
};

TEST_F(Tallies, FloodsFromFreshAddressesForgetNoGrowingHold)
{
    // The guesser has waited 1, 2, 4 and 8 s.
    for (int wrong = 0; wrong < 8; ++wrong) {
        EXPECT_EQ(guess("ann", guesser), 0) << wrong;
        now += 8s;
    }
    // Bob's account is held: a try is under way, so each other one is refused at once.
    for (int wrong = 0; wrong < 5; ++wrong)
        EXPECT_EQ(guess("bob", fresh(wrong)), 0);
    now += 1s;
    const auto underWay = signIns.begin("bob", fresh(5), false, now);
    for (int index = 6; index < 110'000; ++index) {
        ASSERT_EQ(guess("bob", fresh(index)), 1) << index;
        now += 1ms;
    }
    // A refused try leaves nothing behind.
    EXPECT_LT(signIns.tallies(), 20U);

    // Wrong passwords for made-up names from fresh addresses, each let through, fill the tables past their bound.
    for (int index = 0; index < 40'000; ++index) {
        EXPECT_EQ(guess("nobody" + QString::number(index), fresh(index)), 0);
        now += 1ms;
    }
    EXPECT_LE(signIns.tallies(), 100'000U + 2'000U);
    EXPECT_EQ(guess("ann", guesser), 0);
    EXPECT_EQ(guess("ann", guesser), 16);
}

TEST_F(SignIns, AWrongPasswordChecksAsManyHashesWhateverTheAccount)
{
    (void)newPlayer("Ann");
    (void)newPlayer("Bob", "bob@example.org");
    stranger().succeed("UserService/emailCredentials", {"bob@example.org"});
    int address = 0;
    const auto checked = [&](const QString& name, const QString& typed) {
        const auto before = secrets::passwordHashesMade();
        EXPECT_EQ(tryFrom("10.9.0." + QString::number(++address), name, typed), "wrong") << name.toStdString();
        return secrets::passwordHashesMade() - before;
    };
    // Only what has the shape of a mailed password is checked as one too.
    for (const auto& [typed, count] : {std::pair("guess", 1), std::pair("0123456789ab", 2)}) {
        EXPECT_EQ(checked("nobody", typed), count) << typed;
        EXPECT_EQ(checked("Ann", typed), count) << typed;
        EXPECT_EQ(checked("Bob", typed), count) << typed;
    }
}

TEST_F(SignIns, AnUnknownNameIsCheckedAgainstAHashOfTheSameCost)
{
    const Caller ann = newPlayer("Ann");
    QString real;
    QString standIn;
    server->transact([&](Context& context) {
        real = *context.database.value<QString>("SELECT password_hash FROM players WHERE id = ?", ann.id);
        standIn = context.signIns.standInHash();
    });
    // "$argon2id$v=19$m=…,t=…,p=…$salt$hash": all but the salt and the hash.
    EXPECT_EQ(standIn.section('$', 0, 3), real.section('$', 0, 3));
    EXPECT_NE(standIn, real);
}

} // namespace
} // namespace brivio::server::test
