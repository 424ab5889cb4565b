/*
 * Plays the part of an advertising network: it lists offers to the game, shows a page for each one
 * and reports completions to the game's backend. The listing gives each offer an address signed
 * for one player and one reward. Opening that address shows a form, and posting the form brings
 * back the same signed values, which are checked again before complete() asks for the credit.
 * Offers come from the server's content, and no click is stored here: the signature alone links
 * the steps.
 */
#include "platform/runtime/Http.h"
#include "server/Context.h"
#include "server/services/OfferCredits.h"
#include "server/web/Answers.h"
#include "server/web/OfferPage.h"
#include "server/web/WebServices.h"

namespace brivio::server {

using amf::Array;
using amf::Map;

namespace {

// In pixels. OfferPage shows the icon 128 CSS pixels wide, so the browser scales it down there.
constexpr int iconSide = 160;

/// Who followed which offer, for which reward. The offer wall signs it into the offer's address, so that its page
/// completes that offer for that player alone.
struct Click {
    QString playerId;
    QString offerId;
    QString rewardType;
    bool isFrench = false;

    // Reads back the names that variables() writes, so the two have to change together. The
    // offer's id comes from the path instead.
    [[nodiscard]] static Click of(const Request& request, const QString& offerId)
    {
        return {request.variable("user"), offerId, request.variable("reward"), request.variable("lang") == "fr"};
    }

    // Covers the player, offer and reward, but not the language, so the same signature fits a page
    // in either language. The line breaks keep the parts apart: "ab" with "c" and "a" with "bc"
    // give different texts.
    [[nodiscard]] QString signature(const Context& context) const
    {
        return secrets::signature(context.options.offerWallSecret,
                                  "offer-click\n" + QStringList{playerId, offerId, rewardType}.join('\n'));
    }

    [[nodiscard]] bool isSigned(const Context& context, const Request& request) const
    {
        // Without a configured secret no click counts as signed, so every offer page is refused.
        return !context.options.offerWallSecret.isEmpty() && !playerId.isEmpty()
            && secrets::areEqual(request.variable("click"), signature(context));
    }

    [[nodiscard]] bool paysTickets() const { return rewardType == OfferCompletion::TICKETS; }

    [[nodiscard]] runtime::HttpVariables variables(const Context& context) const
    {
        return {{"user", playerId},
                {"reward", rewardType},
                {"lang", isFrench ? "fr" : "en"},
                {"click", signature(context)}};
    }
};

// One offer in the shape of the listing's reply. The application key alone decides the currency: a
// key that contains the ticket reward's name gets tickets, and other keys get coins.
Map describe(const Context& context, const Offer& offer, const Request& request)
{
    // The listing marks French with "FR" in custom_cluster; the page's address then carries it as
    // "fr" in lang.
    const bool isFrench = request.variable("custom_cluster") == "FR";
    const bool paysTickets = request.variable("applicationKey").contains(OfferCompletion::TICKETS);
    const Click click{request.variable("applicationUserId"), offer.id,
                      paysTickets ? OfferCompletion::TICKETS : OfferCompletion::COINS, isFrench};
    const QString page =
        request.origin + "/offers/pages/" + offer.id + '?' + runtime::encodeVariables(click.variables(context));
    const Map creative{
        {"title", isFrench ? offer.frenchTitle : offer.englishTitle},
        {"url", page},
        {"image", Map{{"url", request.origin + "/offers/icons/" + offer.id + ".png"}}},
    };
    return {
        {"creatives", Array{creative}},
        {"disclaimer", "A made-up offer of your own game server."},
        {"rewards", paysTickets ? offer.tickets : offer.coins},
        {"iPhoneSegments", Map{{"iPhoneSegment", Map{{"id", offer.segment}}}}},
    };
}

Response listOffers(const Context& context, const std::vector<Offer>& offers, const Request& request)
{
    if (request.variable("applicationKey").isEmpty() || request.variable("applicationUserId").isEmpty())
        return {.status = 400, .body = "The application key and the user are required.\n"};
    Array page;
    for (const Offer& offer : offers) {
        // Keeps the first offers in content order: with pageSize 2 and five offers, the first two.
        // A value that is not a number reads as 0 and gives an empty list.
        if (std::ssize(page) < request.variable("pageSize").toInt())
            page.emplace_back(describe(context, offer, request));
    }
    return jsonAnswer(Map{{"response", Map{{"offers", page}}}});
}

/// Tells the game's backend, as a network does once its partner reports the offer done.
OfferPage::Stage complete(Context& context, const Click& click, int amount)
{
    const OfferCompletion completion{context.dice.newId(), click.playerId, click.offerId, click.rewardType, amount};
    // Calls the backend's handler directly, with the callback signed by the same secret, so the
    // credit has been decided before the page is built.
    const Response reply = answerOfferCredit(context, completion.callback(context.options.offerWallSecret));
    if (reply.status != 200)
        return OfferPage::Stage::Refused;
    // The backend answers 200 for a repeated offer too; only the start of its text tells the two
    // apart, so that wording must not change on one side alone.
    return reply.body.startsWith("Credited") ? OfferPage::Stage::Credited : OfferPage::Stage::AlreadyCredited;
}

Response answerOfferPage(Context& context, const Offer& offer, const Request& request)
{
    const Click click = Click::of(request, offer.id);
    // The amount comes from the offer and never from the request. OfferPage keeps a reference to
    // the offer, which outlives the page here.
    OfferPage page{offer, click.isFrench, click.paysTickets(), click.paysTickets() ? offer.tickets : offer.coins};
    // Checked before the method, so an unsigned POST never reaches complete().
    if (!click.isSigned(context, request))
        page.stage = OfferPage::Stage::Refused;
    else if (request.method == "POST")
        page.stage = complete(context, click, page.amount);
    else
        page.formFields = click.variables(context);
    return page.answer();
}

} // namespace

Response answerOfferWall(Context& context, const Request& request)
{
    const std::vector<Offer>& offers = context.content.standIns.offers;
    const QString path = pathBelowService(request).join('/');
    if (path == "delivery/mobilePanel.php" && request.method == "GET")
        return listOffers(context, offers, request);
    for (const Offer& offer : offers) {
        if (path == "icons/" + offer.id + ".png" && request.method == "GET")
            return pictureAnswer(offer.icon, iconSide, iconSide);
        // Accepts other methods besides GET, because the form posts to this address as well.
        if (path == "pages/" + offer.id)
            return answerOfferPage(context, offer, request);
    }
    return Response::notFound();
}

} // namespace brivio::server
