#pragma once

#include <QPushButton>

// A binder panel's key button. Its text is the bound key and nothing else,
// as every flow reads it; while no key is bound it shows a placeholder in
// the disabled text colour, so an unbound button does not read as a blank
// box and the placeholder is never taken for a key.
class KeyButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit KeyButton(QWidget* parent = nullptr);

    static QString placeholderText();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The size the button would need with the placeholder as its text.
    QSize placeholderSize() const;
};
