// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programiconart.h"

#include "artcolours.h"

#include <QImage>

#include <array>
#include <string_view>

namespace sorvex {

namespace {

// Drawn pixel by pixel: at 32 x 32 a hand-placed outline reads far better
// than scaled-down shapes. One letter per pixel, see iconPalette.
constexpr std::array<std::string_view, 32> iconPixels = {
        "................................", "................................", "................................",
        "........KKKKKK..................", "........KBGGGK..................", "........KKKKGK..................",
        "...........KGK..................", "...........KGK..................", ".......KKKKKKKKKK...............",
        "......KLLYYYYYYYOK.......KKKK...", "......KLYYYYYYYYOK.......KLLK...", "......KLYYYYYYYYOK.......KLLK...",
        "......KLYYYYYYYYOK......KLLOK...", "....KKKKKKKKKKKKKKKKKKKKKLLOK...", "..KKLLLLLLLLLLLLLLLLLLLLLLLLKK..",
        ".KLLYYYYYYYYYYYYYYYYYYYYYYYYYOK.", ".KLYYYKKYYKKKKYKKKKYKKKKYYYYYOKD", "KLYYYKBBKYKBBKYKBBKYKBBKYYYYYOKG",
        "KLYYYKBBKYKBWKYKBWKYKBWKYYYYYOKG", "KLYYYYKKYYKKKKYKKKKYKKKKYYYYYOKG", "KMMMMMMMMMMMMMMMMMMMMMMMMMMMMMKG",
        "KMMMMMMMMMMMMMMMMMMMMMMMMMMMMMKG", ".KOYYYYYYYYYYYYYYYYYYYYYYYYYYOKG", ".KOOYYYYYYYYYYYYYYYYYYYYYYYYOOKD",
        "..KKOOOOOOOOOOOOOOOOOOOOOOOOKK..", "....KKKKKKKKKKKKKKKKKKKKKLLOK...", "........................KLLOK...",
        ".........................KLLK...", ".........................KLLK...", ".........................KKKK...",
        "................................", "................................",
};

// Ties one letter of the pixel grid to its colour. An entry's position in iconPalette becomes its
// index in the image's colour table.
struct PaletteEntry
{
    char letter;
    QRgb colour;
};

// Entry 0 is fully transparent, so '.' pixels come out clear, and so do letters not listed here.
// The sixteen entries make a sixteen-colour table.
constexpr std::array<PaletteEntry, 16> iconPalette = {{
        {'.', 0x00000000u},
        {'K', artcolour::opaque(artcolour::black)},
        {'Y', artcolour::opaque(artcolour::boatYellow)},
        {'L', artcolour::opaque(artcolour::paleYellow)},
        {'O', artcolour::opaque(artcolour::stemDarkOlive)},
        {'M', artcolour::opaque(artcolour::stripeMagenta)},
        {'B', artcolour::opaque(artcolour::portholeBlue)},
        {'G', artcolour::opaque(artcolour::lightGrey)},
        {'D', artcolour::opaque(artcolour::grey)},
        {'W', artcolour::opaque(artcolour::white)},
        {'N', artcolour::opaque(artcolour::navy)},
        {'C', artcolour::opaque(artcolour::plumCyan)},
        {'R', artcolour::opaque(0x800000u)},
        {'g', artcolour::opaque(artcolour::leafGreen)},
        {'b', artcolour::opaque(artcolour::sevenBlue)},
        {'t', artcolour::opaque(0x008080u)},
}};

// Checked at compile time: every row must be as long as the grid has rows. That keeps the icon
// square, so programIconImage can read iconPixels[y][x] for any x below the row count without
// running past a row.
constexpr bool gridIsSquare()
{
    for (std::string_view row : iconPixels) {
        if (row.size() != iconPixels.size())
            return false;
    }
    return true;
}
static_assert(gridIsSquare(), "every icon row must hold 32 pixels");

// Searches the sixteen entries in turn. A letter missing from the palette falls back to index 0,
// the transparent entry, instead of failing. For example, 'K' gives 1 and '?' gives 0.
int paletteIndex(char letter)
{
    for (std::size_t i = 0; i < iconPalette.size(); ++i) {
        if (iconPalette[i].letter == letter)
            return static_cast<int>(i);
    }
    return 0;
}

} // namespace

QImage programIconImage()
{
    // The side length comes from the row count, 32. The static_assert also ties this to every
    // row's length.
    constexpr int size = static_cast<int>(iconPixels.size());
    QImage image(size, size, QImage::Format_Indexed8);
    // The table is built in iconPalette's order so that the indices paletteIndex returns point at
    // the right colours. It is set before any setPixel writes an index.
    QList<QRgb> table;
    for (const PaletteEntry &entry : iconPalette)
        table.append(entry.colour);
    image.setColorTable(table);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, static_cast<uint>(paletteIndex(iconPixels[y][x])));
    }
    return image;
}

} // namespace sorvex
