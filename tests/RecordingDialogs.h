#pragma once

#include "voice/ControlFileDialogs.h"

#include <string>
#include <vector>

// Records every error box and question; answers every question with answer.
class RecordingDialogs : public ControlFileDialogs
{
public:
    void showError(const std::string& text) override { errors.push_back(text); }
    bool confirm(const std::string& text) override
    {
        questions.push_back(text);
        return answer;
    }

    std::vector<std::string> errors;
    std::vector<std::string> questions;
    bool answer = false;
};
