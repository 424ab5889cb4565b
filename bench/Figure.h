#pragma once

#include <string>
#include <vector>

namespace bench {

/// A speed target: the time of one benchmark over that of its reference, measured in the same run.
/// Defining one at namespace scope adds it to the table that ends the run.
struct Figure {
    /// Without a reference, the limit is in the unit itself.
    Figure(std::string title, std::string measured, std::string reference, double limit, std::string unit = "ms");

    [[nodiscard]] static std::vector<Figure>& all();

    std::string title;
    std::string measured;
    std::string reference;
    double limit;
    std::string unit;
};

} // namespace bench
