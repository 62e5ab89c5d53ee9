/*
 * Reads the JSON a match report needs: an object at the top, holding objects, arrays of objects,
 * strings, integers, true, false and null. JsonReader walks the text with one cursor, descending
 * recursively through objects and arrays. It files each value into the JsonObject map for its
 * kind, keyed by name, and fails on anything else. Parse runs the reader over the whole text, and
 * the accessors look values up again, giving nothing when a key is absent or holds another kind.
 */
#include "game/league/MatchJson.h"

#include <cctype>
#include <limits>

namespace torq::league {

class JsonReader {
public:
    explicit JsonReader(const std::string& text) : s_(text) {}

    // Nesting beyond 16 levels is refused. A repeated key overwrites the earlier text, number or
    // object, but a repeated array key appends its items to the same list.
    bool ReadObject(JsonObject* object, int depth) {
        if (depth > 16 || !Take('{')) return false;
        if (Take('}')) return true;
        do {
            std::string key;
            if (!ReadString(&key) || !Take(':')) return false;
            if (!ReadValue(object, key, depth)) return false;
        } while (Take(','));
        return Take('}');
    }
    // Only blanks may follow the top-level object; any other trailing text makes Parse fail.
    bool AtEnd() {
        SkipBlanks();
        return at_ == s_.size();
    }

private:
    bool ReadValue(JsonObject* object, const std::string& key, int depth) {
        SkipBlanks();
        if (at_ >= s_.size()) return false;
        const char c = s_[at_];
        if (c == '{') {
            auto child = std::make_shared<JsonObject>();
            if (!ReadObject(child.get(), depth + 1)) return false;
            object->objects_[key] = child;
            return true;
        }
        // Array items must be objects; an array of numbers or strings fails the whole parse.
        if (c == '[') return ReadArray(&object->arrays_[key], depth);
        if (c == '"') {
            std::string text;
            if (!ReadString(&text)) return false;
            object->texts_[key] = text;
            return true;
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
            return ReadNumber(&object->numbers_[key]);
        // true is stored as the number 1 and false as 0. null stores nothing, so Number and Text
        // return nothing for that key.
        for (const char* word : {"true", "false", "null"}) {
            const std::string w = word;
            if (s_.compare(at_, w.size(), w) == 0) {
                at_ += w.size();
                if (w != "null") object->numbers_[key] = w == "true" ? 1 : 0;
                return true;
            }
        }
        return false;
    }
    bool ReadArray(std::vector<std::shared_ptr<JsonObject>>* items, int depth) {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        do {
            auto item = std::make_shared<JsonObject>();
            if (!ReadObject(item.get(), depth + 1)) return false;
            items->push_back(std::move(item));
        } while (Take(','));
        return Take(']');
    }
    // Leading zeros are accepted. The guard stops before v * 10 + 9 could pass the int64_t
    // maximum, so a longer run of digits fails rather than wrapping.
    bool ReadNumber(int64_t* value) {
        bool negative = s_[at_] == '-';
        if (negative) ++at_;
        if (at_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[at_]))) return false;
        int64_t v = 0;
        while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
            if (v > (std::numeric_limits<int64_t>::max() - 9) / 10) return false;
            v = v * 10 + (s_[at_++] - '0');
        }
        // Fractions and exponents have no place in a match report.
        if (at_ < s_.size() && (s_[at_] == '.' || s_[at_] == 'e' || s_[at_] == 'E')) return false;
        *value = negative ? -v : v;
        return true;
    }
    // Appends to out without clearing it first.
    bool ReadString(std::string* out) {
        if (!Take('"')) return false;
        while (at_ < s_.size()) {
            char c = s_[at_++];
            if (c == '"') return true;
            if (c != '\\') {
                *out += c;
                continue;
            }
            if (at_ >= s_.size()) return false;
            c = s_[at_++];
            switch (c) {
            case '"':
            case '\\':
            case '/':
                *out += c;
                break;
            case 'n':
                *out += '\n';
                break;
            case 't':
                *out += '\t';
                break;
            case 'r':
                *out += '\r';
                break;
            case 'b':
                *out += '\b';
                break;
            case 'f':
                *out += '\f';
                break;
            case 'u': {
                if (at_ + 4 > s_.size()) return false;
                const unsigned long code = std::stoul(s_.substr(at_, 4), nullptr, 16);
                at_ += 4;
                AppendUtf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }
    // Writes one to three UTF-8 bytes: 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
    static void AppendUtf8(std::string* out, unsigned long code) {
        if (code < 0x80) {
            *out += static_cast<char>(code);
        } else if (code < 0x800) {
            *out += static_cast<char>(0xC0 | (code >> 6));
            *out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out += static_cast<char>(0xE0 | (code >> 12));
            *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    void SkipBlanks() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    bool Take(char c) {
        SkipBlanks();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // s_ only refers to the text, so the text must outlive the reader; Parse keeps both within one
    // call.
    const std::string& s_;
    size_t at_ = 0;
};

// Any failure, whether from bad syntax, trailing text or a bad escape, gives nullopt rather than a
// partial object.
std::optional<JsonObject> JsonObject::Parse(const std::string& text) {
    JsonObject object;
    JsonReader reader(text);
    try {
        if (!reader.ReadObject(&object, 0) || !reader.AtEnd()) return std::nullopt;
    } catch (const std::exception&) { // a \u escape without hex digits
        return std::nullopt;
    }
    return object;
}

std::optional<int64_t> JsonObject::Number(const std::string& key) const {
    auto it = numbers_.find(key);
    if (it == numbers_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> JsonObject::Text(const std::string& key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

// The pointer refers into this object and is valid only as long as this JsonObject lives.
const JsonObject* JsonObject::Object(const std::string& key) const {
    auto it = objects_.find(key);
    return it == objects_.end() ? nullptr : it->second.get();
}

// Returns an empty list for a missing key. The pointers stay valid only as long as this object.
std::vector<const JsonObject*> JsonObject::Array(const std::string& key) const {
    std::vector<const JsonObject*> items;
    auto it = arrays_.find(key);
    if (it != arrays_.end())
        for (const auto& item : it->second) items.push_back(item.get());
    return items;
}

} // namespace torq::league
