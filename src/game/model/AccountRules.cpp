/*
 * Judges passwords and email addresses by their text alone.
 */
#include "game/model/AccountRules.h"

#include <QRegularExpression>

namespace brivio {

bool PlayerPassword::isValidPassword(const QString& password)
{
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    return password.size() >= PASS_MIN_LENGTH && password.size() <= PASS_MAX_LENGTH;
}

QString PlayerPassword::wrongPasswordMessage(const RuleContext& context)
{
    return context.text("PASSWORD_INVALID_LENGTH",
                        {QString::number(PASS_MIN_LENGTH), QString::number(PASS_MAX_LENGTH)});
}

bool isValidEmail(const QString& text)
{
    // The anchors make the whole text match, and the last label takes two to four letters.
    static const QRegularExpression form(R"(\A[A-Za-z0-9._%+-]+@([A-Za-z0-9-]+\.)+[A-Za-z]{2,4}\z)");
    return text.contains(form);
}

} // namespace brivio
