#pragma once

#include <QString>

#include <vector>

/// What another player or a third party might send, to be shown exactly as written wherever it goes.
struct HostileText {
    const char* kind;
    QString text;
};

[[nodiscard]] inline std::vector<HostileText> hostileTexts()
{
    return {
        {"tags", R"(<font color="#FF0000" size="70">Chl</font>)"},
        {"bold", "<b>Chl</b>"},
        {"entity", "Zed&amp;"},
        {"escaped tag", "Ng&lt;u"},
        {"quotes", R"(a"&<>')"},
        {"emoji", "Bob\U0001F600"},
        {"right-to-left mark", "\u200FAna"},
        {"a thousand characters", QString(1000, 'W')},
    };
}
