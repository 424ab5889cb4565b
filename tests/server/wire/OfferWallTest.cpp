/*
 * Follows an offer from the listing to its page, to the press of its button and to the coins or
 * tickets that the player gets. The page tests use the address that the listing hands out, changed
 * or not, while the last test sends completions straight to the backend, signed with the right
 * secret or a wrong one. Payment is judged by reading the player again, since a fitting answer
 * alone does not show that the balance moved.
 */
#include "platform/amf/Json.h"
#include "platform/runtime/Http.h"
#include "server/services/OfferCredits.h"
#include "server/wire/ServerTest.h"

#include <QUrl>
#include <QUrlQuery>

namespace brivio::server::test {
namespace {

/// A player who follows the stand-in's offers, and the offer wall that reports them done to the backend.
class OfferWall : public ServerTest {
protected:
    OfferWall() { start(); }

    /// The address of an offer's page, as the listing gives it to that player's device.
    QUrl pageOf(const Caller& player, const QString& offerId, const char* rewardType = "coins")
    {
        // The reward type is part of the application key, so the same offer can be listed for
        // coins or for tickets.
        const QString query =
            runtime::encodeVariables({{"applicationKey", QString("local.%1.desktop.prod").arg(rewardType)},
                                      {"applicationUserId", player.id},
                                      {"pageSize", "20"},
                                      {"custom_cluster", "UK"}});
        const Response listing =
            server->handle({"GET", "/offers/delivery/mobilePanel.php", query, {}, "http://127.0.0.1:8080"});
        const amf::Value offers = amf::parseJson(listing.body).value()["response"]["offers"];
        for (const amf::Value& offer : offers.asList()) {
            // The offer is recognised by the path of its page; the query is left as it came,
            // because it holds the variables that the page is checked by.
            const QUrl page(offer["creatives"].asList().at(0)["url"].asText());
            if (page.path() == "/offers/pages/" + offerId)
                return page;
        }
        throw Error("No page for " + offerId);
    }

    /// What the player's browser gets on opening the page, then on pressing its button.
    Response open(const QUrl& page) { return server->handle({"GET", page.path(), page.query(QUrl::FullyEncoded)}); }
    Response complete(const QUrl& page)
    {
        // Sends the page's variables as the body, where opening the page sends them as the query.
        return server->handle({"POST", page.path(), {}, page.query(QUrl::FullyEncoded).toUtf8()});
    }

    Response report(const OfferCompletion& completion, const QString& secret)
    {
        return server->handle(completion.callback(secret));
    }

    static QUrl withVariable(QUrl page, const QString& name, const QString& value)
    {
        // Works on its own copy of the address, so the genuine one can still be used afterwards.
        // The variables that are not named stay as they were issued.
        QUrlQuery query(page);
        query.removeQueryItem(name);
        query.addQueryItem(name, value);
        page.setQuery(query);
        return page;
    }
};

TEST_F(OfferWall, ACompletedOfferPaysItsPlayerOnceAtTheNextUpdate)
{
    const Caller ann = newPlayer("Ann");
    // The state before the offer is kept, so the checks below are about differences and do not
    // depend on what a new player starts with.
    const Ref<Player> before = ann.player();
    const QUrl garden = pageOf(ann, "pocket-garden");

    const Response page = open(garden);
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("+150 coins")) << page.body.toStdString();
    EXPECT_TRUE(page.body.contains("<button"));
    EXPECT_TRUE(complete(garden).body.contains("Well done!"));
    EXPECT_EQ(ann.player()->coins, before->coins + 150);

    EXPECT_TRUE(complete(garden).body.contains("Already done"));
    EXPECT_TRUE(complete(pageOf(ann, "pocket-garden", "tickets")).body.contains("Already done"))
        << "An offer pays once, in coins or in tickets";
    EXPECT_EQ(ann.player()->coins, before->coins + 150);

    EXPECT_TRUE(complete(pageOf(ann, "puddle-jump", "tickets")).body.contains("+2 tickets"));
    EXPECT_EQ(ann.player()->tickets, before->tickets + 2);
    EXPECT_EQ(ann.player()->coins, before->coins + 150);
}

// Three changed addresses are tried, with another player, another reward and an empty click, and
// both opening and completing must fail for each. The unchanged page is completed last: that it
// still works shows that the failed tries did not use up the offer.
TEST_F(OfferWall, APageCompletesItsOwnPlayersOfferAlone)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const int bobsCoins = bob.player()->coins;
    const QUrl annsPage = pageOf(ann, "night-owl");
    const QUrl forBob = withVariable(annsPage, "user", bob.id);
    for (const QUrl& forged :
         {forBob, withVariable(annsPage, "reward", "tickets"), withVariable(annsPage, "click", "")}) {
        EXPECT_EQ(open(forged).status, 403);
        EXPECT_EQ(complete(forged).status, 403);
    }
    EXPECT_EQ(bob.player()->coins, bobsCoins);
    EXPECT_EQ(complete(annsPage).status, 200);
    EXPECT_EQ(bob.player()->coins, bobsCoins);
}

TEST_F(OfferWall, TheBackendPaysOnlyWhatTheOfferWallSigned)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    // Serves for both players, who start with the same amount.
    const int coins = ann.player()->coins;
    const QString& secret = options.offerWallSecret;
    // The genuine completion, from which the others are copied with a field or two changed. It is
    // first reported after the forged ones, so "Credited." also shows that none of those spent its
    // id.
    const OfferCompletion done{"c1", ann.id, "pocket-garden", OfferCompletion::COINS, 150};

    OfferCompletion moreCoins = done;
    moreCoins.amount = 1500;
    // The body is altered after signing: the signature still belongs to Ann's id, while the
    // request now names Bob.
    Request signedForAnn = done.callback(secret);
    signedForAnn.body.replace(ann.id.toUtf8(), bob.id.toUtf8());
    Request unsigned_ = done.callback(secret);
    unsigned_.body = unsigned_.body.left(unsigned_.body.indexOf("&signature="));
    Request moreThanSigned = done.callback(secret);
    moreThanSigned.body.replace("amount=150", "amount=1500");
    for (const Request& forged : {done.callback("another secret"), done.callback(""), signedForAnn, unsigned_,
                                  moreThanSigned, Request{"GET", "/credits/offers"}})
        EXPECT_NE(server->handle(forged).status, 200) << forged.body.toStdString();
    EXPECT_EQ(ann.player()->coins, coins);
    EXPECT_EQ(bob.player()->coins, coins);

    EXPECT_EQ(report(done, secret).body, "Credited.\n");
    EXPECT_EQ(report(done, secret).body, "Already credited.\n") << "A replay pays nothing";
    // Carries the right signature and a fresh id, so it is turned down because Ann has had this
    // offer, whatever the amount of 1500.
    OfferCompletion again = moreCoins;
    again.id = "c2";
    EXPECT_EQ(report(again, secret).body, "Already credited.\n") << "Nor does a second completion of the offer";
    EXPECT_EQ(ann.player()->coins, coins + 150);

    // Ids count across players, offers per player: with the spent c1 Bob gets nothing, with c3 he
    // is paid for the same offer as Ann.
    OfferCompletion bobsOwn = done;
    bobsOwn.playerId = bob.id;
    EXPECT_EQ(report(bobsOwn, secret).body, "Already credited.\n") << "The completion's id is spent";
    bobsOwn.id = "c3";
    EXPECT_EQ(report(bobsOwn, secret).body, "Credited.\n");
    EXPECT_EQ(bob.player()->coins, coins + 150);

    OfferCompletion nobody = done;
    // A fresh id and a valid signature leave the unknown player as the reason for the 404.
    nobody.id = "c4";
    nobody.playerId = "nobody";
    EXPECT_EQ(report(nobody, secret).status, 404);
}

} // namespace
} // namespace brivio::server::test
