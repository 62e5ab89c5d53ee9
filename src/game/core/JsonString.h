#pragma once
// Text written as a JSON string: between quotes, with quotes, backslashes and control
// characters escaped (the reports of torqsim and the league).
#include <string>

namespace torq {

std::string JsonString(const std::string& s);

} // namespace torq
