/*
 * Declares the checks for the form of a password and of an email address.
 */
#pragma once

#include "game/model/RuleContext.h"

namespace brivio {

class PlayerPassword {
public:
    // Both bounds are inclusive: 4 and 32 pass, 3 and 33 do not.
    static constexpr int PASS_MIN_LENGTH = 4;
    static constexpr int PASS_MAX_LENGTH = 32;

    [[nodiscard]] static bool isValidPassword(const QString& password);
    [[nodiscard]] static QString wrongPasswordMessage(const RuleContext& = gameContext());
};

[[nodiscard]] bool isValidEmail(const QString& text);

} // namespace brivio
