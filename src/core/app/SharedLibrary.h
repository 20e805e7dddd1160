#pragma once

#include <mutex>
#include <string>

namespace core {

// A shared library opened when one of its functions is first called. The
// libraries behind the directory sign-on, the mail and file transfers and
// the PostgreSQL client bring some thirty more (TLS, Kerberos, SASL, ...);
// linked to the program, every start loaded and relocated them all before
// its first window, whether it used them or not.
class SharedLibrary
{
public:
    explicit SharedLibrary(const char *fileName)
        : m_fileName(fileName)
    {
    }
    SharedLibrary(const SharedLibrary &) = delete;
    SharedLibrary &operator=(const SharedLibrary &) = delete;

    // Opens the library once; throws std::runtime_error when it cannot.
    void load();
    // The address of a function of the library; throws std::runtime_error
    // when the library or the function is missing.
    void *symbol(const char *name);

private:
    const char *m_fileName;
    std::once_flag m_opened;
    void *m_handle = nullptr;
    std::string m_error;
};

} // namespace core

// Defines `wrapper(...)`, which calls the library's `function` with the same
// arguments; the function is looked up at its first call.
#define VELMARIS_LIBRARY_FUNCTION(library, wrapper, function)                                      \
    template<typename... Arguments>                                                                \
    inline auto wrapper(Arguments... arguments)                                                    \
    {                                                                                              \
        static const auto resolved =                                                               \
            reinterpret_cast<decltype(&::function)>((library)().symbol(#function));                \
        return resolved(arguments...);                                                             \
    }
