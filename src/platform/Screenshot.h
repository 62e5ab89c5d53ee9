#pragma once
// F12: the view as the player sees it, 640 x 480 whatever the window's size, saved as a PNG
// in his pictures folder under the date and time, with a short sound. Both back ends call
// SaveScreenshot() on F12, so it works on every screen.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Where pictures go: XDG_PICTURES_DIR from the environment, else the one xdg-user-dirs keeps
// in user-dirs.dirs, else the per-user data folder.
std::string PicturesFolder();

// A file name for a picture taken at that local time: "Torq Zerizodu 2026-12-13 14-05-09.png",
// or with -2, -3 ... before ".png" when that name is taken in the folder already.
std::string ScreenshotPath(const std::string& folder, const std::tm& when);

// Saves the last frame shown; returns its path, or "" when there is no frame yet or it cannot
// be written (said on stderr).
std::string SaveScreenshot();

// Gives the wave image played when a picture is saved (the game hands one of its interface
// sounds); asked for at each picture, so nothing is read before the first one.
void SetScreenshotSound(std::function<std::vector<uint8_t>()> waveImage);

} // namespace platform
