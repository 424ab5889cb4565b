/*
 * Takes an offer wall's report of a completed offer as a signed form and pays its reward to the
 * player. One struct both writes the form and reads it back, and the signature is worked out from
 * the same five fields on either side, so a change to names or order has to reach both. A report
 * is checked for its fields, then its signature, then its player, and only after that does a
 * transaction record it and pay. The record itself decides whether anything is paid.
 */
#include "server/services/OfferCredits.h"

#include "platform/runtime/Http.h"
#include "platform/runtime/Logger.h"
#include "server/Context.h"
#include "server/store/Ledger.h"

namespace brivio::server {

namespace {

const runtime::Logger logger{"OfferCredits"};

constexpr auto CALLBACK_PATH = "/credits/offers";
// The highest amount one report may carry, itself included: 10,000 is read, 10,001 is refused.
constexpr int MOST_PAID = 10'000;

Response answer(int status, const char* text)
{
    return {.status = status, .body = QByteArray(text) + '\n'};
}

/// False when the player was paid for that offer before, or the completion was reported before.
bool credit(Context& context, const OfferCompletion& completion)
{
    // Recording comes before paying because the insert is also the test for a repeat: a conflict
    // changes no row, so the count is 0 and the ledger is left alone. The row and the payment must
    // stand or fall together, which is why answerOfferCredit calls this inside a transaction.
    const int recorded = context.database.run(
        "INSERT INTO offer_credits VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING", completion.playerId,
        completion.offerId, completion.id, completion.rewardType, completion.amount, context.now());
    if (recorded == 0)
        return false;
    Ledger ledger(context, completion.playerId);
    // The other case can only be coins, since read lets no third reward type through.
    if (completion.rewardType == OfferCompletion::TICKETS)
        ledger.addTickets(completion.amount);
    else
        ledger.addCoins(completion.amount);
    ledger.save();
    return true;
}

} // namespace

Request OfferCompletion::callback(const QString& secret) const
{
    // These names are the ones that read looks up. The signature travels beside the fields and is
    // no part of the text it signs.
    const QString form = runtime::encodeVariables({
        {"completion", id},
        {"user", playerId},
        {"offer", offerId},
        {"reward", rewardType},
        {"amount", QString::number(amount)},
        {"signature", signature(secret)},
    });
    return {.method = "POST", .path = CALLBACK_PATH, .body = form.toUtf8()};
}

std::optional<OfferCompletion> OfferCompletion::read(const Request& request)
{
    // Tells a real 0 from text that is no int: both "ten" and 99999999999 give 0 with this flag
    // false.
    bool isNumber = false;
    OfferCompletion completion{
        .id = request.variable("completion"),
        .playerId = request.variable("user"),
        .offerId = request.variable("offer"),
        .rewardType = request.variable("reward"),
        .amount = request.variable("amount").toInt(&isNumber),
    };
    const bool isKnownReward = completion.rewardType == COINS || completion.rewardType == TICKETS;
    // A negative amount would take from the player instead of paying, so it is refused along with
    // 0.
    if (completion.id.isEmpty() || completion.playerId.isEmpty() || completion.offerId.isEmpty() || !isKnownReward
        || !isNumber || completion.amount <= 0 || completion.amount > MOST_PAID)
        return std::nullopt;
    return completion;
}

// One field a line, so that no field can pass for another.
QString OfferCompletion::signature(const QString& secret) const
{
    // The amount is written from the parsed number, so a report that says "007" is checked against
    // a signature over "7".
    const QStringList fields{id, playerId, offerId, rewardType, QString::number(amount)};
    return secrets::signature(secret, "offer-completion\n" + fields.join('\n'));
}

Response answerOfferCredit(Context& context, const Request& request)
{
    const std::optional<OfferCompletion> completion = OfferCompletion::read(request);
    if (!completion)
        return answer(400, "A completion needs its id, player, offer, reward type and amount.");
    const QString& secret = context.options.offerWallSecret;
    // Without a configured secret each report is refused; otherwise a signature made with an empty
    // secret, which anyone can compute, would match.
    if (secret.isEmpty() || !secrets::areEqual(request.variable("signature"), completion->signature(secret))) {
        logger.warn("Refused an offer completion for {0} that the offer wall did not sign", completion->playerId);
        return answer(403, "The signature does not match.");
    }
    // Looked up only after the signature holds, so an unsigned report cannot learn which players
    // exist.
    if (!accounts::find(context, completion->playerId))
        return answer(404, "There is no such player.");
    bool isNew = false;
    context.database.transact([&] { isNew = credit(context, *completion); });
    return isNew ? answer(200, "Credited.") : answer(200, "Already credited.");
}

} // namespace brivio::server
