#pragma once

#include "game/screens/Screens.h"
#include "game/screens/managers/ScreenDescriptor.h"

namespace brivio {

/// Owns the chain of screens of one flow. One manager is current; screens ask it to move, and it splices achievement
/// and advert screens in on the way. Its callbacks end when another takes over.
class ScreenManager : public runtime::Owner {
public:
    /// Null until the first switch.
    [[nodiscard]] static const std::shared_ptr<ScreenManager>& current();

    /// The current manager when it is of that class, otherwise null.
    template<class Flow>
    [[nodiscard]] static Flow* currentAs()
    {
        return dynamic_cast<Flow*>(current().get());
    }

    /// For a screen that belongs to one flow: `ScreenManager::flow<HomeScreenManager>().onSettingsBtn()`.
    /// Throws when another is current.
    template<class Flow>
    [[nodiscard]] static Flow& flow()
    {
        return dynamic_cast<Flow&>(running());
    }

    /// A switch asked for during another happens on the next frame; only the latest of those does.
    static void switchTo(std::shared_ptr<ScreenManager> manager);

    template<class Flow, class... Args>
    static void switchTo(Args&&... args)
    {
        switchTo(std::make_shared<Flow>(std::forward<Args>(args)...));
    }

    enum class Step { Back = -1, Forward = 1 };

    /// Every move that a screen asks for, its back button and back key among them: from `screen` (or the screen that
    /// holds that control) when the player stands on it, and nowhere otherwise. The player stands on the screen that
    /// the current flow shows and that is in sight; one whose flow has moved on, which is sliding away, or which stays
    /// in sight while the next waits for its coins, is not, so a second tap or a late timer moves nothing. Going back
    /// also needs a screen that offers a way back.
    static void moveFrom(const display::Object& screen, Step step);
    /// Shows the pending achievements, if any, and then the current screen anew.
    static void displayAchievementsOnCurrentScreen(bool keepAds = false);

    [[nodiscard]] static bool hasPreviousScreen();
    [[nodiscard]] static bool isOnHomeScreen();
    [[nodiscard]] static bool isOnPlayScreen();

    /// The flow's permission for one advert screen; used up whether or not one follows.
    bool canDisplayNextAd = false;

    [[nodiscard]] QString getPrintableScreenChain() const;
    [[nodiscard]] QString toString() const;

protected:
    explicit ScreenManager(const char* className);

    /// The flow that takes over when a move forward finds no further screen.
    template<class Flow>
    void setNextManager()
    {
        nextManagerName_ = Flow::CLASS_NAME;
        makeNextManager_ = [] { return std::make_shared<Flow>(); };
    }

    /// The flow's own moves, for its operations.
    void goToNextScreen();
    /// Going back from the first screen is an error.
    void goToPreviousScreen();

    void addScreen(ScreenDescriptor descriptor);
    /// Appends a screen with a back button and moves to it.
    void pushScreen(const char* id, const QString& logLine, ScreenDescriptor::Data data = {});
    /// Throws before the first screen.
    [[nodiscard]] ScreenDescriptor& currentScreen() const;
    void logChain(const QString& prefix = "New screen chain : ") const;

    /// When another manager has taken over. Overrides call the base class's.
    virtual void dispose();

private:
    using Entry = std::shared_ptr<ScreenDescriptor>;

    [[nodiscard]] static ScreenManager& running();
    [[nodiscard]] static QString currentScreenId();
    [[nodiscard]] static bool standsOn(const display::Object& screen, Step step);
    static void deferSwitch(std::shared_ptr<ScreenManager> manager);

    [[nodiscard]] Entry getScreenAt(int index) const;
    [[nodiscard]] bool isScreenAt(int index, const char* id) const;
    void addScreenAfterCurrent(ScreenDescriptor descriptor);
    void removeScreen(const Entry& entry);
    void removeAllScreens(const char* id);
    void removeScreensAfter(int index);

    void moveBy(int step);
    void spliceForward();
    [[nodiscard]] bool spliceAchievements();
    void spliceAdvert();
    void leaveChain(int step);
    void displayCurrentScreen();
    void show(const ScreenDescriptor& descriptor);

    QString className_;
    std::vector<Entry> chain_;
    int currentScreenIndex_ = -1;
    bool hasDisplayedItsFirstScreen_ = false;
    QString nextManagerName_;
    std::function<std::shared_ptr<ScreenManager>()> makeNextManager_;
};

} // namespace brivio
