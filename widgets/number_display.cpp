// The model's text forms in the user's decimal separator, as QStrings.
#include "number_display.h"

#include "number_text.h"

#include <QLocale>

// An empty separator falls back to a point, so separator_ is never empty; any other is kept whole,
// as UTF-8.
NumberDisplay::NumberDisplay(const QString& decimalSeparator)
    : separator_(decimalSeparator.isEmpty() ? std::string(".") : decimalSeparator.toStdString()) {}

QString NumberDisplay::text(float value) const {
    return QString::fromStdString(trainer::TextOf(value, separator_));
}

// A whole number has no fraction, so separator_ plays no part here.
QString NumberDisplay::text(std::int16_t value) const {
    return QString::fromStdString(trainer::TextOf(value));
}

QString NumberDisplay::text(trainer::FixedPoint value) const {
    return QString::fromStdString(trainer::TextOf(value, separator_));
}

QString NumberDisplay::localeSeparator() {
    // system() is not the default locale, so QLocale::setDefault does not change this result.
    return QLocale::system().decimalPoint();
}

double readNumber(const QString& text) {
    return trainer::ReadNumber(text.toStdString());
}
