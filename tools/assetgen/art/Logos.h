#pragma once
// Team logos ("Logos/<n>A.bmp") and helmets ("Logos/<n>B.bmp"): 145 x 110 on magenta.
#include "art/Image.h"
#include "art/Teams.h"

namespace assetgen {

constexpr int kLogoWidth = 145, kLogoHeight = 110;
IndexedImage DrawTeamLogo(const TeamColours& team);
IndexedImage DrawTeamHelmet(const TeamColours& team);

} // namespace assetgen
