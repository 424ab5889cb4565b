#include "server/Context.h"
#include "server/web/Answers.h"
#include "server/web/WebServices.h"

namespace brivio::server {

using amf::Array;
using amf::Map;

namespace {

constexpr int iconSide = 160;

Map describe(const Offer& offer, const Request& request)
{
    const bool isFrench = request.variable("custom_cluster") == "FR";
    const Map creative{
        {"title", isFrench ? offer.frenchTitle : offer.englishTitle},
        {"url", request.origin + "/pages/offers/" + offer.id},
        {"image", Map{{"url", request.origin + "/offers/icons/" + offer.id + ".png"}}},
    };
    return {
        {"creatives", Array{creative}},
        {"disclaimer", "A made-up offer, which pays nothing."},
        {"rewards", request.variable("applicationKey").contains("tickets") ? offer.tickets : offer.coins},
        {"iPhoneSegments", Map{{"iPhoneSegment", Map{{"id", offer.segment}}}}},
    };
}

Response listOffers(const std::vector<Offer>& offers, const Request& request)
{
    if (request.variable("applicationKey").isEmpty() || request.variable("applicationUserId").isEmpty())
        return {.status = 400, .body = "The application key and the user are required.\n"};
    Array page;
    for (const Offer& offer : offers) {
        if (std::ssize(page) < request.variable("pageSize").toInt())
            page.emplace_back(describe(offer, request));
    }
    return jsonAnswer(Map{{"response", Map{{"offers", page}}}});
}

} // namespace

Response answerOfferWall(Context& context, const Request& request)
{
    const std::vector<Offer>& offers = context.content.standIns.offers;
    const QString path = pathBelowService(request).join('/');
    if (path == "delivery/mobilePanel.php")
        return listOffers(offers, request);
    for (const Offer& offer : offers) {
        if (path == "icons/" + offer.id + ".png")
            return pictureAnswer(offer.icon, iconSide, iconSide);
    }
    return Response::notFound();
}

} // namespace brivio::server
