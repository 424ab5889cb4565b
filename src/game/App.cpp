#include "game/App.h"

namespace brivio {

runtime::EventDispatcher& App::events()
{
    static runtime::EventDispatcher bus;
    return bus;
}

} // namespace brivio
