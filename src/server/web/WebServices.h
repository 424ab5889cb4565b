#pragma once

#include "server/wire/Message.h"

// Stand-ins for the third parties that the game talks to.

namespace brivio::server {

class Context;

[[nodiscard]] Response answerGraph(Context& context, const Request& request);
[[nodiscard]] Response answerAnalytics(Context& context, const Request& request);
[[nodiscard]] Response answerOfferWall(Context& context, const Request& request);
[[nodiscard]] Response answerNearby(Context& context, const Request& request);
/// Where a link to a store, an offer, a social page or a shared result leads.
[[nodiscard]] Response answerPage(Context& context, const Request& request);
/// The game's legal pages, in English, or in French with "lang=fr".
[[nodiscard]] Response answerPrivacyPage(Context& context, const Request& request);
[[nodiscard]] Response answerTermsOfUsePage(Context& context, const Request& request);

} // namespace brivio::server
