/*
 * Checks the placement arithmetic behind tiling and cascading child windows without any real
 * windows. TileSlots and CascadeSlots fill a caller's array of Placement, and Describe turns that
 * array into one string, so a whole layout is compared in a single expectation. Tiling is checked
 * two ways: against exact layouts, and by a pixel count over many window counts and area sizes.
 * Cascading is checked for its step, its wrap back to the corner, and its fallback when the area
 * is too low.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/child_arrangement.h"

namespace orvane {
namespace {

// Each slot becomes "x,y widthxheight; " with the separator kept after the last one, so every
// expected string below ends in "; ".
std::string Describe(const std::vector<Placement>& slots) {
  std::string text;
  for (const Placement& p : slots) {
    text += std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.width) + "x" +
            std::to_string(p.height) + "; ";
  }
  return text;
}

// The vector is sized to count before the call because TileSlots writes count entries through the
// raw pointer and cannot grow it.
std::vector<Placement> Tiles(int count, int width, int height, TileDirection direction) {
  std::vector<Placement> slots(count);
  TileSlots(count, width, height, direction, slots.data());
  return slots;
}

TEST(ChildArrangementTest, TilesFormAGridFilledColumnByColumn) {
  const auto H = TileDirection::Horizontal;
  const auto V = TileDirection::Vertical;
  // The expectations fix the rules. Slots run down each column before starting the next. Leftover
  // pixels go to the last column or row: 1000 split three ways gives 333, 333 and 334. With five
  // windows the columns hold two and three, the later column holding more.
  struct Case {
    const char* legend;
    int count, width, height;
    TileDirection direction;
    const char* tiles;
  } cases[] = {
      {"one window fills the area", 1, 1000, 600, V, "0,0 1000x600; "},
      {"two, vertical: side by side", 2, 1000, 600, V, "0,0 500x600; 500,0 500x600; "},
      {"two, horizontal: one above the other", 2, 1000, 600, H, "0,0 1000x300; 0,300 1000x300; "},
      {"three, vertical: the last column takes the odd pixel", 3, 1000, 600, V,
       "0,0 333x600; 333,0 333x600; 666,0 334x600; "},
      {"three, horizontal: the last row takes the odd pixel", 3, 1000, 601, H,
       "0,0 1000x200; 0,200 1000x200; 0,400 1000x201; "},
      {"four: two by two either way, down the first column first", 4, 1000, 600, V,
       "0,0 500x300; 0,300 500x300; 500,0 500x300; 500,300 500x300; "},
      {"four, horizontal: the same grid", 4, 1000, 600, H,
       "0,0 500x300; 0,300 500x300; 500,0 500x300; 500,300 500x300; "},
      {"five: the last column takes three", 5, 1000, 600, V,
       "0,0 500x300; 0,300 500x300; 500,0 500x200; 500,200 500x200; 500,400 500x200; "},
      {"six, vertical: three columns of two", 6, 900, 600, V,
       "0,0 300x300; 0,300 300x300; 300,0 300x300; 300,300 300x300; 600,0 300x300; 600,300 300x300; "},
      {"six, horizontal: two columns of three", 6, 900, 600, H,
       "0,0 450x200; 0,200 450x200; 0,400 450x200; 450,0 450x200; 450,200 450x200; 450,400 450x200; "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Tiles(c.count, c.width, c.height, c.direction)), c.tiles) << c.legend;
  }
}

// Whatever the count and the area, the tiles cover the client area exactly: every pixel
// belongs to one tile, so no window runs past the area and no scroll bar appears.
TEST(ChildArrangementTest, TilesCoverTheAreaExactly) {
  // Each tile adds one to a counter per pixel. A pixel outside the area fails at once, and
  // afterwards every counter must be exactly 1, so a gap and an overlap both fail. The 7x5 and
  // 800x3 areas are smaller in one direction than some of the window counts.
  for (TileDirection direction : {TileDirection::Horizontal, TileDirection::Vertical}) {
    for (int count = 1; count <= 16; ++count) {
      for (const auto& [width, height] : {std::pair{1017, 643}, std::pair{7, 5}, std::pair{800, 3}}) {
        const auto slots = Tiles(count, width, height, direction);
        // Widened to size_t before multiplying so the pixel count cannot overflow int.
        std::vector<int> cover(static_cast<std::size_t>(width) * height, 0);
        for (const Placement& p : slots) {
          for (int y = p.y; y < p.y + p.height; ++y) {
            for (int x = p.x; x < p.x + p.width; ++x) {
              ASSERT_TRUE(x >= 0 && y >= 0 && x < width && y < height)
                  << count << " windows: " << Describe(slots);
              ++cover[static_cast<std::size_t>(y) * width + x];
            }
          }
        }
        for (int n : cover) ASSERT_EQ(n, 1) << count << " windows in " << width << "x" << height;
      }
    }
  }
}

// In the first case each window is 1000 - 9*25 = 775 wide and 700 - 9*25 = 475 high. Twelve
// windows wrap to 0,0 after ten positions. With a step of 0 the windows move by one pixel and are
// 7x6 in a 10x9 area.
TEST(ChildArrangementTest, CascadeStepsByTheTitleHeightAndKeepsAUsefulSize) {
  struct Case {
    const char* legend;
    int count, width, height, step;
    const char* slots;
  } cases[] = {
      {"four windows: nine steps fit in a third of 700", 4, 1000, 700, 25,
       "0,0 775x475; 25,25 775x475; 50,50 775x475; 75,75 775x475; "},
      {"after ten steps the stack starts again at the corner", 12, 1000, 700, 25,
       "0,0 775x475; 25,25 775x475; 50,50 775x475; 75,75 775x475; 100,100 775x475; 125,125 775x475; "
       "150,150 775x475; 175,175 775x475; 200,200 775x475; 225,225 775x475; 0,0 775x475; 25,25 775x475; "},
      {"an area lower than three titles: no steps, the whole area", 2, 400, 70, 25,
       "0,0 400x70; 0,0 400x70; "},
      {"no title height: steps of one pixel", 2, 10, 9, 0, "0,0 7x6; 1,1 7x6; "},
  };
  for (const Case& c : cases) {
    // Preallocated as in Tiles, since CascadeSlots writes count placements through the pointer.
    std::vector<Placement> slots(c.count);
    CascadeSlots(c.count, c.width, c.height, c.step, slots.data());
    EXPECT_EQ(Describe(slots), c.slots) << c.legend;
  }
}

}  // namespace
}  // namespace orvane
