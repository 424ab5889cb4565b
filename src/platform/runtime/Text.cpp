#include "platform/runtime/Text.h"

#include <QRegularExpression>

namespace runtime {

QString substitute(const QString& pattern, const QStringList& arguments)
{
    // {N} stands for argument N; {N:one/other} for the word that agrees with it: "one" after a count of 1.
    static const QRegularExpression placeholder(R"(\{([0-9]{1,2})(?::([^{}/]*)/([^{}/]*))?\})");
    if (arguments.isEmpty())
        return pattern;

    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        const qsizetype index = match.capturedView(1).toInt();
        if (index >= arguments.size())
            text += match.captured();
        else if (match.hasCaptured(2))
            text += match.captured(arguments[index].trimmed() == u"1" ? 2 : 3);
        else
            text += arguments[index];
        copied = match.capturedEnd();
    }
    return text + pattern.sliced(copied);
}

} // namespace runtime
