#pragma once

#include <QString>
#include <memory>

namespace brivio {

/// A flow: a chain of screens.
class ScreenManager {
public:
    virtual ~ScreenManager() = default;

    [[nodiscard]] static std::shared_ptr<ScreenManager> current();
    static void switchTo(std::shared_ptr<ScreenManager> manager);
    [[nodiscard]] static bool isOnHomeScreen();

    [[nodiscard]] QString toString() const;

protected:
    explicit ScreenManager(QString className);

private:
    QString className_;
};

} // namespace brivio
