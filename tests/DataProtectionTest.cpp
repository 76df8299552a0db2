#include "platform/DataProtection.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(DataProtectionTest, RoundTripsUnderAPrivateKeyAndHidesTheSecret)
{
    TempDir dir;
    const std::string keyFile = dir.file("private/password.key");
    auto protection = platform::createKeyFileDataProtection(keyFile);

    EXPECT_FALSE(protection->unprotect("c2VjcmV0").has_value()); // no key yet
    const std::string stored = protection->protect("s3cret pass");
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_NE(protection->protect("s3cret pass"), stored); // fresh nonce each time
    EXPECT_EQ(protection->unprotect(stored), "s3cret pass");
    EXPECT_EQ(protection->unprotect(protection->protect("")), "");

    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir.file("private")).permissions(), fs::perms::owner_all);

    // Another instance on the same key file opens it; one with another key does not.
    EXPECT_EQ(platform::createKeyFileDataProtection(keyFile)->unprotect(stored), "s3cret pass");
    EXPECT_FALSE(platform::createKeyFileDataProtection(dir.file("other.key"))->unprotect(stored).has_value());
}

TEST(DataProtectionTest, TextThatIsNoProtectedValueDoesNotUnprotect)
{
    TempDir dir;
    auto protection = platform::createKeyFileDataProtection(dir.file("password.key"));
    std::string stored = protection->protect("secret");
    stored[stored.size() / 2] = stored[stored.size() / 2] == 'A' ? 'B' : 'A';
    for (const std::string& text :
         {stored, std::string("plain password"), std::string("AAAA"), std::string()})
        EXPECT_FALSE(protection->unprotect(text).has_value()) << text;
}
