#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets a variable for one test and puts the old value back afterwards.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value.c_str());
    }
    ~ScopedEnv() { set(m_old ? m_old->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Nothing removes the variable.
    void set(const char* value) const
    {
#ifdef _WIN32
        // An empty value removes a variable on Windows; there is no empty one.
        ::_putenv_s(m_name, value ? value : "");
#else
        if (value)
            ::setenv(m_name, value, 1);
        else
            ::unsetenv(m_name);
#endif
    }

    const char* m_name;
    std::optional<std::string> m_old;
};
