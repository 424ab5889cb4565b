#pragma once

#include "platform/runtime/Storage.h"

#include <QString>

#include <functional>
#include <memory>

namespace runtime {

/// Puts files on the device on a thread of its own, one job after another in the order given, so that nobody waits
/// for the disk. A job's files are whole in the operating system already, where a killed process leaves them.
class SyncWriter {
public:
    using Job = std::function<void()>;

    static void add(Job job);
    /// Until every job given so far is done.
    static void wait();
};

} // namespace runtime
