#pragma once

#include <stdexcept>
#include <string>

// Every failure that reaches the player is an Error carrying the exact text
// to show; the user-interface guard catches it and puts it in an error box.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};
