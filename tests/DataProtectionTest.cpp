#include "platform/DataProtection.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The user's protection as the program gets it: on Linux under a key file in
// dir, on Windows the system's per-user protection.
std::unique_ptr<platform::DataProtection> userProtection([[maybe_unused]] const TempDir& dir)
{
#ifdef _WIN32
    return platform::createUserDataProtection();
#else
    return platform::createKeyFileDataProtection(dir.file("private/password.key"));
#endif
}

} // namespace

TEST(DataProtectionTest, RoundTripsAndHidesTheSecret)
{
    TempDir dir;
    auto protection = userProtection(dir);

    EXPECT_FALSE(protection->unprotect("c2VjcmV0").has_value()); // no key yet, no protected value
    const std::string stored = protection->protect("s3cret pass");
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_NE(protection->protect("s3cret pass"), stored); // never the same twice
    EXPECT_EQ(protection->unprotect(stored), "s3cret pass");
    EXPECT_EQ(protection->unprotect(protection->protect("")), "");
    const std::string bytes("\0\xff\xe9\r\n", 5);
    EXPECT_EQ(protection->unprotect(protection->protect(bytes)), bytes);
}

TEST(DataProtectionTest, KeyFileIsPrivateAndOnlyItsKeyOpensAValue)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows protects with the system's per-user protection, not a key file";
#else
    TempDir dir;
    const std::string keyFile = dir.file("private/password.key");
    const std::string stored = platform::createKeyFileDataProtection(keyFile)->protect("s3cret pass");

    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir.file("private")).permissions(), fs::perms::owner_all);

    // Another instance on the same key file opens it; one with another key does not.
    EXPECT_EQ(platform::createKeyFileDataProtection(keyFile)->unprotect(stored), "s3cret pass");
    EXPECT_FALSE(platform::createKeyFileDataProtection(dir.file("other.key"))->unprotect(stored).has_value());
#endif
}

TEST(DataProtectionTest, TextThatIsNoProtectedValueDoesNotUnprotect)
{
    TempDir dir;
    auto protection = userProtection(dir);
    std::string stored = protection->protect("secret");
    // A change near the end, in the sealed bytes rather than in a header.
    stored[stored.size() - 5] = stored[stored.size() - 5] == 'A' ? 'B' : 'A';
    for (const std::string& text :
         {stored, std::string("plain password"), std::string("AAAA"), std::string()})
        EXPECT_FALSE(protection->unprotect(text).has_value()) << text;
}
