#pragma once

#include "platform/display/Container.h"

// Fixed scatters of pictures that the results animations grow or drop as one piece.

namespace brivio {

class ResultsWonStars : public display::Container {
public:
    ResultsWonStars();
};

class ResultsWonDrops : public display::Container {
public:
    ResultsWonDrops();
};

class ResultsLostDrops : public display::Container {
public:
    ResultsLostDrops();
};

} // namespace brivio
