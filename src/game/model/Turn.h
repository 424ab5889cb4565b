#pragma once

#include "game/model/ChatMessage.h"

namespace brivio {

/// What a finished turn is judged by.
struct TurnResult {
    bool endReached = false;
    /// Milliseconds.
    double time = 0;

    /// Strictly: of two equal results neither beats the other.
    [[nodiscard]] bool beats(const TurnResult& other) const;
};

/// One player's timed run through the questions of a game. The lists have one entry per position, and position i
/// shows the game's question i modulo their number.
class Turn : public Entity {
    AMF_RECORD

    static constexpr auto ANSWER_CORRECT = "C";
    static constexpr auto ANSWER_WRONG = "W";
    static constexpr auto TIME_SUFFIX = "’’";

    static constexpr auto SCORE_TO_REACH = "TURN_SCORE_TO_REACH";
    static constexpr auto WRONG_ANSWER_MALUS = "TURN_WRONG_ANSWER_MALUS";
    static constexpr auto MAX_TURN_TIME = "TURN_MAX_TURN_TIME";
    static constexpr auto DELAY_AFTER_ANSWER = "TURN_DELAY_AFTER_ANSWER";
    static constexpr auto DELAY_AFTER_QUESTION = "TURN_DELAY_AFTER_QUESTION";
    static constexpr auto QUESTION_SLIDE_IN_DURATION = "TURN_QUESTION_SLIDE_IN_DURATION";
    static constexpr auto QUESTION_SLIDE_OUT_DURATION = "TURN_QUESTION_SLIDE_OUT_DURATION";
    static constexpr auto ANSWER_FADE_IN_DURATION = "TURN_ANSWER_FADE_IN_DURATION";
    static constexpr auto ANSWER_FADE_IN_DELAY = "TURN_ANSWER_FADE_IN_DELAY";

    Ref<Player> player;
    int score = 0;
    OptionalDate finishedAt;
    Ref<ChatMessage> chatMessage;
    std::vector<Date> questionTimes;
    std::vector<Date> answerTimes;
    QStringList answerTypes;
    /// The running score after each answer.
    std::vector<int> questionScores;
    std::vector<bool> jokersUsed;
    std::vector<bool> correctAnswersHighlighted;
    int xp = 0;
    amf::Array questionXPs;

    [[nodiscard]] static int scoreAfter(int score, int points);
    [[nodiscard]] static QString getPrintableTime(double seconds, const QString& suffix = TIME_SUFFIX,
                                                  const RuleContext& = gameContext());

    /// Returns the display time in force: a resumed turn keeps the first one.
    Date questionDisplayed(int position, Date at);
    void markCorrectAnswerHighlighted(int position);
    void answer(int position, Date at, int difficulty, const QString& answerType, bool jokerUsed = false,
                const RuleContext& = gameContext());
    void timeOut(Date at);
    void reset();

    [[nodiscard]] virtual Ref<Game> getGame() const;
    [[nodiscard]] bool isStarted() const { return !questionTimes.empty(); }
    [[nodiscard]] bool isFinished() const { return finishedAt.has_value(); }
    [[nodiscard]] int getNextQuestion() const;
    [[nodiscard]] bool endReached(const RuleContext& = gameContext()) const;
    /// The counted length in milliseconds: the whole time limit when the target was missed.
    [[nodiscard]] double getTime(const RuleContext& = gameContext()) const;
    [[nodiscard]] TurnResult getResult(const RuleContext& = gameContext()) const;
    [[nodiscard]] QString getPrintableTime(const QString& suffix = TIME_SUFFIX,
                                           const RuleContext& = gameContext()) const;
    /// The running score so many milliseconds after the first display.
    [[nodiscard]] int getScoreAt(double offset) const;
    /// The seconds since the first display.
    [[nodiscard]] double getPlayTime(Date at) const;

private:
    [[nodiscard]] bool isAnswered(int position) const;
    /// Why this answer cannot be recorded, or null.
    [[nodiscard]] const char* refuseAnswer(int position, Date at, int difficulty, const QString& answerType) const;
};

} // namespace brivio
