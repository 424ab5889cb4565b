/*
 * Serves the privacy policy and the terms of use as HTML pages in English and French. The texts
 * are constants in the program; answer() picks a language from the request's lang variable, and
 * render() sets the chosen text into one page frame that both documents share. Each page links to
 * itself in the other language, so the choice lives in the address and the server stores nothing
 * about it. The two public functions differ only in the constant that they pass on, and neither
 * uses its Context.
 */
#include "server/web/WebServices.h"

namespace brivio::server {

namespace {

/// One page in one language: a title, then sections of a heading and paragraphs.
struct LegalText {
    // Goes unescaped into both the title element and the h1, so a character such as & has to be
    // written here as HTML.
    const char* title;
    // HTML that render() inserts as it stands. The raw strings below end at the first closing
    // parenthesis followed by a double quote, so a text cannot contain that pair.
    const char* body;
};

// Both languages of one document. The constants below fill it by position, English first; swapping
// the two blocks would compile and serve each text under the other's language code.
struct LegalPage {
    LegalText english;
    LegalText french;
};

// The two versions carry the same sections in the same order, so a change to one needs its
// counterpart in the other. The lists state what the server stores and for how long, which ties
// them to the rest of the server: code that begins to keep another kind of personal data makes
// this page untrue until both versions name it.
const LegalPage privacy{
    {"Privacy policy", R"(
<p>Brivio is a quiz game. This page says what the game server that you play on keeps about you, and why.</p>
<h2>What we keep</h2>
<ul>
<li>Your account: your username, your e-mail address if you gave one, and a hash of your password, never the password
itself.</li>
<li>Your game: your games, turns and scores, coins, tickets, rating, achievements, avatar and friends.</li>
<li>The messages that you send to other players in the chat.</li>
<li>If you sign in with Facebook: your Facebook id, your name and the list of your friends who also play.</li>
<li>If you allow notifications: the identifier that your phone gives for them.</li>
</ul>
<h2>Why</h2>
<p>Only to run the game: to let you sign in, to match you with other players, to keep your progress and your rankings,
and to tell you when it is your turn. We do not sell your data, and we do not use it to profile you.</p>
<h2>Who sees it</h2>
<p>Other players see your username, your avatar, your rating, your statistics and the messages that you send them.
Nobody else sees your e-mail address. The operator of the server can read the database it keeps.</p>
<h2>How long</h2>
<p>As long as your account exists. Write to support to have your account and everything in it deleted; we do it within
thirty days.</p>
<h2>Your rights</h2>
<p>You may ask to see, correct or delete what we keep about you, or to receive a copy of it. Write to support; we answer
within thirty days.</p>
)"},
    {"Politique de confidentialité", R"(
<p>Brivio est un jeu de quiz. Cette page dit ce que le serveur de jeu sur lequel tu joues garde de toi, et pourquoi.</p>
<h2>Ce que nous gardons</h2>
<ul>
<li>Ton compte : ton pseudo, ton adresse e-mail si tu l’as donnée, et une empreinte de ton mot de passe, jamais le mot de
passe lui-même.</li>
<li>Ton jeu : tes parties, tours et scores, pièces, tickets, classement, succès, avatar et amis.</li>
<li>Les messages que tu envoies aux autres joueurs dans le chat.</li>
<li>Si tu te connectes avec Facebook : ton identifiant Facebook, ton nom et la liste de tes amis qui jouent aussi.</li>
<li>Si tu autorises les notifications : l’identifiant que ton téléphone donne pour elles.</li>
</ul>
<h2>Pourquoi</h2>
<p>Seulement pour faire tourner le jeu : te connecter, te trouver des adversaires, garder ta progression et tes
classements, et te prévenir quand c’est ton tour. Nous ne vendons pas tes données et ne nous en servons pas pour établir
ton profil.</p>
<h2>Qui les voit</h2>
<p>Les autres joueurs voient ton pseudo, ton avatar, ton classement, tes statistiques et les messages que tu leur
envoies. Personne d’autre ne voit ton adresse e-mail. L’exploitant du serveur peut lire la base de données qu’il
tient.</p>
<h2>Combien de temps</h2>
<p>Tant que ton compte existe. Écris au support pour faire supprimer ton compte et tout ce qu’il contient ; nous le
faisons sous trente jours.</p>
<h2>Tes droits</h2>
<p>Tu peux demander à voir, corriger ou supprimer ce que nous gardons de toi, ou à en recevoir une copie. Écris au
support ; nous répondons sous trente jours.</p>
)"},
};

// As with the privacy policy, the sections of the two versions match one to one. The last section
// tells players that the terms in force are those on this page, so an edit here changes the terms
// themselves and not just their presentation.
const LegalPage termsOfUse{
    {"Terms of use", R"(
<p>By playing Brivio you accept these terms. They are short; please read them.</p>
<h2>Your account</h2>
<p>One account per person. Keep your password to yourself: what is done with your account is your responsibility. Pick
a username that offends nobody and does not pretend to be someone else.</p>
<h2>Fair play</h2>
<p>Play your own turns. Do not cheat, do not use programs that play for you, and do not try to break or slow down the
server. Be polite in the chat: no insults, threats, harassment or spam.</p>
<h2>Coins, tickets and premium</h2>
<p>Coins and tickets exist only in the game. They have no value in money, cannot be exchanged, and may be lost if your
account is closed. Prices and rewards may change.</p>
<h2>Questions</h2>
<p>We take care that the questions are right, but mistakes happen. Tell us about one and we will fix it; a game that has
been played is not played again.</p>
<h2>Closing an account</h2>
<p>You may stop playing and ask for your account to be deleted at any time. We may suspend or close an account that
breaks these terms.</p>
<h2>The service</h2>
<p>The game is offered as it is, without a promise that it will always be available or free of faults. We may change
it, or these terms; the terms in force are on this page.</p>
)"},
    {"Conditions d’utilisation", R"(
<p>En jouant à Brivio, tu acceptes ces conditions. Elles sont courtes ; prends le temps de les lire.</p>
<h2>Ton compte</h2>
<p>Un compte par personne. Garde ton mot de passe pour toi : ce qui est fait avec ton compte est de ta responsabilité.
Choisis un pseudo qui ne blesse personne et qui ne se fait pas passer pour quelqu’un d’autre.</p>
<h2>Fair-play</h2>
<p>Joue tes propres tours. Ne triche pas, n’utilise pas de programme qui joue à ta place, et n’essaie pas de casser ou de
ralentir le serveur. Reste poli dans le chat : pas d’insultes, de menaces, de harcèlement ni de spam.</p>
<h2>Pièces, tickets et premium</h2>
<p>Les pièces et les tickets n’existent que dans le jeu. Ils n’ont aucune valeur en argent, ne s’échangent pas, et
peuvent être perdus si ton compte est fermé. Les prix et les récompenses peuvent changer.</p>
<h2>Les questions</h2>
<p>Nous veillons à ce que les questions soient justes, mais une erreur peut arriver. Signale-la-nous et nous la
corrigerons ; une partie déjà jouée n’est pas rejouée.</p>
<h2>Fermer un compte</h2>
<p>Tu peux arrêter de jouer et demander la suppression de ton compte à tout moment. Nous pouvons suspendre ou fermer un
compte qui ne respecte pas ces conditions.</p>
<h2>Le service</h2>
<p>Le jeu est proposé tel quel, sans promesse qu’il soit toujours disponible ni exempt de défauts. Nous pouvons le
modifier, ainsi que ces conditions ; celles en vigueur sont sur cette page.</p>
)"},
};

// Fills the frame for one language. The language code becomes the lang attribute of the document,
// and otherLanguageLink is a finished HTML anchor rather than an address. Nothing is escaped,
// which works because the callers pass only constants from this program; text taken from a request
// would need escaping first.
QString render(const LegalText& text, const QString& language, const QString& otherLanguageLink)
{
    // The numbers tie each gap to an argument of arg() below, whatever its place in the frame: %2
    // stands twice and receives the title both times.
    const QString page = R"(<!doctype html>
<html lang="%1">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Brivio · %2</title>
<body style="font: 1.05em/1.5 sans-serif; max-width: 40em; margin: 0 auto; padding: 1em 1.2em 3em; color: #2e3d51">
<p style="text-align: right">%3</p>
<h1 style="color: #14568c">%2</h1>
%4
</body>
</html>
)";
    // One arg() call with four strings replaces the markers in a single pass. With a chain of
    // calls, a later one would also search the text already inserted, so a body containing %1
    // could be altered. fromUtf8 is needed for the accents and curly apostrophes of the French
    // texts.
    return page.arg(language, QString::fromUtf8(text.title), otherLanguageLink, QString::fromUtf8(text.body));
}

// Shared by both documents: everything that depends on the request is decided here, so a new
// document needs only a LegalPage and a function that passes it.
Response answer(const LegalPage& page, const Request& request)
{
    // The comparison is exact, so "fr" gives French, while "FR", "de" or an empty value gives
    // English.
    const bool inFrench = request.variable("lang") == "fr";
    // Each link holds only a query, which a browser resolves against the current address: the path
    // stays and ?lang=fr becomes ?lang=en. The same code therefore serves both documents without
    // knowing where they are mounted. Each link is labelled, and marked with lang, in the language
    // that it leads to.
    const QString html = inFrench ? render(page.french, "fr", R"(<a href="?lang=en" lang="en">English</a>)")
                                  : render(page.english, "en", R"(<a href="?lang=fr" lang="fr">Français</a>)");
    // The charset has to agree with toUtf8() and with the meta element of the frame.
    return {.contentType = "text/html; charset=utf-8", .body = html.toUtf8()};
}

} // namespace

Response answerPrivacyPage(Context&, const Request& request)
{
    return answer(privacy, request);
}

Response answerTermsOfUsePage(Context&, const Request& request)
{
    return answer(termsOfUse, request);
}

} // namespace brivio::server
