/*
 * Builds questions, checks that they can be played, and hands out their pictures by quality.
 */
#include "game/model/Question.h"

#include "game/model/Picture.h"

namespace brivio {

Question::Question(QString question, QString answer1, QString answer2, QString answer3, int difficulty)
    : question(std::move(question))
    , difficulty(difficulty)
    , answer1(std::move(answer1))
    , answer2(std::move(answer2))
    , answer3(std::move(answer3))
{
}

bool Question::isComplete() const
{
    // A record flagged isKey never counts as complete, whatever its texts hold.
    return !isKey && !question.isEmpty() && !answer1.isEmpty() && !answer2.isEmpty() && !answer3.isEmpty();
}

std::unique_ptr<Picture> Question::getPicture(int quality) const
{
    // The order must match PICTURE_SIZES_FOR_QUALITY, because the same quality indexes both.
    const std::array pictures{picLow, picMed, picHigh};
    // std::ssize is signed, so the comparison with an int mixes no signedness; 3 is the first
    // value refused at the top.
    if (quality < 0 || quality >= std::ssize(pictures))
        throw Error(runtime::format("Invalid picture quality : {0} !", quality));
    return std::make_unique<Picture>(pictures[quality]);
}

QuestionAnsweredForTheFirstTime::QuestionAnsweredForTheFirstTime(QString questionId, QString answerType)
    : questionId(std::move(questionId))
    , answerType(std::move(answerType))
{
}

QString QuestionAnsweredForTheFirstTime::toString() const
{
    return runtime::format("<QuestionAnsweredForTheFirstTime[questionId:{0}, answerType:{1}]>", questionId, answerType);
}

} // namespace brivio
