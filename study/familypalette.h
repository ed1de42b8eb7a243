// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace sorvex {

// The map's colours, 0xRRGGBB. The families come from the Okabe–Ito
// palette, picked so that they stay apart for the common kinds of colour
// blindness and differ in lightness as well as hue: vermillion for the
// wins the player studies for, sky blue for the plain results (the most
// cells, the lightest ground), yellow for the reach-me patterns the reels
// cannot stop on, blue for the rest.
constexpr std::uint32_t familyColour(char letter)
{
    switch (letter) {
    case 'W':
        return 0xD55E00;
    case 'P':
        return 0x56B4E9;
    case 'U':
        return 0xF0E442;
    case 'N':
        return 0x0072B2;
    }
    return 0x999999;
}

// The inside of a cell not yet seen, which leaves a frame of its family's
// colour: the map fills in as the player studies.
inline constexpr std::uint32_t hollowColour = 0xFFFFFF;

// The often-wrong mark, which must stand out on every family's colour and
// on white.
inline constexpr std::uint32_t markColour = 0x000000;

} // namespace sorvex
