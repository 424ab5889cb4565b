#include "platform/runtime/Text.h"

#include <QRegularExpression>

namespace runtime {

QString substitute(const QString& pattern, const QStringList& arguments)
{
    static const QRegularExpression placeholder(R"(\{([0-9]{1,2})\})");
    if (arguments.isEmpty())
        return pattern;

    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        text += arguments.value(match.capturedView(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return text + pattern.sliced(copied);
}

} // namespace runtime
