#pragma once

#include "platform/amf/Value.h"
#include "server/content/ContentFile.h"

#include <QDir>

#include <array>
#include <map>
#include <mutex>

namespace brivio::server {

class Dice;

struct BankQuestion {
    struct Wording {
        QString question;
        /// The right one first.
        QStringList answers;
    };

    /// Made from the English question, its right answer and its picture, so it survives reordering the file.
    QString id;
    QString themeId;
    int difficulty = 1;
    std::array<Wording, 2> wordings;
    QString picturePath;

    [[nodiscard]] const Wording& wording(Language language) const { return wordings[static_cast<int>(language)]; }
};

/// How well one player knows a question: how often it was shown, how many turns still to be played hold it, and
/// when it was last shown or given. The default is never.
struct Familiarity {
    int times = 0;
    int waiting = 0;
    amf::Date lastAskedAt;

    auto operator<=>(const Familiarity&) const = default;
};

/// By question id.
using Familiarities = std::map<QString, Familiarity>;

class QuestionBank {
public:
    /// Reads `<theme>.txt`, then every `<theme>.<part>.txt` in name order: the written questions, then generated ones.
    void loadTheme(const QString& themeId, const QDir& folder);

    [[nodiscard]] const std::map<QString, BankQuestion>& all() const { return questions_; }
    /// The ids of a game's questions: those the player knows least, never-shown first, whose difficulties follow the
    /// repeated sequence while some of each are left among the equally well known.
    [[nodiscard]] std::vector<QString> draw(Dice& dice, const std::vector<QString>& themeIds,
                                            const std::vector<int>& difficulties,
                                            const Familiarities& familiarities) const;
    /// Skips the ids of questions that have since left the content.
    [[nodiscard]] std::vector<const BankQuestion*> find(const std::vector<QString>& ids) const;
    /// The question's picture as a square Base64 JPEG; empty when it has none.
    [[nodiscard]] QString picture(const BankQuestion& question, int pixels) const;

private:
    void load(const QString& themeId, const QString& path);

    std::map<QString, BankQuestion> questions_;
    /// Filled as pictures are first asked for, by requests that run at the same time.
    mutable std::mutex picturesMutex_;
    mutable std::map<std::pair<QString, int>, QString> pictures_;
};

} // namespace brivio::server
