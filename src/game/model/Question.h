#pragma once

#include "game/model/Theme.h"

#include <array>

namespace brivio {

class Picture;

class Question : public Entity {
    AMF_RECORD

    static constexpr int PICTURE_LOW_SIZE = 72;
    static constexpr int PICTURE_MED_SIZE = 144;
    static constexpr int PICTURE_HIGH_SIZE = 288;
    static constexpr std::array PICTURE_SIZES_FOR_QUALITY{PICTURE_LOW_SIZE, PICTURE_MED_SIZE, PICTURE_HIGH_SIZE};
    /// The place of the correct answer among answers().
    static constexpr int CORRECT_ANSWER = 0;

    explicit Question(QString question = {}, QString answer1 = {}, QString answer2 = {}, QString answer3 = {},
                      int difficulty = 0);

    Ref<Theme> theme;
    QString question;
    /// From 1 to 3; also the points of a correct answer.
    int difficulty;
    /// The correct answer.
    QString answer1;
    QString answer2;
    QString answer3;
    bool active = false;
    /// Base64 JPEG; empty without a picture.
    QString picLow;
    QString picMed;
    QString picHigh;
    double correctFirstAnswersPercentage = 0;
    OptionalDate manuallyUpdatedAt;

    /// In their own order, the correct one first.
    [[nodiscard]] std::array<QString, 3> answers() const { return {answer1, answer2, answer3}; }
    /// An answer is judged by its text: one that reads as the correct one counts as correct, wherever it stands.
    [[nodiscard]] bool isCorrectAnswer(int choice) const { return answers().at(choice) == answer1; }
    /// Has its text and its three answers.
    [[nodiscard]] bool isComplete() const;
    /// A new, undecoded picture of quality 0, 1 or 2.
    [[nodiscard]] std::unique_ptr<Picture> getPicture(int quality) const;
};

class GameplayData : public Entity {
    AMF_RECORD

    RefList<Question> questions;
    /// In the order of the game's players.
    std::vector<int> playersEloRatings;
};

class QuestionAnsweredForTheFirstTime : public amf::Record {
    AMF_RECORD

    explicit QuestionAnsweredForTheFirstTime(QString questionId = {}, QString answerType = {});

    QString questionId;
    QString answerType;

    [[nodiscard]] QString toString() const override;
};

} // namespace brivio
