/*
 * Builds the HTML page that a player sees for one offer, from the offer itself and the stage it
 * has reached. The stage decides the body, the style class and the HTTP status, while the frame,
 * style sheet and header are common to all stages. The caller sets every field beforehand;
 * answer() only reads them, so it credits nothing itself. All wording comes from the phrase pairs,
 * except the offer's own title, which the offer carries in both languages.
 */
#include "server/web/OfferPage.h"

#include "server/content/StandIns.h"

namespace brivio::server {

namespace {

// One wording in both languages. The pairs are inserted into the page without escaping, so they
// are HTML: a literal & or < would have to be written as an entity.
struct Phrase {
    const char* english;
    const char* french;
};

constexpr Phrase HEADER{"Free offers", "Offres gratuites"};
constexpr Phrase EARN{"Complete this offer to earn", "Termine cette offre pour gagner"};
constexpr Phrase COMPLETE{"Complete the offer", "Terminer l’offre"};
constexpr Phrase CREDITED_TITLE{"Well done!", "Bravo !"};
constexpr Phrase CREDITED{"Your reward reaches your game at its next update.",
                          "Ta récompense arrive dans ton jeu à sa prochaine mise à jour."};
constexpr Phrase ALREADY_TITLE{"Already done", "Déjà fait"};
constexpr Phrase ALREADY{"You have completed this offer already. It pays once.",
                         "Tu as déjà terminé cette offre. Elle ne paie qu’une fois."};
constexpr Phrase REFUSED_TITLE{"Link not valid", "Lien non valable"};
constexpr Phrase REFUSED{"Open the offer again from the game.", "Rouvre l’offre depuis le jeu."};
constexpr Phrase BACK{"You can go back to the game now.", "Tu peux retourner au jeu."};
constexpr Phrase NOTE{"A made-up offer of your own game server.", "Une offre inventée de ton serveur de jeu."};
// The name of the reward after its amount, for example "+50 coins" or "+50 pièces".
constexpr Phrase COINS{"coins", "pièces"};
constexpr Phrase TICKETS{"tickets", "tickets"};

// Deep blue behind, a near-white card with slate text, and chunky buttons with a darker lip, as in the game.
constexpr auto STYLE = R"(
* { box-sizing: border-box; }
body { margin: 0; min-height: 100vh; display: flex; flex-direction: column; align-items: center;
  background: radial-gradient(circle at 50% 0, #2b86d6, #0f3f7c 75%) fixed; color: #34495e;
  font: 18px/1.4 "Lato", "Helvetica Neue", Arial, sans-serif; }
header { width: 100%; padding: 12px 0; text-align: center; color: #fff; font-weight: 900; font-size: 26px;
  text-shadow: 0 2px 0 #0a2f5c; background: linear-gradient(#22629f, #17467a); box-shadow: 0 4px 0 #0a2f5c; }
main { width: calc(100% - 32px); max-width: 440px; margin: 32px 16px; padding: 28px 24px 22px; text-align: center;
  background: #f7fbfd; border-radius: 28px; box-shadow: 0 8px 0 #0a2f5c, 0 14px 30px rgba(0, 0, 0, 0.35); }
.icon { width: 128px; height: 128px; border-radius: 26px; border: 4px solid #fff; box-shadow: 0 5px 0 #c6d3dd; }
h1 { margin: 14px 0 2px; font-size: 28px; font-weight: 900; color: #2c3e50; }
p { margin: 8px 0; }
.reward { display: inline-flex; align-items: center; margin: 8px 0 22px; padding: 6px 22px 6px 8px;
  border-radius: 40px; background: #fff1c9; box-shadow: 0 4px 0 #efd38a; font-size: 30px; font-weight: 900;
  color: #c46f00; }
.coin, .ticket { margin-right: 12px; }
.coin { width: 44px; height: 44px; border-radius: 50%; border: 3px solid #b86a00;
  background: radial-gradient(circle at 35% 30%, #fff6a8, #ffcc1a 45%, #f0a000); }
.ticket { width: 48px; height: 34px; border-radius: 7px; border: 3px solid #9c2a3a;
  background: radial-gradient(circle at 0 50%, #fff1c9 7px, transparent 8px),
    radial-gradient(circle at 100% 50%, #fff1c9 7px, transparent 8px), linear-gradient(#ff7a7a, #e0455a); }
button { width: 100%; padding: 16px 20px; border: 0; border-radius: 22px; cursor: pointer;
  font: inherit; font-size: 24px; font-weight: 900; color: #fff; text-shadow: 0 2px 0 #2f7f18;
  background: linear-gradient(#86df5c, #4cb52e); box-shadow: 0 7px 0 #2f7f18; }
button:active { transform: translateY(5px); box-shadow: 0 2px 0 #2f7f18; }
.lemon { width: 130px; height: 108px; }
.note { margin-top: 20px; font-size: 14px; color: #7f8c98; }
)";

// The mascot, for the pages that end the visit.
constexpr auto LEMON = R"svg(<svg class="lemon" viewBox="0 0 120 100" aria-hidden="true">
<g transform="rotate(-10 60 56)" stroke="#8c6d0b" stroke-width="4" stroke-linejoin="round">
<path d="M8 56C8 50 12 46 18 44 26 26 44 18 60 18S94 26 102 44C108 46 112 50 112 56S108 66 102 68C94 86 76 94 60 94S26 86 18 68C12 66 8 62 8 56Z" fill="#ffdc3c"/>
<path d="M72 20C74 8 88 2 100 6 96 18 84 24 72 20Z" fill="#5cb82e"/>
<path d="M30 44C36 32 46 26 58 25" fill="none" stroke="#fff6b0" stroke-width="6" stroke-linecap="round"/>
<ellipse cx="44" cy="52" rx="5" ry="7" fill="#2c3e50" stroke="none"/><ellipse cx="76" cy="52" rx="5" ry="7" fill="#2c3e50" stroke="none"/>
<circle cx="34" cy="66" r="6" fill="#ffb347" stroke="none" opacity="0.7"/><circle cx="86" cy="66" r="6" fill="#ffb347" stroke="none" opacity="0.7"/>
<path d="M46 66Q60 84 74 66Z" fill="#b8332e" stroke="#2c3e50" stroke-width="3"/>
</g>
</svg>)svg";

/// For styles, and for whoever reads the page without reading its language.
const char* nameOf(OfferPage::Stage stage)
{
    using enum OfferPage::Stage;
    // Indexed by the value of Stage, so the order has to follow the enum: Offered is 0 and gives
    // "offered", Refused is 3 and gives "refused".
    constexpr std::array names{"offered", "credited", "already", "refused"};
    // Refused has to stay the last stage for this check to work. A stage added before it raises
    // its value to 4, and compilation stops until a fifth name is added.
    static_assert(names.size() == static_cast<std::size_t>(Refused) + 1);
    return names.at(static_cast<std::size_t>(stage));
}

} // namespace

// Builds the page from the inside out: reward and form fields first, then the body for the stage,
// then the frame around it. formFields matters only in the Offered stage, and amount and
// paysTickets show only in Offered and Credited.
Response OfferPage::answer() const
{
    // The one place where a phrase's language is chosen; fromUtf8 decodes the accents in the
    // French ones.
    const auto say = [this](const Phrase& phrase) {
        return QString::fromUtf8(isFrench ? phrase.french : phrase.english);
    };
    // Escaped once here because it is used twice, in the title element of every stage and in the
    // heading of the offer.
    const QString title = (isFrench ? offer.frenchTitle : offer.englishTitle).toHtmlEscaped();
    // The span is empty: its class makes the style sheet draw a coin or a ticket. With 3 tickets
    // the result is a ticket shape followed by "+3 tickets".
    const QString reward = QString(R"(<div class="reward"><span class="%1"></span>+%2 %3</div>)")
                               .arg(paysTickets ? "ticket" : "coin")
                               .arg(amount)
                               .arg(say(paysTickets ? TICKETS : COINS));
    QString body;
    switch (stage) {
    case Stage::Offered: {
        // Hidden inputs carry the caller's fields through the form. Names and values are escaped
        // because they can come from the request, and a double quote in one would otherwise end
        // the attribute.
        QString fields;
        for (const auto& [name, value] : formFields)
            fields += QString(R"(<input type="hidden" name="%1" value="%2">)")
                          .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
        // The form has no action, so the browser posts it to the address of this same page. All
        // six values go into one arg() call, which does not search inserted text for markers: a
        // field value containing %6 stays as it is.
        body = QString(R"(<img class="icon" src="/offers/icons/%1.png" alt=""><h1>%2</h1><p>%3</p>%4
<form method="post">%5<button type="submit">%6</button></form>)")
                   .arg(offer.id.toHtmlEscaped(), title, say(EARN), reward, fields, say(COMPLETE));
        break;
    }
    // The only closing page that repeats the reward, since this is the visit that earned it.
    case Stage::Credited:
        body = QString("%1<h1>%2</h1>%3<p>%4</p><p>%5</p>")
                   .arg(LEMON, say(CREDITED_TITLE), reward, say(CREDITED), say(BACK));
        break;
    // Leaves the reward out, so that the player does not take it for a second payment.
    case Stage::AlreadyCredited:
        body = QString("%1<h1>%2</h1><p>%3</p><p>%4</p>").arg(LEMON, say(ALREADY_TITLE), say(ALREADY), say(BACK));
        break;
    // Has neither form nor reward, and so offers nothing to submit; it sends the player back to
    // the game for a new link.
    case Stage::Refused: body = QString("<h1>%1</h1><p>%2</p>").arg(say(REFUSED_TITLE), say(REFUSED)); break;
    }
    // Markers are matched by number and not by position, which is why %7, the stage's class, can
    // stand before %5. The style sheet is passed as a value too, so its many percent signs are not
    // read as part of this template.
    const QString page = QString(R"(<!doctype html>
<html lang="%1">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%2 · Brivio</title>
<style>%3</style>
<header>%4</header>
<main class="%7">
%5
<p class="note">%6</p>
</main>
</html>
)")
                             .arg(isFrench ? "fr" : "en", title, STYLE, say(HEADER), body, say(NOTE), nameOf(stage));
    // Only a refusal is an error to HTTP. An offer completed earlier still answers 200, because
    // the link itself was valid.
    return {.status = stage == Stage::Refused ? 403 : 200,
            .contentType = "text/html; charset=utf-8",
            .body = page.toUtf8()};
}

} // namespace brivio::server
