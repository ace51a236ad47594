#pragma once

#include "game/files/GameOptions.h"
#include "platform/CellGrid.h"

#include <array>

namespace tvo {

// Columns 3 to 14 of the standings are shown while their Options boxes
// (CurrStandOptionCount of them) are checked.
inline constexpr int CurrStandColCount = 16;
inline constexpr int StartGridColCount = 5;
// The starting grid's spacer column 0 and its number columns 1 and 3, in pixels.
inline constexpr int StartGridSpacerWidth = 10;
inline constexpr int StartGridNumberWidth = 18;

// The Options boxes the standings read: 0 unchecked, 1 checked, 2 grey (counts as unchecked).
struct CurrStandOptions {
    std::array<int, CurrStandOptionCount> CurrStandOptionChk = allChecked();
    bool UseMetricChk = false;

    static std::array<int, CurrStandOptionCount> allChecked()
    {
        std::array<int, CurrStandOptionCount> boxes{};
        boxes.fill(1);
        return boxes;
    }
};

// Colours of the info grids: figures in white on black, so that the best and worst
// colours of the standings read; position numbers black on yellow.
namespace InfoGridColor {
inline constexpr BgrColor Cell = 0x000000;
inline constexpr BgrColor Text = 0xFFFFFF;
inline constexpr BgrColor Separator = 0x404040;
inline constexpr BgrColor Header = 0xC0C0C0;
inline constexpr BgrColor HeaderText = 0x000000;
inline constexpr BgrColor Number = 0x00FFFF;
inline constexpr BgrColor NumberText = 0x000001;
} // namespace InfoGridColor

// The starting grid for this many cars: a spacer row, then grid place r in row r with its
// number in column 1 (odd places) or 3 (even places); the names go into columns 2 and 4.
void formatStartGridGrid(CellGrid& grid, int cars, int scrollBarWidth);

// The standings for this many cars: the header row, then per running position a 2-pixel
// separator and a numbered car row. The widths of columns 3 to 14 are kept as column data.
void formatCurrStandGrid(CellGrid& grid, int cars, bool metric);

// "Speed" over "(Mph)", or over "(Km/H)" for metric distances.
void setSpeedHeader(CellGrid& grid, bool metric);

// Columns 3 to 14 at their own widths while their boxes are checked, else hidden; the last
// column fills what is left of the grid's width.
void RefreshCurrStandGrid(CellGrid& grid, const std::array<int, CurrStandOptionCount>& boxes);

} // namespace tvo
