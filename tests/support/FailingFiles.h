#pragma once

#include "platform/runtime/Storage.h"

#include <atomic>
#include <functional>
#include <optional>

namespace test {

/// The device's files, which refuse one chosen step of what they are asked to do, counted from 0. A refused write
/// first takes half of what it was given, as a disk that fills up does. In place from construction to destruction,
/// which waits for the syncs behind. Steps that are done behind are counted once they are done.
class FailingFiles : public runtime::FileSystem {
public:
    FailingFiles();
    ~FailingFiles() override;

    /// How many steps that writing takes when nothing is refused.
    [[nodiscard]] static int stepsOf(const std::function<void()>& write);

    std::optional<int> refusedStep;
    /// Each write takes at most so many bytes, and says so.
    std::optional<qint64> mostPerWrite;
    std::atomic<int> steps = 0;

    bool makeFolder(const QString& path) override;
    int create(const QString& path) override;
    qint64 write(int file, const char* data, qint64 size) override;
    bool sync(int file) override;
    bool close(int file) override;
    bool rename(const QString& from, const QString& to) override;
    bool remove(const QString& path) override;
    bool syncFolder(const QString& path) override;
    [[nodiscard]] QString lastError() const override;

private:
    [[nodiscard]] bool refuses();

    std::shared_ptr<runtime::FileSystem> device_;
    std::atomic<bool> hasRefused_ = false;
};

} // namespace test
