#pragma once

#include <QValidator>

// Keeps a one-line box to one line: line breaks typed or pasted into it are
// dropped, so its text can never carry a new line into an INI file.
class SingleLineValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        for (qsizetype i = input.size(); i-- > 0;) {
            if (input[i] == QLatin1Char('\r') || input[i] == QLatin1Char('\n')) {
                input.remove(i, 1);
                if (i < position)
                    --position;
            }
        }
        return Acceptable;
    }
};
