#include "config/HiddenPasswords.h"

#include <gtest/gtest.h>

TEST(HiddenPasswordsTest, EveryAdminLoginArgumentIsLeftOut)
{
    const struct
    {
        const char* line;
        const char* shown;
    } cases[] = {
        {"F5=adminlogin s3cret", "F5=adminlogin"},
        {"F5=AdminLogin  s3cret  ", "F5=AdminLogin"},
        {"F9=adminlogin s3cret | say hi", "F9=adminlogin | say hi"},
        {"F10=say hi | adminlogin t0psecret", "F10=say hi | adminlogin"},
        {"F10=say hi|adminlogin a|adminlogin b", "F10=say hi|adminlogin|adminlogin"},
        {"F11=adminlogin speechless", "F11=adminlogin"},
        {"Aliases[3]=(Command=\"adminlogin pw\",Alias=login)",
         "Aliases[3]=(Command=\"adminlogin\",Alias=login)"},
        {"F1=adminlogin", "F1=adminlogin"},
        // Not the command word: other words that hold it, and lines without it.
        {"F2=say myadminlogin secret", "F2=say myadminlogin secret"},
        {"F3=say adminlogins are fun", "F3=say adminlogins are fun"},
        {"F4=Jump", "F4=Jump"},
        // Only a command takes a password: the word inside a message is text.
        {"F7=Say type adminlogin then your pw", "F7=Say type adminlogin then your pw"},
        {"F7=TeamSay adminlogin | adminlogin pw", "F7=TeamSay adminlogin | adminlogin"},
        {"Say adminlogin now", "Say adminlogin now"},
        // A value alone, as the questions and the keyboard picture show it.
        {"adminlogin s3cret", "adminlogin"},
        {"  AdminLogin s3cret", "  AdminLogin"},
        {"F6 = adminlogin s3cret", "F6 = adminlogin"},
        {"Aliases[4]=(Command = \"say hi|adminlogin pw\",Alias=x)",
         "Aliases[4]=(Command = \"say hi|adminlogin\",Alias=x)"},
        {"Aliases[5]=(Command=\"say adminlogin pw\",Alias=x)",
         "Aliases[5]=(Command=\"say adminlogin pw\",Alias=x)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HideAdminLoginPasswords(c.line), c.shown) << c.line;
}
