// The per-user settings store: one INI file per application in the user folder. Sections and
// keys are matched without regard to letter case; values are kept on one line (a backslash
// escapes line breaks and itself). A save writes a new file and renames it over the old one,
// so a crash never leaves half a settings file.
#include "platform/Settings.h"

#include "platform/Files.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <strings.h>
#include <vector>

namespace platform {

namespace {

struct Entry {
    std::string Key, Value;
};
struct Section {
    std::string Name;
    std::vector<Entry> Entries;
};

// The file for an application; characters that could leave the folder are replaced.
std::string SettingsPath(const std::string& app) {
    std::string name = app.empty() ? "Settings" : app;
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) c = '_';
    if (name.front() == '.') name.front() = '_';
    return UserFolder() + "/" + name + ".ini";
}

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char n = s[++i];
        out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<Section> Load(const std::string& path) {
    std::vector<Section> sections;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            sections.push_back({t.substr(1, t.size() - 2), {}});
            continue;
        }
        size_t eq = t.find('=');
        if (eq == std::string::npos || sections.empty()) continue;
        // The value is everything after the '=' as written (spaces included).
        std::string value = line.substr(line.find('=') + 1);
        if (!value.empty() && value.back() == '\r') value.pop_back();
        sections.back().Entries.push_back({Trim(t.substr(0, eq)), Unescape(value)});
    }
    return sections;
}

bool Store(const std::string& path, const std::vector<Section>& sections) {
    std::ostringstream out;
    for (const Section& s : sections) {
        out << '[' << s.Name << "]\n";
        for (const Entry& e : s.Entries) out << e.Key << '=' << Escape(e.Value) << '\n';
        out << '\n';
    }
    std::string text = out.str();
    std::string temp = path + ".new";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool Same(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Section and key names are kept to one line and may not hold the characters that frame them.
std::string CleanName(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '=' || c == '[' || c == ']') c = '_';
    return Trim(s);
}

} // namespace

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
    std::string sec = CleanName(section), k = CleanName(key);
    for (const Section& s : Load(SettingsPath(app))) {
        if (!Same(s.Name, sec)) continue;
        for (const Entry& e : s.Entries)
            if (Same(e.Key, k)) return e.Value;
    }
    return defaultValue;
}

void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value) {
    std::string path = SettingsPath(app);
    std::string sec = CleanName(section), k = CleanName(key);
    std::vector<Section> sections = Load(path);
    Section* target = nullptr;
    for (Section& s : sections)
        if (Same(s.Name, sec)) target = &s;
    if (!target) {
        sections.push_back({sec, {}});
        target = &sections.back();
    }
    bool found = false;
    for (Entry& e : target->Entries) {
        if (Same(e.Key, k)) {
            e.Value = value;
            found = true;
        }
    }
    if (!found) target->Entries.push_back({k, value});
    Store(path, sections);
}

} // namespace platform
