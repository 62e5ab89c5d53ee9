#pragma once
// A roster row's numbers read into the ranges the match can play with. A roster edited by
// hand, or damaged, may hold anything in a rating column: a number far out of range (which
// would wrap round in a 16-bit player attribute), a null, a word. Each is read into its range
// and what was changed is noted, so that the row can be logged once.
#include "platform/Database.h"

#include <optional>
#include <string>

namespace torq {

struct RosterRange {
    double Low, High;
};

// The rating columns run from 0 to 100, kicks further (a long kick's rating is near 200).
inline constexpr RosterRange RatingRange{0, 100};
inline constexpr RosterRange KickRange{0, 250};
// Number, height and weight are shown, never played with; they are kept to what fits.
inline constexpr RosterRange FigureRange{0, 999};

// The column's number held to the range, or nullopt when the row has no such column. A null
// or a text without a number reads as the middle of the range. Anything changed is added to
// *notes ("Strength 131072 read as 100").
std::optional<double> RosterNumber(const platform::Recordset& row, const char* column, RosterRange range,
                                   std::string* notes);

// The leading number of a text, as a numeric reading of "6.2" or "5'11" gives it; nullopt
// when the text does not start with one.
std::optional<double> LeadingNumber(const std::string& text);

} // namespace torq
