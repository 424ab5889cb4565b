#pragma once

namespace display {

/// The plain curves are cubic; the "back" ones overshoot.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack };

[[nodiscard]] double eased(Ease ease, double ratio);

} // namespace display
