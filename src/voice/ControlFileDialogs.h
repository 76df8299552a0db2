#pragma once

#include <string>

// What reading and writing the control files needs from the user. The main
// window answers with modal message boxes; tests record the texts and script
// the answers. Both calls return only once the user has answered, so the
// caller goes on afterwards exactly as it would after a message box.
class ControlFileDialogs
{
public:
    virtual ~ControlFileDialogs() = default;

    // An error box with a single OK button.
    virtual void showError(const std::string& text) = 0;

    // A confirmation box with the buttons Yes and No; true on Yes.
    virtual bool confirm(const std::string& text) = 0;
};
