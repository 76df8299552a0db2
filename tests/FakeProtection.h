#pragma once

#include "platform/DataProtection.h"

// A reversible stand-in for the user's data protection that marks what it
// protected, so tests can see the stored form.
class FakeProtection : public platform::DataProtection
{
public:
    std::string protect(const std::string& secret) const override { return "P:" + secret; }
    std::optional<std::string> unprotect(const std::string& stored) const override
    {
        if (stored.rfind("P:", 0) != 0)
            return std::nullopt;
        return stored.substr(2);
    }
};
