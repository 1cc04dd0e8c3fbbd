#pragma once

#include <QColor>

// The colours of the relationship, consultation and lookup grids.
namespace GridColors {

inline const QColor kOddRow{239, 239, 230};   // first, third, ... row
inline const QColor kEvenRow{247, 247, 239};
inline const QColor kSelected{247, 222, 156};
inline const QColor kMissingCode{0xFF, 0x80, 0x80}; // a court code missing or unknown
inline const QColor kHeading{0x00, 0x80, 0x80};     // grouping items and title accounts
inline const QColor kSelectedSource{0xFF, 0xB6, 0x6C};      // selected cell of the funding sources
inline const QColor kSelectedMissingCode{0xFF, 0x00, 0x00}; // selected cell of a missing or unknown code

// Models answer true for this role on grouping items and title accounts,
// which keep their colour when selected.
inline constexpr int kHeadingRole = Qt::UserRole + 64;
// The colour of a selected cell where it is not the grid's (a QColor).
inline constexpr int kSelectedBackgroundRole = Qt::UserRole + 65;

inline QColor row(int row)
{
    return row % 2 == 0 ? kOddRow : kEvenRow;
}

} // namespace GridColors
