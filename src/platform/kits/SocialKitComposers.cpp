/*
 * Turns each kind of share into a Draft and writes it to the outbox folder. Most go through
 * compose(), which shows the draft and calls deliver() once the user agrees; postPhoto() delivers
 * without a dialog. A draft becomes a text file, with a PNG of the same name beside it if it has
 * an image.
 */
#include "platform/kits/KitDialog.h"
#include "platform/kits/SocialKit.h"
#include "platform/runtime/Locale.h"
#include "platform/runtime/Storage.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/TextMarkup.h"

#include <QFile>

namespace kits {

struct SocialKit::Draft {
    /// Names the files.
    QString service;
    QString title;
    /// Markup for an HTML message.
    vec::Text text;
    QImage image;
    // Written one to a line as "name: value", sorted by name.
    std::map<QString, QString> fields;
};

QString SocialKit::outboxFolder()
{
    return runtime::Storage::documentsFolder() + "/outbox";
}

void SocialKit::showFeedDialog(const Feed& feed, Done done)
{
    // Trimming drops the line break that is left over when the caption or the description is
    // empty.
    Draft draft{"feed", feed.name, (feed.caption + '\n' + feed.description).trimmed(), {}, feed.extraParams};
    // insert() leaves existing keys alone, so a "link" or "picture" among the extra parameters
    // wins over the feed's own.
    draft.fields.insert({{"link", feed.link}, {"picture", feed.picture}});
    compose(draft, done);
}

void SocialKit::postPhoto(const QString& message, const QImage& photo, Done done)
{
    // The files are written before this returns; only the outcome waits for the posted call.
    if (!playScript(done))
        report(done, deliver({.service = "photo", .text = message, .image = photo}));
}

void SocialKit::showSystemComposer(const QString& text, const QImage& image, const QString& link, Done done)
{
    compose({"post", Phrase{"New post", "Nouvelle publication"}, text, image, {{"link", link}}}, done);
}

void SocialKit::showTweetSheet(const QString& message, const QImage& image, Done done)
{
    compose({"tweet", Phrase{"New tweet", "Nouveau tweet"}, message, image}, done);
}

void SocialKit::showShareSheet(const QString& subject, const vec::Text& message, const QImage& image, Done done)
{
    compose({"share", subject, message, image}, done);
}

void SocialKit::showMailComposer(const QString& subject, const QString& to, const vec::Text& body, Done done)
{
    compose({"mail", subject, body, {}, {{"to", to}}}, done);
}

void SocialKit::compose(const Draft& draft, const Done& done)
{
    if (playScript(done))
        return;
    const auto dialog =
        display::make<KitDialog>(Phrase{"Sharing", "Partage"}, draft.title, vec::plainText(draft.text, {}));
    dialog->addPicture(draft.image);
    dialog->addButton({Phrase{"Save to outbox", "Mettre dans la boîte d’envoi"}, [=, this] { done(deliver(draft)); }});
    // Nothing has been written at this point, so cancelling leaves no files behind.
    dialog->open({CANCEL, [done] { done({.status = Status::Cancelled}); }});
}

SocialKit::Outcome SocialKit::deliver(const Draft& draft) const
{
    const QString moment = runtime::formatUtcDate(runtime::Clock::now(), "yyyyMMdd-HHmmss");
    QString path = outboxFolder() + '/' + moment + '-' + draft.service;
    // The time is only good to the second. A second tweet within it becomes "-tweet+", a third
    // "-tweet++", and none is overwritten.
    while (QFile::exists(path + ".txt"))
        path += '+';

    QString text = "title: " + draft.title + '\n';
    for (const auto& [name, value] : draft.fields)
        text += name + ": " + value + '\n';
    // The file keeps the source of the text with its markup, whereas the dialog showed it plain.
    text += '\n' + vec::sourceOf(draft.text) + '\n';

    // The text goes first, and if it fails the picture is not tried. A draft without an image
    // needs only the text.
    const bool isWritten = runtime::Storage::write(path + ".txt", text.toUtf8())
        && (draft.image.isNull() || runtime::Storage::write(path + ".png", vec::encodePng(draft.image)));
    if (!isWritten)
        return {.status = Status::Failed, .errorMessage = "The outbox cannot be written."};
    if (logCallback)
        logCallback("Wrote " + path + ".txt");
    return {};
}

} // namespace kits
