/*
 * Reads a roster row's column as a number held inside a range, and notes each value it had to
 * change. RosterNumber takes integers and reals directly and reads texts through LeadingNumber. It
 * then clamps the number, or falls back to the rounded middle of the range. Notes go,
 * comma-separated, into one string that the caller keeps for the whole row, built with Shown and
 * ShownNumber.
 */
#include "game/field/RosterValues.h"

#include <cstdlib>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace torq {

namespace {

// How the stored value reads in the log.
std::string Shown(const platform::Value& v) {
    if (v.IsNull()) return "NULL";
    if (v.Type() == platform::Value::Kind::Text) return "\"" + v.AsText() + "\"";
    std::ostringstream o;
    o << v.AsReal();
    return o.str();
}

std::string ShownNumber(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

} // namespace

// Scans optional spaces, a sign, digits and an optional fraction. "5'11" gives 5, "-.5" gives
// -0.5, "1e5" gives 1 because no exponent is scanned, and "." gives nullopt.
std::optional<double> LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    }
    if (!digits) return std::nullopt;
    // strtod, not stod: a number too large for a double reads as infinity (the top of the range
    // once clamped) instead of throwing.
    return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}

std::optional<double> RosterNumber(const platform::Recordset& row, const char* column, RosterRange range,
                                   std::string* notes) {
    const platform::Value* found = row.Find(column);
    if (!found) return std::nullopt;
    const platform::Value& v = *found;
    std::optional<double> number;
    if (v.Type() == platform::Value::Kind::Integer || v.Type() == platform::Value::Kind::Real)
        number = v.AsReal();
    else if (v.Type() == platform::Value::Kind::Text)
        number = LeadingNumber(v.AsText());
    // A null, any other kind or NaN takes the middle: 50 for RatingRange, 125 for KickRange, and
    // 499.5 rounded away from zero to 500 for FigureRange.
    double read = number && !std::isnan(*number) ? std::clamp(*number, range.Low, range.High)
                                                 : std::round((range.Low + range.High) / 2);
    // A text whose leading number is already in range gets no note, even when characters after it
    // were dropped.
    if (!number || read != *number) {
        if (!notes->empty()) *notes += ", ";
        *notes += std::string(column) + " " + Shown(v) + " read as " + ShownNumber(read);
    }
    return read;
}

} // namespace torq
