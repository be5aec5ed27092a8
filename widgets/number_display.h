// Numbers as the window shows them: the model's text forms with the user's decimal
// separator, as QStrings.
#pragma once

#include "fixed_point.h"

#include <QString>
#include <cstdint>
#include <string>

class NumberDisplay {
public:
    explicit NumberDisplay(const QString& decimalSeparator);

    QString text(float value) const;
    QString text(std::int16_t value) const;
    QString text(trainer::FixedPoint value) const;

    // The user's decimal separator, from the system locale.
    static QString localeSeparator();

private:
    std::string separator_;
};

// Reads the number at the start of a box's text, as the instrument reads it.
double readNumber(const QString& text);
