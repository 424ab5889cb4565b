#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>

namespace runtime {

/// An error with a message; the base of the game's own.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);

    [[nodiscard]] QString message() const { return what(); }
};

using ErrorHandler = std::function<void(const std::exception&)>;

/// Sets what receives the errors that escape a callback. Until then they are printed.
void setUncaughtErrorHandler(ErrorHandler handler);
/// How many errors have escaped a callback so far.
[[nodiscard]] int uncaughtErrorCount();
/// The message of the last of them.
[[nodiscard]] QString lastUncaughtError();

void reportUncaught(const std::exception& error) noexcept;

/// The catch-all around every entry from the loop: an error ends only its callback.
template<class F>
void guarded(F&& callback) noexcept
{
    try {
        callback();
    } catch (const std::exception& error) {
        reportUncaught(error);
    } catch (...) {
        reportUncaught(std::runtime_error("Unknown error"));
    }
}

} // namespace runtime
