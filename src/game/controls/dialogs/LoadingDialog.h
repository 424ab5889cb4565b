#pragma once

#include <QString>

namespace brivio {

class LoadingDialog {
public:
    static void show(const QString& text = {});
    static void hide();
    [[nodiscard]] static bool isShown();
};

} // namespace brivio
