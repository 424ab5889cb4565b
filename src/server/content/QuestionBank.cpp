/*
 * Loads the questions of each theme, draws the ones for a game and encodes their pictures. A
 * question's id is a hash of its content, and it links the steps: draw() returns ids, find() turns
 * them into questions, and picture() takes such a question. The lock covers only the picture
 * cache, so loading must be over before other threads read the questions. The pointers from find()
 * lead into the bank and must not outlive it.
 */
#include "server/content/QuestionBank.h"

#include "server/Dice.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QPainter>

namespace brivio::server {

namespace {

constexpr std::size_t questionsPerGame = 20;
constexpr int jpegQuality = 90;

// The order is that of the fields in a line, and FieldCount, being last, equals the largest number
// of fields.
enum Field { Difficulty, EnglishQuestion, EnglishAnswers, FrenchQuestion, FrenchAnswers, Picture, FieldCount };

QStringList readAnswers(const Line& line, int field, Language language)
{
    QStringList answers = line.text(field, language).split(';');
    // Trimming comes before the checks, so "Rome; Rome;Oslo" counts as a repeat and "Rome;Oslo; "
    // as a missing answer.
    for (QString& answer : answers)
        answer = answer.trimmed();
    if (answers.size() != 3 || answers.contains(QString()) || answers.removeDuplicates() > 0)
        line.fail("expected three different answers between ;");
    return answers;
}

QString readPicturePath(const Line& line, const QDir& pictures)
{
    if (line.optionalField(Picture).isEmpty())
        return {};
    QString path = pictures.filePath(line.field(Picture));
    // Checked while loading, so that a wrong file name is reported with its line and not first
    // when a game needs the picture.
    if (!QFileInfo(path).isReadable())
        line.fail("cannot read " + path);
    return path;
}

BankQuestion readQuestion(const Line& line, const QString& themeId, const QDir& pictures)
{
    // As a count, FrenchAnswers is 4: the fields up to the French question are required, the
    // French answers and the picture are not.
    line.expectFields(FrenchAnswers, FieldCount);
    // Answers that read the same in both languages, such as numbers, need to be written only once.
    const int frenchAnswers = line.optionalField(FrenchAnswers).isEmpty() ? EnglishAnswers : FrenchAnswers;
    const BankQuestion::Wording english{line.text(EnglishQuestion, Language::English),
                                        readAnswers(line, EnglishAnswers, Language::English)};
    const BankQuestion::Wording french{line.text(FrenchQuestion, Language::French),
                                       readAnswers(line, frenchAnswers, Language::French)};
    // Only the theme, the English question, its first answer and the picture's name make the id.
    // Correcting the French, the difficulty or a wrong answer therefore keeps what is known of a
    // player's familiarity, while rewording the English starts a new question.
    const QString essence = themeId + english.question + english.answers.front() + line.optionalField(Picture);
    // Six bytes of the hash give an id of twelve hex digits.
    return {
        .id = QCryptographicHash::hash(essence.toUtf8(), QCryptographicHash::Sha256).left(6).toHex(),
        .themeId = themeId,
        .difficulty = line.integer(Difficulty, 1, 3),
        .wordings = {english, french},
        .picturePath = readPicturePath(line, pictures),
    };
}

/// The picture whole, on a pale square against which a white edge still shows.
QImage squared(const QImage& picture, int pixels)
{
    // At 100 pixels, a picture of 400 by 200 shrinks to 100 by 50 and is drawn 25 pixels from the
    // top.
    const QImage scaled = picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage square(pixels, pixels, QImage::Format_RGB32);
    square.fill(QColor(0xDC, 0xE8, 0xF5));
    // The painter is a temporary, so it has finished with the image before the image is returned.
    QPainter(&square).drawImage((pixels - scaled.width()) / 2, (pixels - scaled.height()) / 2, scaled);
    return square;
}

} // namespace

void QuestionBank::loadTheme(const QString& themeId, const QDir& folder)
{
    // Other themes may be loaded already, so only growth shows that this one has questions.
    const std::size_t before = questions_.size();
    const QString written = folder.filePath(themeId + ".txt");
    load(themeId, written);
    // The pattern needs two dots, so the theme's main file does not match and is not read twice.
    for (const QString& part : folder.entryList({themeId + ".*.txt"}, QDir::Files, QDir::Name))
        load(themeId, folder.filePath(part));
    if (questions_.size() == before)
        failInFile(written, "a theme needs at least one question");
}

void QuestionBank::load(const QString& themeId, const QString& path)
{
    QDir pictures = QFileInfo(path).dir();
    for (const Line& line : readLines(path)) {
        if (line.field(0) == "pictures") {
            // Applies to the lines below it, up to the next such line. The path starts from the
            // text file's folder each time, not from the previous setting.
            pictures.setPath(QFileInfo(path).dir().filePath(line.field(1)));
            continue;
        }
        const BankQuestion question = readQuestion(line, themeId, pictures);
        // The theme is part of the id, so two themes may share a question, but one theme may not
        // repeat it, even across its files.
        if (!questions_.emplace(question.id, question).second)
            line.fail("this question is already asked");
    }
}

std::vector<QString> QuestionBank::draw(Dice& dice, const std::vector<QString>& themeIds,
                                        const std::vector<int>& difficulties, const Familiarities& familiarities) const
{
    std::vector<std::pair<Familiarity, const BankQuestion*>> pool;
    for (const auto& [id, question] : questions_) {
        // A question without an entry counts with a default Familiarity.
        if (std::ranges::count(themeIds, question.themeId) > 0)
            pool.emplace_back(familiarities.contains(id) ? familiarities.at(id) : Familiarity{}, &question);
    }
    // The stable sort keeps the shuffled order among equals, so chance decides between questions
    // that are equally familiar. Shuffling after it would undo the sort.
    dice.shuffle(pool);
    std::ranges::stable_sort(pool, {}, &decltype(pool)::value_type::first);

    std::vector<QString> ids;
    // Themes with fewer than twenty questions between them give a shorter list.
    while (ids.size() < questionsPerGame && !pool.empty()) {
        // A fresher question of another difficulty beats a staler one of the wanted difficulty.
        const auto knownAs = [](const Familiarity& familiarity) {
            return std::pair(familiarity.times, familiarity.waiting);
        };
        // The end of the run at the front that is as fresh as the first question; the search for a
        // difficulty stays within it.
        const auto equallyFresh = std::ranges::find_if(
            pool, [&](const auto& each) { return knownAs(each.first) != knownAs(pool.front().first); });
        // The sequence repeats: with 1, 2, 3 the fourth question should be a 1 again. It must not
        // be empty, as its size is the divisor.
        const int wanted = difficulties[ids.size() % difficulties.size()];
        auto next = std::find_if(pool.begin(), equallyFresh,
                                 [&](const auto& each) { return each.second->difficulty == wanted; });
        if (next == equallyFresh)
            next = pool.begin();
        ids.push_back(next->second->id);
        // Erasing keeps the rest in order, so the freshest are again in front for the next turn.
        pool.erase(next);
    }
    return ids;
}

std::vector<const BankQuestion*> QuestionBank::find(const std::vector<QString>& ids) const
{
    std::vector<const BankQuestion*> found;
    for (const QString& id : ids) {
        // Unknown ids are skipped, so the result can be shorter than the list of ids and positions
        // need not match.
        if (const auto entry = questions_.find(id); entry != questions_.end())
            found.push_back(&entry->second);
    }
    return found;
}

QString QuestionBank::picture(const BankQuestion& question, int pixels) const
{
    if (question.picturePath.isEmpty())
        return {};
    // Held while encoding too, so two threads that want the same picture do not both do the work.
    const std::scoped_lock lock(picturesMutex_);
    // A new entry starts empty, which marks it as not yet encoded. Each size of a picture has its
    // own entry.
    QString& encoded = pictures_[{question.picturePath, pixels}];
    if (encoded.isEmpty()) {
        const QImage picture(question.picturePath);
        QBuffer jpeg;
        // QImage opens the buffer for writing by itself.
        if (picture.isNull() || !squared(picture, pixels).save(&jpeg, "JPEG", jpegQuality))
            failInFile(question.picturePath, "cannot turn this picture into a JPEG");
        encoded = jpeg.data().toBase64();
    }
    return encoded;
}

} // namespace brivio::server
