#pragma once

#include "platform/runtime/Owner.h"
#include "platform/ui/Layout.h"

#include <functional>

namespace ui {

using OverlayFactory = std::function<ObjectPtr()>;

struct PopUpOptions {
    bool modal = true; // over an overlay that is stretched over the stage, and takes its touches if it is visible
    bool centered = true; // again whenever it resizes
    OverlayFactory overlayFactory; // instead of the default one
    std::function<void()> onBack; // the back key, while this is the topmost pop-up; the screen beneath then ignores it
    ObjectPtr beneath; // when that is a pop-up, this one goes just below it and its overlay instead of on top
};

/// Shows pop-ups at once, as the stage's topmost children. A subclass can animate them.
class PopUpManager : public runtime::Owner {
public:
    virtual void add(const ObjectPtr& popUp, const PopUpOptions& options);
    /// Does nothing for an object that is not a pop-up.
    virtual void remove(const ObjectPtr& popUp, bool dispose);

    /// Lowest first.
    [[nodiscard]] Objects popUps() const;
    /// None for a pop-up that is not modal.
    [[nodiscard]] ObjectPtr overlayOf(const ObjectPtr& popUp) const;
    /// False, and nothing happens, unless the topmost pop-up answers the back key.
    bool answerBackKey();

private:
    struct Entry {
        ObjectPtr popUp;
        ObjectPtr overlay;
        std::function<void()> onBack;
    };

    void forget(const display::Object& popUp);
    [[nodiscard]] static int lowestStageIndexOf(const Entry& entry);

    std::vector<Entry> entries_;
};

/// The way to the manager in use.
class PopUps {
public:
    template<class T>
    static Ptr<T> add(Ptr<T> popUp, const PopUpOptions& options = {})
    {
        manager().add(popUp, options);
        return popUp;
    }

    static void remove(const ObjectPtr& popUp, bool dispose = false) { manager().remove(popUp, dispose); }
    /// Removes and disposes an object, through the manager if it is a pop-up.
    static void dismiss(const ObjectPtr& object);
    [[nodiscard]] static bool isPopUp(const ObjectPtr& object);
    [[nodiscard]] static Objects all() { return manager().popUps(); }
    /// Whether a modal pop-up that is not on its way out darkens the screens and takes their touches.
    [[nodiscard]] static bool coverScreens();
    /// The screens ask this before they answer the back key themselves.
    static bool answerBackKey() { return manager().answerBackKey(); }
    static void center(display::Object& popUp);

    [[nodiscard]] static PopUpManager& manager();
    /// Before the first pop-up is shown.
    static void setManager(std::unique_ptr<PopUpManager> manager);
    /// Without one, overlays are transparent.
    static void setOverlayFactory(OverlayFactory factory);
};

} // namespace ui
