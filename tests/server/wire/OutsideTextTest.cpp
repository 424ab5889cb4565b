/*
 * Sends names and messages that a device could or could not have typed, and checks both the error
 * code and what is stored afterwards. A code of 0 stands for a call that was accepted.
 */
#include "server/wire/ServerTest.h"
#include "support/HostileTexts.h"

namespace brivio::server::test {
namespace {

class OutsideText : public ServerTest {
protected:
    [[nodiscard]] int subscribeRefusal(const QString& username)
    {
        return stranger().refusal("UserService/subscribe", {username, nullptr, nullptr, true, 40018, nullptr});
    }
};

/// What the device can type, and hostile names it could never produce.
const QString typableNames[] = {"Éloïse-42", "max.o_k", "Ana@home", "  Yaël  ", "ŸÐðÞþß", "-"};
// The last name holds nothing but the letter a, so its length of 17 is what refuses it.
const QString untypableNames[] = {"Bob Smith", "<b>big</b>x",   "Bob\U0001F600", "<font size=99>W",
                                  R"(a"&<>)",  "Zed&amp;",      "Ann\u200B",     "A\u0301na",
                                  "a\tb",      QString(17, 'a')};

TEST_F(OutsideText, ANameIsTakenOnlyWhenTheDeviceCouldHaveTypedIt)
{
    for (const QString& name : typableNames)
        EXPECT_EQ(subscribeRefusal(name), 0) << name.toStdString();
    std::vector<QString> refused(std::begin(untypableNames), std::end(untypableNames));
    for (const HostileText& hostile : hostileTexts())
        refused.push_back(hostile.text);

    const Caller ann = newPlayer("Ann");
    for (const QString& name : refused) {
        EXPECT_EQ(subscribeRefusal(name), BackendError::INVALID_USERNAME) << name.toStdString();
        EXPECT_EQ(stranger().refusal("UserService/checkUsernameAvailability", {name}), BackendError::INVALID_USERNAME)
            << name.toStdString();
        EXPECT_EQ(ann.refusal("UserService/pickUpUsername", {name}), BackendError::INVALID_USERNAME)
            << name.toStdString();
    }
    // The refused names must leave the old one in place. The accepted one differs from "Ana@home",
    // which a stranger took in the first loop.
    EXPECT_EQ(ann.player()->uniqueUsername, "Ann");
    EXPECT_EQ(ann.refusal("UserService/pickUpUsername", {"Ana@home2"}), 0);
    EXPECT_EQ(ann.player()->uniqueUsername, "Ana@home2");
}

TEST_F(OutsideText, AMessageKeepsItsMarkupAsTextAndHoldsOnlyWhatTheDeviceTypes)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    // Lists the kinds of hostile text that are refused, with their codes; a kind that is not
    // listed here has to arrive unchanged.
    const std::map<QString, int> refusals{
        {"emoji", BackendError::INVALID_REQUEST_PARAMETERS},
        {"right-to-left mark", BackendError::INVALID_REQUEST_PARAMETERS},
        {"a thousand characters", BackendError::MESSAGE_INVALID_LENGTH},
    };
    const auto lastReceived = [&] {
        return bob.list<ChatMessage>("ChatService/loadNewMessages", {ann.id, nullptr}).back()->content;
    };
    for (const auto& [kind, text] : hostileTexts()) {
        // A second passes before each message, so that no two are sent at the same moment.
        sandbox.advance(1s);
        const auto refusal = refusals.find(kind);
        const int expected = refusal == refusals.end() ? 0 : refusal->second;
        EXPECT_EQ(ann.refusal("ChatService/sendMessage", {bob.id, text, nullptr}), expected) << kind;
        if (expected == 0) {
            EXPECT_EQ(lastReceived(), text) << kind;
        }
    }
    for (const QString text : {"Ça va ? Привет שלום مرحبا", "a\nb", "\u20AC"}) {
        sandbox.advance(1s);
        // Of the three texts the first is typable; the line break and the euro sign rule out the
        // others.
        const bool isTypable = !text.contains('\n') && !text.contains(u'\u20AC');
        EXPECT_EQ(ann.refusal("ChatService/sendMessage", {bob.id, text, nullptr}),
                  isTypable ? 0 : BackendError::INVALID_REQUEST_PARAMETERS)
            << text.toStdString();
    }
    // The first text is still the newest, so the two refused after it were not stored.
    EXPECT_EQ(lastReceived(), "Ça va ? Привет שלום مرحبا");
}

} // namespace
} // namespace brivio::server::test
