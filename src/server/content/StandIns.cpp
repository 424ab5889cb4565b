/*
 * Loads the made-up accounts and offers from two text files in one folder, one entry a line, in
 * the order of the lines. Both kinds name an SVG drawing in that same folder, which is read at
 * once, so a missing drawing stops the construction.
 */
#include "server/content/StandIns.h"

#include "platform/runtime/Storage.h"
#include "platform/runtime/Text.h"
#include "server/content/ContentFile.h"

namespace brivio::server {

namespace {

// The failure is reported against the line that names the drawing, since that is where the name
// can be corrected.
QByteArray readDrawing(const QDir& folder, const QString& name, const Line& line)
{
    const auto drawing = runtime::Storage::read(folder.filePath(name + ".svg"));
    if (!drawing)
        line.fail("there is no drawing " + name + ".svg");
    return *drawing;
}

SocialAccount readAccount(const QDir& folder, const Line& line)
{
    line.expectFields(8, 8);
    // Field 6 names the drawing and field 7 holds the words, split at spaces, that are put into
    // it, so several accounts can share one drawing.
    const QString portrait = runtime::substitute(readDrawing(folder, line.field(6), line), line.field(7).split(' '));
    return {line.field(0), line.field(1), line.field(2),    line.field(3),
            line.field(4), line.field(5), portrait.toUtf8()};
}

Offer readOffer(const QDir& folder, const Line& line)
{
    line.expectFields(6, 6);
    const auto number = [&](int field) { return line.integer(field, 0, 10'000); };
    // The offer's id doubles as the name of its icon's file.
    return {line.field(0),
            number(1),
            number(2),
            number(3),
            line.translated(4, Language::English),
            line.translated(4, Language::French),
            readDrawing(folder, line.field(0), line)};
}

} // namespace

StandIns::StandIns(const QDir& folder)
{
    for (const Line& line : readLines(folder.filePath("social-accounts.txt")))
        socialAccounts.push_back(readAccount(folder, line));
    for (const Line& line : readLines(folder.filePath("offers.txt")))
        offers.push_back(readOffer(folder, line));
}

} // namespace brivio::server
