/*
 * Answers with one bilingual placeholder page that names the requested path.
 */
#include "server/web/WebServices.h"

namespace brivio::server {

Response answerPage(Context&, const Request& request)
{
    const QString page = R"(<!doctype html>
<meta name="viewport" content="width=device-width">
<title>Brivio</title>
<body style="font: 1.2em sans-serif; text-align: center; padding: 15vh 1em; color: #fff; background: #14568c">
<h1>Brivio</h1>
<p>This page of your own game server stands in for <code>%1</code>.</p>
<p lang="fr">Cette page de ton serveur de jeu tient lieu de <code>%1</code>.</p>
)";
    // The path is the visitor's text, so it is escaped; otherwise markup in an address would
    // become part of the page.
    return {.contentType = "text/html; charset=utf-8", .body = page.arg(request.path.toHtmlEscaped()).toUtf8()};
}

} // namespace brivio::server
