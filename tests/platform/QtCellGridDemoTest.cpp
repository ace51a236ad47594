// Builds a game log and a standings grid the way the info panel lays them out and saves
// a picture of them (tvo-cellgrid-demo.png in the temporary folder) to look at.
#include "platform/QtCellGrid.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

#include <array>
#include <string>

namespace tvo {
namespace {

// Stand-ins for log pictures: a disc with a letter, 14 x 14.
QPixmap disc(QColor fill, const QString& letter)
{
    QPixmap pixmap(14, 14);
    // The corners outside the disc stay transparent, so the background of the cell shows through
    // them.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(Qt::black);
    // The half-pixel inset lets the one-pixel outline fit exactly: it reaches half a pixel beyond
    // the 13-wide ellipse on each side, from 0 to 14, and isn't cut off.
    p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    QFont font("DejaVu Sans");
    // A size in pixels keeps the letter inside the disc whatever the resolution of the screen.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return pixmap;
}

void fillLog(CellGrid& log, int width)
{
    // Column 0 shows the picture and column 1 the text. Columns 2 and 3 have no width: they carry
    // values along with the row without showing them.
    log.setCols(4);
    log.setColWidth(0, 20);
    // The text takes what the picture column and a vertical scroll bar leave over, so the bar
    // doesn't cover it. With a width of 298 and a bar of 16 that is 298 - 20 - 16 = 262.
    log.setColWidth(1, width - 20 - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    log.setColWidth(2, 0);
    log.setColWidth(3, 0);
    log.setBackColorBkg(ApplicationWorkspaceColor);
    struct Line { const char* text; int picture; bool bold; BgrColor color; };
    const std::array<Line, 10> lines{{
        {"Round 1", 43, true, 0},
        {"     Current Driver: Ada Vance", 14, false, 0},
        {"          Rolled a 14 in gear 5", 6, false, 0},
        {"          Lost a brake point", 19, false, 0x0000FF},
        {"     'Vance is flying today!'", 39, false, 0x008000},
        {"     Current Driver: Bo Lind", 14, false, 0},
        {"          Filtered line", 8, false, 0},
        {"          Moved 9 spaces", 15, false, 0},
        {"     'Lind says: not my day'", 29, false, 0xFF0000},
        {"     Waiting for Bo Lind to choose a gear", 11, false, 0},
    }};
    for (const Line& line : lines) {
        // Each line is a batch of its own, as when a log grows line by line, so the view has to
        // follow ten separate updates.
        log.beginUpdate();
        const int row = log.addRow();
        log.setPicture(row, 0, line.picture);
        log.setPictureAlignment(row, 0, CellAlignment::CenterCenter);
        log.setText(row, 1, line.text);
        log.setBold(row, 1, line.bold);
        if (line.bold)
            log.setFontSize(row, 1, 10.0f);
        log.setForeColor(row, 1, line.color);
        log.setText(row, 2, "0");
        log.setText(row, 3, std::to_string(line.picture));
        // A filtered line stays in the grid with its text and its row number and only gets no
        // height.
        if (std::string(line.text).find("Filtered") != std::string::npos)
            log.setRowHeight(row, 0);
        // This keeps the last seven rows in view. In a grid that starts without rows the first
        // call passes 1 - 7 = -6, so values below zero have to be accepted; after the tenth line
        // it is 3.
        log.setTopRow(log.rows() - 7);
        log.endUpdate();
    }
}

void fillStandings(CellGrid& grid)
{
    const char* names[] = {"ADA VANCE", "BO LIND", "CY MORO", "DEE ASH"};
    const int cars = 4;
    grid.beginUpdate();
    grid.setCols(6);
    // Row 0 is the header. Car i then takes two rows, a thin spacer at 2 * i + 1 and its own at 2
    // * i + 2, so the fourth car (i = 3) has rows 7 and 8. One row is left over at the end.
    grid.setRows(2 * cars + 2);
    grid.setFixedRows(1);
    grid.setBackColorBkg(ApplicationWorkspaceColor);
    grid.setGridBackColor(0);
    grid.clear();
    const std::array<int, 6> widths{10, 18, 140, 30, 50, 40};
    const std::array<const char*, 6> headers{"", "", "Driver", "Tire\nType", "Speed\n(Mph)", "Lap"};
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setColWidth(c, widths[static_cast<std::size_t>(c)]);
        grid.setText(0, c, headers[static_cast<std::size_t>(c)]);
        grid.setFontName(0, c, "Futura Bk BT");
        grid.setAlignment(0, c, CellAlignment::CenterBottom);
    }
    // The header needs this height for its titles of two lines, such as "Speed" above "(Mph)".
    grid.setRowHeight(0, 30);
    for (int i = 0; i < cars; ++i) {
        grid.setRowHeight(2 * i + 1, 2);
        const int row = 2 * i + 2;
        grid.setRowHeight(row, 17);
        grid.setText(row, 1, std::to_string(i + 1));
        grid.setBackColor(row, 1, 0x00FFFF);
        grid.setForeColor(row, 1, 0x000001);
        grid.setFont(row, 1, {"Futura XBlkCn BT", 10.0f, false});
        // The text of the leader, from the driver's name on, is light green, that of the others
        // white.
        for (int c = 2; c < grid.cols(); ++c)
            grid.setForeColor(row, c, i == 0 ? 0x80FF80 : 0xFFFFFF);
        grid.setText(row, 2, names[i]);
        grid.setText(row, 3, i % 2 ? "B" : "A");
        grid.setText(row, 4, std::to_string(120 - 7 * i));
        grid.setText(row, 5, "1");
    }
    grid.setColAlignment(1, CellAlignment::CenterCenter);
    for (int c : {3, 4})
        grid.setColAlignment(c, CellAlignment::CenterBottom);
    grid.endUpdate();
}

TEST(QtCellGridDemo, SavesAPictureOfALogAndAStandingsGrid)
{
    test::qtTestApp();
    // The grids are declared before the panel, so the panel and the views it owns are destroyed
    // first and no view outlives its grid.
    CellGrid log;
    CellGrid standings;
    QWidget panel;
    auto* layout = new QHBoxLayout(&panel);
    auto* logView = new QtCellGrid(log);
    auto* standingsView = new QtCellGrid(standings);
    layout->addWidget(logView);
    layout->addWidget(standingsView);
    logView->setFixedSize(300, 140);
    standingsView->setFixedSize(300, 140);
    // Numbers without a picture give a null pixmap. The cases cover the numbers that fillLog uses.
    logView->setPictureSource([](int n) {
        switch (n) {
        case 6: return disc(QColor(0x80, 0x20, 0xA0), "5");
        case 8: return disc(Qt::blue, "i");
        case 11: return disc(Qt::darkGray, "o");
        case 14: return disc(Qt::darkGreen, "H");
        case 15: return disc(Qt::black, ">");
        case 19: return disc(Qt::red, "B");
        case 29: return disc(Qt::white, "");
        case 39: return disc(Qt::darkGreen, "!");
        case 43: return disc(Qt::gray, "-");
        default: return QPixmap();
        }
    });
    // The panel is shown and laid out before the grids are filled, because fillLog derives a
    // column width from log.width(), which comes from the laid-out view.
    panel.show();
    QApplication::processEvents();
    fillLog(log, log.width());
    fillStandings(standings);
    QApplication::processEvents();

    const QString path = QDir::temp().filePath("tvo-cellgrid-demo.png");
    // Only the saving is checked; how the grids look is left to whoever opens the picture.
    EXPECT_TRUE(panel.grab().save(path));
}

} // namespace
} // namespace tvo
