/*
 * Answers a request for conversion data from a posted function, which reads the stored text when
 * it runs, not when the request is made.
 */
#include "platform/kits/AttributionKit.h"

#include "platform/runtime/Timer.h"

namespace kits {

AttributionKit& AttributionKit::instance()
{
    static AttributionKit kit;
    return kit;
}

void AttributionKit::requestConversionData()
{
    runtime::post(this, [this] {
        if (conversionData_)
            dispatchEventWith(CONVERSION_DATA_LOADED, *conversionData_);
        else
            dispatchEventWith(CONVERSION_DATA_FAILED, "The install is not known.");
    });
}

} // namespace kits
