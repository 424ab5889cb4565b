#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <QPointF>
#include <QString>

namespace display {

class Object;

/// The one finger. Positions are in stage coordinates.
struct Touch {
    QPointF position;
    QPointF start;
    Object* target = nullptr; // the innermost object that it began on
};

struct Wheel {
    QPointF distance; // positive scrolls towards the end
    mutable bool handled = false;
};

enum class Key { Back, Menu, Search, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

struct KeyPress {
    Key key = Key::Back;
    bool shift = false;
    mutable bool defaultPrevented = false;
};

/// An object's own arrival and departure, not its children's.
inline constexpr runtime::EventType<> ADDED_TO_STAGE{"addedToStage"};
inline constexpr runtime::EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
/// For anything that ends, such as a frame clip.
inline constexpr runtime::EventType<> COMPLETE{"complete"};

/// These go to the object that the touch began on, then to its ancestors. When one of them claims the touch, as a
/// scroller does once it is dragged, the others get TOUCH_CANCELLED and nothing more.
inline constexpr runtime::EventType<Touch> TOUCH_BEGAN{"touchBegan"};
inline constexpr runtime::EventType<Touch> TOUCH_MOVED{"touchMoved"};
inline constexpr runtime::EventType<Touch> TOUCH_ENDED{"touchEnded"};
inline constexpr runtime::EventType<Touch> TOUCH_CANCELLED{"touchCancelled"};
inline constexpr runtime::EventType<Wheel> WHEEL{"wheel"};

/// To the object that has the focus, then to the stage.
inline constexpr runtime::EventType<KeyPress> KEY_DOWN{"keyDown"};
/// To the object that has the focus. A composition is what an input method shows before it is committed as text.
inline constexpr runtime::EventType<QString> TEXT_TYPED{"textTyped"};
inline constexpr runtime::EventType<QString> TEXT_COMPOSED{"textComposed"};
inline constexpr runtime::EventType<> FOCUS_IN{"focusIn"};
inline constexpr runtime::EventType<> FOCUS_OUT{"focusOut"};

} // namespace display
