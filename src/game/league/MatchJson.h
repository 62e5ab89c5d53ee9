#pragma once
// Reads the JSON object torqsim prints for a match: objects, arrays of objects, strings, whole
// numbers, true, false and null. Enough for reading a match report; anything else is refused.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace torq::league {

class JsonObject {
public:
    // Parses text holding one object; std::nullopt when it is not well formed.
    static std::optional<JsonObject> Parse(const std::string& text);

    std::optional<int64_t> Number(const std::string& key) const;
    std::optional<std::string> Text(const std::string& key) const;
    const JsonObject* Object(const std::string& key) const;
    // The objects of an array (none when the key holds no array).
    std::vector<const JsonObject*> Array(const std::string& key) const;

private:
    friend class JsonReader;
    std::map<std::string, int64_t> numbers_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::shared_ptr<JsonObject>> objects_;
    std::map<std::string, std::vector<std::shared_ptr<JsonObject>>> arrays_;
};

} // namespace torq::league
