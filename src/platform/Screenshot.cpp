/*
 * SaveScreenshot takes the last frame shown, finds a folder through PicturesFolder, picks an
 * unused file name there through ScreenshotPath, writes the PNG and then plays the sound.
 * PicturesFolder tries the XDG_PICTURES_DIR environment variable, then user-dirs.dirs, then
 * UserFolder(). The sound comes from a callback stored in a function-local static by
 * SetScreenshotSound and called again at every saved picture.
 */
#include "platform/Screenshot.h"

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Surface.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

std::function<std::vector<uint8_t>()>& SoundSource() {
    static std::function<std::vector<uint8_t>()> source;
    return source;
}

void PlaySound() {
    if (!SoundSource()) return;
    static std::vector<uint8_t> sound; // kept while it plays
    // The callback runs at every save, so each sound replaces the previous buffer; an empty result
    // plays nothing.
    sound = SoundSource()();
    if (!sound.empty()) PlayWaveImage(sound, false);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs: a quoted path, absolute or starting with
// "$HOME/". "" when the file or the line is missing or the value is neither.
std::string PicturesFromUserDirs() {
    std::string config = Environment("XDG_CONFIG_HOME");
    const std::string home = Environment("HOME");
    // XDG_CONFIG_HOME wins when set; otherwise $HOME/.config is used, and with neither set no file
    // is read.
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return "";
    std::ifstream in(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        // Only a line that begins with the key exactly matches, so an indented line is skipped;
        // the first matching line decides, even when its value is rejected.
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return "";
        value = value.substr(1, value.size() - 2);
        if (value.compare(0, 6, "$HOME/") == 0 || value == "$HOME") {
            if (home.empty()) return "";
            // substr(5) keeps the slash: with HOME=/home/a, "$HOME/Pictures" becomes
            // "/home/a/Pictures", and a bare "$HOME" becomes "/home/a".
            value = home + value.substr(5);
        }
        // A relative result is refused, so the caller falls back.
        return !value.empty() && value.front() == '/' ? value : "";
    }
    return "";
}

std::string NameAt(const std::tm& when, int copy) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &when);
    std::string name = std::string("Torq Zerizodu ") + stamp;
    if (copy > 1) name += "-" + std::to_string(copy);
    return name + ".png";
}

} // namespace

std::string PicturesFolder() {
    std::string folder = Environment("XDG_PICTURES_DIR");
    // An environment value is used only when it is an absolute path.
    if (folder.empty() || folder.front() != '/') folder = PicturesFromUserDirs();
    if (folder.empty()) return UserFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A pictures folder that cannot be made (a stale entry, no rights) is no reason to lose
    // the picture.
    if (!std::filesystem::is_directory(folder, error)) return UserFolder();
    return folder;
}

std::string ScreenshotPath(const std::string& folder, const std::tm& when) {
    // The first copy has no suffix and later copies add -2, -3 and so on. A failing existence
    // check counts as a free name, and the loop has no upper bound.
    for (int copy = 1;; ++copy) {
        const std::string path = folder + "/" + NameAt(when, copy);
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return path;
    }
}

std::string SaveScreenshot() {
    const Surface* frame = LastFrame();
    if (!frame) return "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string path = ScreenshotPath(PicturesFolder(), local);
    if (!frame->SavePng(path)) {
        std::fprintf(stderr, "The picture cannot be saved as \"%s\".\n", path.c_str());
        return "";
    }
    // The sound plays only after the file was written.
    PlaySound();
    return path;
}

void SetScreenshotSound(std::function<std::vector<uint8_t>()> waveImage) {
    SoundSource() = std::move(waveImage);
}

} // namespace platform
