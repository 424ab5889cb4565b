#pragma once

#include "game/event/AppEvent.h"

class QImage;
class QSize;

namespace ui {
class Navigator;
}

namespace brivio {

/// The root of the display, the app-wide event bus, and the display values that the start-up sets once.
class App {
public:
    /// Device pixels per pixel of the 640 x 960 design.
    static inline double scale = 1;
    /// Of the questions' pictures: 0 low, 1 medium, 2 high.
    static inline int picQuality = 1;

    /// The whole design fits the screen, and the other dimension has room to spare.
    [[nodiscard]] static double scaleFor(QSize screen);
    [[nodiscard]] static int picQualityFor(double screenScale);

    /// Runs the start-up, as far as the first flow.
    static void start();
    /// Holds the background and the screens.
    [[nodiscard]] static ui::Navigator& instance();
    /// The background and the current screen, without pop-ups.
    [[nodiscard]] static QImage drawToBitmapData();

    [[nodiscard]] static runtime::EventDispatcher& events();

    template<class Data, class O, class F>
    static void addEventListener(runtime::EventType<Data> type, O* owner, F listener)
    {
        events().addEventListener(type, owner, std::move(listener));
    }

    /// For the services that listen as long as the process lives.
    template<class Data, class F>
    static void addEventListener(runtime::EventType<Data> type, F listener)
    {
        events().addEventListener(type, runtime::forever(), std::move(listener));
    }

    template<class Data, class F>
    static void removeEventListener(runtime::EventType<Data> type, const runtime::Owner* owner, F listener)
    {
        events().removeEventListener(type, owner, listener);
    }

    static void dispatchEventWith(runtime::EventType<> type) { events().dispatchEventWith(type); }

    template<class Data>
    static void dispatchEventWith(runtime::EventType<Data> type, const std::type_identity_t<Data>& data)
    {
        events().dispatchEventWith(type, data);
    }
};

} // namespace brivio
