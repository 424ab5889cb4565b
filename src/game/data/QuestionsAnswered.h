#pragma once

#include "game/model/Game.h"

namespace brivio {

/// Which questions the player meets for the first time: only those answers go into the backend's statistics, and only
/// when this device has seen the player's very first turn.
class QuestionsAnswered {
public:
    /// Assisted answers are the jostled and the highlighted ones.
    [[nodiscard]] static RefList<QuestionAnsweredForTheFirstTime>
    getQuestionsAnsweredForTheFirstTime(const Ref<Turn>& turn, bool withoutAssisted = true);
    static void cacheQuestionsAnsweredForTheFirstTime(const Ref<Turn>& turn);
};

} // namespace brivio
