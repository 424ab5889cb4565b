#pragma once

namespace brivio {

class OpenGraph {
public:
    /// Publishes the story of entering a cup.
    static void enter(int cup);
};

} // namespace brivio
