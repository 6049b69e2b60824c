/*
 * Carries either the value of a fallible call or the text of its error, with a separate form for
 * calls that return nothing. Values and Errors convert to a Result implicitly, so a function can
 * return either one directly. MORVIK_TRY builds on this: it rewraps the message as an Error, which
 * fits a caller whose Result has another value type.
 */
#pragma once
// Result<T>: a value or an error message, for fallible calls at module boundaries.
// Error texts start with the module's name: "Crypto: bad padding".

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace morvik {

struct Error {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    // Index 0 is the value and index 1 the error; ok() and the accessors depend on this order.
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Check ok() first. Where NDEBUG removes the assert, std::get throws std::bad_variant_access
    // on an error.
    T& value() & {
        assert(ok());
        return std::get<0>(m_state);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(m_state);
    }
    // Lets a value be moved out of an expiring Result. MORVIK_TRY needs this for move-only types
    // such as unique_ptr handles.
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(m_state));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const std::string& error() const {
        assert(!ok());
        return std::get<1>(m_state).message;
    }
    // Copies the stored value, so it cannot be used with a move-only T.
    T value_or(T fallback) const { return ok() ? std::get<0>(m_state) : std::move(fallback); }

private:
    std::variant<T, Error> m_state;
};

// A variant cannot hold void, so a flag marks success. A default-constructed Result is a success,
// which is why "return {};" reports one.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error.message)), m_ok(false) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& error() const {
        assert(!m_ok);
        return m_error;
    }

private:
    std::string m_error;
    bool m_ok = true;
};

inline Error MakeError(std::string message) {
    return Error{std::move(message)};
}

} // namespace morvik

// Propagates the error of a Result expression, else yields its value (GCC/Clang statement-free form).
#define MORVIK_TRY(var, expr)                                                                                \
    auto var##_result = (expr);                                                                              \
    if (!var##_result)                                                                                       \
        return ::morvik::Error{var##_result.error()};                                                        \
    auto var = std::move(var##_result).value()
