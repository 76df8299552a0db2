#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Protects a secret so that only the same user on the same machine can read
// it back. The protected form is Base64 text, fit for an INI value.
class DataProtection
{
public:
    virtual ~DataProtection() = default;
    // Throws std::runtime_error when the secret cannot be protected.
    virtual std::string protect(const std::string& secret) const = 0;
    // Nothing when the text is not a protected value this user can open.
    virtual std::optional<std::string> unprotect(const std::string& stored) const = 0;
};

// The protection of the user running the program.
std::unique_ptr<DataProtection> createUserDataProtection();

#ifndef _WIN32
// Protection under a random key kept in keyFile, a file only its owner can
// read; the key is made on the first protect.
std::unique_ptr<DataProtection> createKeyFileDataProtection(std::string keyFile);
#endif

} // namespace platform
