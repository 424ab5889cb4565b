#pragma once

namespace brivio {

/// Gives the scheduler every kind of prompt that the home screen may show.
void registerHomePopUps();

} // namespace brivio
