#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace brivio {

struct AlertButton {
    QString label;
    /// Runs after the alert has closed.
    std::function<void()> triggered;
};

using AlertButtons = std::vector<AlertButton>;

} // namespace brivio
