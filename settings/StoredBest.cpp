/*
 * Reads a stored best score from text: it collects the leading number with whitespace dropped,
 * converts it with std::from_chars, then clamps it to the 32-bit range and rounds it with
 * Units::roundHalfEven.
 */
#include "settings/StoredBest.h"

#include "platform/Units.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

qint32 storedBest(const QString &text)
{
    // Gather the leading number with the blanks taken out, as a hand-edited file may hold
    // " 1 2 " for 12.
    QString number;
    // These flags allow one decimal point, one exponent, no point after the exponent, and an
    // exponent only after a digit. The first character that breaks these rules ends the scan, so
    // "1.2.3" gives "1.2".
    bool digits = false;
    bool point = false;
    bool exponent = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n'))
            continue;
        const QChar last = number.isEmpty() ? QChar() : number.back();
        // Only ASCII digits are taken, because QChar::isDigit also accepts digits of other scripts
        // that from_chars cannot parse.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            number += c;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) &&
                   (number.isEmpty() || last == QLatin1Char('e'))) {
            number += c;
        } else if (c == QLatin1Char('.') && !point && !exponent) {
            point = true;
            number += c;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && digits && !exponent) {
            exponent = true;
            number += QLatin1Char('e');
        } else {
            break;
        }
    }
    // An exponent without digits after it is not part of the number.
    while (!number.isEmpty() && !number.back().isDigit() && number.back() != QLatin1Char('.'))
        number.chop(1);
    if (!digits)
        return 0;
    const std::string latin = number.toStdString();
    const char *begin = latin.data();
    const bool negative = *begin == '-';
    // The sign is taken off here and applied afterwards, because std::from_chars does not accept a
    // leading '+'.
    if (*begin == '+' || *begin == '-')
        ++begin;
    double value = 0;
    const auto [end, error] = std::from_chars(begin, latin.data() + latin.size(), value);
    Q_UNUSED(end);
    // Out of range means overflow or underflow. For example, "1e400" becomes the largest double
    // and then clamps to 2147483647, while "1e-400" becomes 0.
    if (error == std::errc::result_out_of_range)
        value = latin.find("e-") != std::string::npos ? 0.0 : std::numeric_limits<double>::max();
    else if (error != std::errc())
        return 0;
    if (negative)
        value = -value;
    value = std::clamp(value, double(std::numeric_limits<qint32>::min()),
                       double(std::numeric_limits<qint32>::max()));
    return qint32(Units::roundHalfEven(value));
}
