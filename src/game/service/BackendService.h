#pragma once

#include "game/backend/BackendRequest.h"

namespace brivio {

class AppUpdateWithPlayerResult;
class LoginResult;

/// The base of the classes that name the backend's methods. While a user is signed in, every call carries the user's
/// id and session token ahead of its arguments.
class BackendService {
protected:
    enum class Queue { Foreground, ForegroundCancellable, Background, BackgroundCancellable, Persisted };
    enum class Handler { Request, Blocking, Silent, Background };

    static constexpr double NO_TIMEOUT = IBackendRequestHandler::NO_TIMEOUT;

    struct Method {
        const char* service;
        const char* name;
        Queue queue = Queue::Foreground;
        Handler handler = Handler::Request;
        double timeoutAfter = BackendRequest::DEFAULT_TIMEOUT;
        /// For a silent call, which has no failure callback.
        Callback onStalled = {};
    };

    /// A call with a result. An answer of another type fails it, and so does none where a record is needed.
    template<class Result>
    static void ask(const Method& method, Arguments args, ResultCallback<Result> onSuccess, FailureCallback onFailure)
    {
        callServiceMethod(
            method, std::move(args), [](const amf::Value& answer) { resultOf<Result>(answer); },
            [onSuccess = std::move(onSuccess)](const amf::Value& answer) {
                callIfSet(onSuccess, resultOf<Result>(answer));
            },
            std::move(onFailure));
    }

    /// A call that only succeeds or fails.
    static void tell(const Method& method, Arguments args, Callback onSuccess = {}, FailureCallback onFailure = {});
    /// Reports what the device has already applied. The call is stored until the backend has taken it.
    static void report(const char* service, const char* name, Arguments args = {});

    /// The refresh of a list, which never times out.
    [[nodiscard]] static Method listLoad(const char* service, const char* name, bool inForeground);
    static void requireCurrentUser(const char* operation);

private:
    static void callServiceMethod(const Method& method, Arguments args, ResultCheck checkResult,
                                  ResultCallback<amf::Value> onSuccess, FailureCallback onFailure);

    template<class Result>
    static Result resultOf(const amf::Value& answer)
    {
        if constexpr (amf::travelsAsVector<Result>) {
            if (answer.isTruthy() && answer.type() != amf::Value::Type::Vector)
                throw amf::Error("a typed list");
        }
        Result result = amf::fromValue<Result>(answer.isTruthy() ? answer : amf::Value());
        if (!isUsable(result))
            throw amf::Error("a complete record");
        return result;
    }

    template<class T>
    static bool isUsable(const T&)
    {
        return true;
    }

    template<class T>
    static bool isUsable(const Ref<T>& record)
    {
        if constexpr (std::is_same_v<T, LoginResult> || std::is_same_v<T, AppUpdateWithPlayerResult>)
            return record && record->player;
        else
            return record != nullptr;
    }

    template<class T>
    static bool isUsable(const RefList<T>& records)
    {
        return std::ranges::all_of(records, [](const Ref<T>& record) { return isUsable(record); });
    }
};

} // namespace brivio
