/*
 * Has Windows' data protection calls encrypt a secret for the current user and carries the result
 * as Base64 without line breaks. The system manages the keys, so none are stored here. unprotect
 * reverses the steps and returns nothing at the first one that fails. Both directions forbid
 * prompts, so a call that would need one fails instead.
 */
#include "platform/DataProtection.h"

#include <stdexcept>
#include <vector>
#include <windows.h>
// wincrypt.h uses the types windows.h declares.
#include <wincrypt.h>

namespace platform {

namespace {

// The system's per-user data protection: only the same account on the same
// machine can open what it protects.
class UserDataProtection final : public DataProtection
{
public:
    std::string protect(const std::string& secret) const override
    {
        // The structure wants a non-const pointer, but the call only reads its input.
        DATA_BLOB in{static_cast<DWORD>(secret.size()),
                     reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
        DATA_BLOB out{};
        if (!CryptProtectData(&in, L"Tessavox", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
            throw std::runtime_error("The password could not be protected.");
        DWORD size = 0;
        // With no buffer, the call reports the size including the terminating NUL. The second call
        // sets size to the characters written without it, so the resize below drops the NUL.
        CryptBinaryToStringA(out.pbData, out.cbData, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, nullptr,
                             &size);
        std::string encoded(size, '\0');
        CryptBinaryToStringA(out.pbData, out.cbData, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF,
                             encoded.data(), &size);
        LocalFree(out.pbData);
        encoded.resize(size);
        return encoded;
    }

    std::optional<std::string> unprotect(const std::string& stored) const override
    {
        DWORD size = 0;
        // This first pass checks the Base64 and measures the decoded bytes; the second fills the
        // buffer.
        if (stored.empty() || !CryptStringToBinaryA(stored.c_str(), static_cast<DWORD>(stored.size()),
                                                    CRYPT_STRING_BASE64, nullptr, &size, nullptr, nullptr))
            return std::nullopt;
        std::vector<BYTE> bytes(size);
        if (!CryptStringToBinaryA(stored.c_str(), static_cast<DWORD>(stored.size()), CRYPT_STRING_BASE64,
                                  bytes.data(), &size, nullptr, nullptr))
            return std::nullopt;
        DATA_BLOB in{size, bytes.data()};
        DATA_BLOB out{};
        if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
            return std::nullopt;
        std::string secret(reinterpret_cast<char*>(out.pbData), out.cbData);
        // The system's buffer holds the plain secret, so it is wiped after the copy and before
        // LocalFree, which does not clear memory.
        SecureZeroMemory(out.pbData, out.cbData);
        LocalFree(out.pbData);
        return secret;
    }
};

} // namespace

std::unique_ptr<DataProtection> createUserDataProtection()
{
    return std::make_unique<UserDataProtection>();
}

} // namespace platform
