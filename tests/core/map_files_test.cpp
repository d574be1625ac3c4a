// The background map's files: world files, image headers and MBTiles tile sets, and what
// the Plot says about each kind of file it cannot use.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings_file.h"
#include "map/background_map.h"
#include "map/mbtiles_file.h"
#include "map/world_file.h"
#include "test_environment.h"

namespace orvane {
namespace {

// The first bytes of a PNG of that size: its signature and header chunk.
std::string PngHeader(uint32_t width, uint32_t height) {
  // These 16 bytes come before the sizes: the width fills bytes 16 to 19 and the height bytes 20
  // to 23. So a copy cut to 20 bytes keeps the width but loses the height.
  std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
  for (uint32_t v : {width, height}) {
    // Each size is written most significant byte first: 1024 gives the bytes 0, 0, 4, 0.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xFF);
  }
  // Five more header bytes follow the two sizes, making 29 bytes in all; nothing comes after them.
  return bytes + std::string("\x08\x02\0\0\0", 5);
}

// A JPEG's start: SOI, an APP0 segment, then a frame header (baseline or progressive).
std::string JpegHeader(int width, int height, unsigned char frame = 0xC0) {
  // These 20 bytes are the start marker and the APP0 segment, which puts the frame's marker at
  // byte 20. The cut-short case keeps only the two marker bytes past them, so no length or sizes
  // remain.
  std::string bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
  bytes += "\xFF";
  bytes += static_cast<char>(frame);
  // Three fixed bytes sit between the frame's marker and its sizes.
  bytes += std::string("\x00\x11\x08", 3);
  // A frame gives the height before the width, each as two bytes, high byte first. 640 x 480
  // becomes 0x01E0 then 0x0280, so sizes above 65535 cannot be written by this helper.
  for (int v : {height, width}) {
    bytes += static_cast<char>(v >> 8);
    bytes += static_cast<char>(v & 0xFF);
  }
  return bytes + std::string("\x03\x01\x22\x00", 4);
}

// An MBTiles file: the metadata given, and tiles of (zoom, column, row counted from the
// south, bytes).
struct Tile {
  // tmsRow is the row as the file stores it, counted from the south. ReadTile is asked with rows
  // counted from the north.
  int z, column, tmsRow;
  std::string bytes;
};
void WriteMbTiles(const std::string& path, const std::vector<std::pair<std::string, std::string>>& metadata,
                  const std::vector<Tile>& tiles) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE metadata (name text, value text);"
                         "CREATE TABLE tiles (zoom_level integer, tile_column integer, tile_row integer, "
                         "tile_data blob);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  // One prepared statement serves every metadata row: resetting it after each step lets it run
  // again with the next row's bindings.
  sqlite3_prepare_v2(db, "INSERT INTO metadata VALUES (?1, ?2)", -1, &row, nullptr);
  for (const auto& [name, value] : metadata) {
    sqlite3_bind_text(row, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(row, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(row);
    sqlite3_reset(row);
  }
  sqlite3_finalize(row);
  // The handle is reused for the tiles only after the metadata statement has been finalised.
  sqlite3_prepare_v2(db, "INSERT INTO tiles VALUES (?1, ?2, ?3, ?4)", -1, &row, nullptr);
  for (const Tile& tile : tiles) {
    sqlite3_bind_int(row, 1, tile.z);
    sqlite3_bind_int(row, 2, tile.column);
    sqlite3_bind_int(row, 3, tile.tmsRow);
    sqlite3_bind_blob(row, 4, tile.bytes.data(), static_cast<int>(tile.bytes.size()), SQLITE_TRANSIENT);
    sqlite3_step(row);
    sqlite3_reset(row);
  }
  sqlite3_finalize(row);
  sqlite3_close(db);
}

// The fifth and sixth numbers place the centre of the top-left pixel, half a pixel in from the
// image's corner. With pixels of 0.0001 degrees the corner lies at -0.00995 - 0.00005 = -0.01 and
// 51.48995 + 0.00005 = 51.49. The negative fourth number makes rows run southward.
constexpr const char* kGreenwichWorld = "0.0001\n0\n0\n-0.0001\n-0.00995\n51.48995\n";

TEST(WorldFileTest, SixNumbersThatPutNorthUpInDegrees) {
  struct Case {
    const char* legend;
    const char* text;
    WorldFileFault fault;
  };
  // Blanks, CR LF endings, a blank line, a leading plus and exponents are all accepted. A count
  // other than six, a decimal comma, a word, infinity or empty text gives NotSixNumbers. A nonzero
  // second number gives Rotated, and a positive fourth or a zero first number gives NotNorthUp.
  const Case cases[] = {
      {"plain", kGreenwichWorld, WorldFileFault::None},
      {"CR LF, blanks, a plus and exponents",
       "  1e-4\r\n0.0\r\n+0\r\n-1E-4\r\n\r\n-0.00995\r\n51.48995  \r\n", WorldFileFault::None},
      {"five numbers", "0.0001\n0\n0\n-0.0001\n-0.00995\n", WorldFileFault::NotSixNumbers},
      {"seven numbers", "0.0001\n0\n0\n-0.0001\n-0.00995\n51.48995\n7\n", WorldFileFault::NotSixNumbers},
      {"a decimal comma", "0,0001\n0\n0\n-0,0001\n-0,00995\n51,48995\n", WorldFileFault::NotSixNumbers},
      {"a word", "0.0001\n0\n0\n-0.0001\nwest\n51.48995\n", WorldFileFault::NotSixNumbers},
      {"infinity", "inf\n0\n0\n-0.0001\n-0.00995\n51.48995\n", WorldFileFault::NotSixNumbers},
      {"empty", "", WorldFileFault::NotSixNumbers},
      {"rotated", "0.0001\n0.00002\n0\n-0.0001\n-0.00995\n51.48995\n", WorldFileFault::Rotated},
      {"south up", "0.0001\n0\n0\n0.0001\n-0.00995\n51.48995\n", WorldFileFault::NotNorthUp},
      {"no width", "0\n0\n0\n-0.0001\n-0.00995\n51.48995\n", WorldFileFault::NotNorthUp},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh, zeroed WorldFile, never from the numbers of the case before.
    WorldFile world{};
    EXPECT_EQ(ParseWorldFile(c.text, world), c.fault) << c.legend;
  }
}

TEST(WorldFileTest, PlacesTheImageByTheOuterEdgesOfItsPixels) {
  WorldFile world{};
  ASSERT_EQ(ParseWorldFile(kGreenwichWorld, world), WorldFileFault::None);
  GeoImage image{};
  // For 200 x 100 pixels of 0.0001 degrees, east = -0.01 + 200 x 0.0001 = 0.01 and south = 51.49 -
  // 100 x 0.0001 = 51.48. These two are sums of doubles, so they are compared within 1e-12.
  ASSERT_EQ(PlaceWorldImage(world, 200, 100, image), WorldFileFault::None);
  EXPECT_DOUBLE_EQ(image.west, -0.01);
  EXPECT_DOUBLE_EQ(image.north, 51.49);
  EXPECT_NEAR(image.east, 0.01, 1e-12);
  EXPECT_NEAR(image.south, 51.48, 1e-12);

  // A projected map's world file in metres places it far outside the world.
  ASSERT_EQ(ParseWorldFile("2.5\n0\n0\n-2.5\n530000.25\n181000.25\n", world), WorldFileFault::None);
  // 530000.25 read as a longitude lies far past 180. The parse accepts these numbers, and only the
  // placement refuses them.
  EXPECT_EQ(PlaceWorldImage(world, 400, 400, image), WorldFileFault::NotDegrees);
  // The whole world is fine, a pixel past it is not.
  ASSERT_EQ(ParseWorldFile("1\n0\n0\n-1\n-179.5\n89.5\n", world), WorldFileFault::None);
  // Pixels of one degree with the first centre at (-179.5, 89.5) span exactly -180 to 180 and 90
  // to -90. 362 pixels would reach 182 degrees east.
  EXPECT_EQ(PlaceWorldImage(world, 360, 180, image), WorldFileFault::None);
  EXPECT_EQ(PlaceWorldImage(world, 362, 180, image), WorldFileFault::NotDegrees);
  // Pixels so small that the image would have no width or no height: it could never be drawn.
  const char* vanishing[] = {"1e-40\n0\n0\n-4\n-3.899595\n0.48\n", "4\n0\n0\n-1e-40\n-3.899595\n0.48\n"};
  // A pixel of 1e-40 degrees is far below the spacing of doubles at these coordinates, so west and
  // east (or north and south) come out equal. The image then has no extent.
  for (const char* text : vanishing) {
    ASSERT_EQ(ParseWorldFile(text, world), WorldFileFault::None) << text;
    // Parsing succeeds; only placement sees the empty extent, and it reports it as NotDegrees.
    EXPECT_EQ(PlaceWorldImage(world, 1, 1, image), WorldFileFault::NotDegrees) << text;
  }
}

TEST(WorldFileTest, ImageHeadersGiveKindAndSize) {
  struct Case {
    const char* legend;
    std::string bytes;
    ImageKind kind;
    int32_t width, height;
  };
  // The two 0xFF fill bytes go in at byte 20, just before the frame marker's own 0xFF, so the
  // reader must pass over repeated 0xFF bytes to find the marker.
  std::string withFill = JpegHeader(640, 480);
  withFill.insert(20, "\xFF\xFF");  // fill bytes before a marker
  // 0x80000000 is one past the largest int32_t, so that width cannot be returned and the header is
  // refused, as is a width of 0. The Huffman case puts a 4-byte segment of marker 0xC4 first, and
  // the reader must step over it by its length to reach the 8 x 9 frame. A segment length of 0 is
  // refused.
  const Case cases[] = {
      {"PNG", PngHeader(1024, 768), ImageKind::Png, 1024, 768},
      {"PNG of 2^31 pixels across", PngHeader(0x80000000u, 1), ImageKind::Unknown, 0, 0},
      {"PNG of no width", PngHeader(0, 5), ImageKind::Unknown, 0, 0},
      {"PNG cut short", PngHeader(10, 10).substr(0, 20), ImageKind::Unknown, 0, 0},
      {"baseline JPEG", JpegHeader(640, 480), ImageKind::Jpeg, 640, 480},
      {"progressive JPEG", JpegHeader(3000, 2000, 0xC2), ImageKind::Jpeg, 3000, 2000},
      {"Huffman table is no frame",
       std::string("\xFF\xD8\xFF\xC4\x00\x04\xAA\xBB", 8) + JpegHeader(8, 9).substr(2), ImageKind::Jpeg, 8,
       9},
      {"JPEG with fill bytes", withFill, ImageKind::Jpeg, 640, 480},
      {"JPEG cut before its frame", JpegHeader(640, 480).substr(0, 22), ImageKind::Unknown, 0, 0},
      {"JPEG segment of length 0", std::string("\xFF\xD8\xFF\xE0\x00\x00", 6), ImageKind::Unknown, 0, 0},
      {"text", "0.0001\n0\n0\n", ImageKind::Unknown, 0, 0},
      {"nothing", "", ImageKind::Unknown, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t width = 0, height = 0;
    EXPECT_EQ(ReadImageHeader(c.bytes, width, height), c.kind) << c.legend;
    // For a refused header only the kind is checked; the sizes are not compared.
    if (c.kind == ImageKind::Unknown) continue;
    EXPECT_EQ(width, c.width) << c.legend;
    EXPECT_EQ(height, c.height) << c.legend;
  }
}

using MapFilesTest = test::CoreTest;

// An empty world name means no world file is written, and FindWorldFile must then return an empty
// string. F.PNG finds F.PGW, with the same upper case, and h, which has no extension, finds
// nothing.
TEST_F(MapFilesTest, TheWorldFileIsFoundByAnyOfItsNames) {
  struct Case {
    const char* image;
    const char* world;  // "" for none
  };
  const Case cases[] = {
      {"a.png", "a.pgw"}, {"b.png", "b.pngw"}, {"c.jpg", "c.jgw"}, {"d.jpeg", "d.jgw"},
      {"e.png", "e.wld"}, {"F.PNG", "F.PGW"},  {"g.png", ""},      {"h", ""},
  };
  for (const Case& c : cases) {
    // The content "x" is enough, because a world file is found by name beside the image.
    test::WriteWholeFile(TempPath(c.image), "x");
    if (*c.world) test::WriteWholeFile(TempPath(c.world), kGreenwichWorld);
    EXPECT_EQ(FindWorldFile(TempPath(c.image)), *c.world ? TempPath(c.world) : "") << c.image;
  }
  // The image's own kind of name comes first.
  test::WriteWholeFile(TempPath("a.wld"), kGreenwichWorld);
  EXPECT_EQ(FindWorldFile(TempPath("a.png")), TempPath("a.pgw"));
}

TEST_F(MapFilesTest, TilesAreNumberedFromTheNorthAsMapToolsDo) {
  const std::string path = TempPath("set.mbtiles");
  const std::string tile = PngHeader(256, 256) + "rest of the tile";
  // Zoom 1 has 2 x 2 tiles, so the row from the north is 2 - 1 - tmsRow. Stored row 1 is read as
  // row 0, and stored row 0, the south-east tile, as row 1.
  WriteMbTiles(path, {{"format", "png"}, {"minzoom", "1"}, {"maxzoom", "1"}},
               {{1, 0, 1, tile}, {1, 1, 0, "south-east"}});
  MbTilesFile set;
  // Open takes the format and the zoom range from the metadata; 'png' gives TileFormat::Png.
  ASSERT_EQ(set.Open(path), MbTilesFault::None);
  EXPECT_EQ(set.Info().format, TileFormat::Png);
  EXPECT_EQ(set.Info().minZoom, 1);
  std::string bytes;
  ASSERT_TRUE(set.ReadTile(1, 0, 0, bytes));  // north-west: row 1 counted from the south
  EXPECT_EQ(bytes, tile);
  ASSERT_TRUE(set.ReadTile(1, 1, 1, bytes));
  EXPECT_EQ(bytes, "south-east");
  // Column 0, north row 1, is stored row 0, and that holds no tile.
  EXPECT_FALSE(set.ReadTile(1, 0, 1, bytes));
  EXPECT_FALSE(set.ReadTile(1, 2, 0, bytes));   // past the level's columns
  EXPECT_FALSE(set.ReadTile(31, 0, 0, bytes));  // no such level
  // A negative column is refused like any column outside the level.
  EXPECT_FALSE(set.ReadTile(1, -1, 0, bytes));
}

TEST_F(MapFilesTest, ZoomLevelsComeFromTheTilesWhenTheMetadataLacksThem) {
  const std::string path = TempPath("set.mbtiles");
  const std::string jpeg = JpegHeader(256, 256);
  // 'twelve' is no number and maxzoom is absent, so both ends come from the tiles' levels. These
  // are written out of order as 12, 15, 14: the least is 12 and the greatest 15.
  WriteMbTiles(path, {{"format", "jpg"}, {"minzoom", "twelve"}},
               {{12, 1, 2, jpeg}, {15, 1, 2, jpeg}, {14, 1, 2, jpeg}});
  MbTilesFile set;
  ASSERT_EQ(set.Open(path), MbTilesFault::None);
  // The metadata value 'jpg' maps to TileFormat::Jpeg.
  EXPECT_EQ(set.Info().format, TileFormat::Jpeg);
  EXPECT_EQ(set.Info().minZoom, 12);
  EXPECT_EQ(set.Info().maxZoom, 15);
}

// Each file the Plot cannot use gets a message that names it and says why; the map that was
// open stays.
TEST_F(MapFilesTest, EveryFileThatCannotBeUsedIsReportedClearly) {
  // The frame first opens a good map, so each refused file can be checked to leave that map in
  // place.
  const std::string good = TempPath("good.png");
  test::WriteWholeFile(good, PngHeader(200, 100));
  test::WriteWholeFile(TempPath("good.pgw"), kGreenwichWorld);
  // lost, five and turned share this valid header, so their fault lies only in the world file or
  // its absence.
  const std::string png = PngHeader(64, 64);

  struct Case {
    const char* legend;
    std::string file;     // under the test's folder
    std::string message;  // with %s for the file's path, %w for its world file's
  };
  std::vector<Case> cases = {
      {"missing", "missing.png", "The background map\n'%s'\ncannot be read."},
      {"a text file", "notes.png", "'%s'\nis neither a PNG or JPEG image nor an MBTiles tile set."},
      {"no world file", "lost.png",
       "The image\n'%s'\nhas no world file beside it (.pgw, .jgw or .wld) to place it on the map."},
      {"world file of five numbers", "five.png", "The world file\n'%w'\ndoes not hold six numbers."},
      {"rotated", "turned.png",
       "The world file\n'%w'\nturns the image: only images with north up can be drawn."},
      {"in metres", "metres.jpg",
       "The world file\n'%w'\nplaces the image outside the world: its numbers are not degrees of longitude "
       "and "
       "latitude (WGS84)."},
      {"too large", "huge.png",
       "The image\n'%s'\nis 20000 x 20000 pixels: too large to draw. Images of up to 50 million pixels can "
       "be "
       "drawn."},
      {"vector tiles", "vector.mbtiles",
       "The tile set\n'%s'\nholds vector tiles, which the Plot cannot draw. Choose a tile set of PNG or JPEG "
       "tiles."},
      {"vector tiles, unnamed", "gzip.mbtiles",
       "The tile set\n'%s'\nholds vector tiles, which the Plot cannot draw. Choose a tile set of PNG or JPEG "
       "tiles."},
      {"WebP tiles", "webp.mbtiles",
       "The tile set\n'%s'\nholds tiles in the format 'webp'. The Plot draws PNG and JPEG tiles."},
      {"no tiles", "empty.mbtiles", "The tile set\n'%s'\nholds no tiles."},
      {"another database", "other.mbtiles", "'%s'\nis not an MBTiles tile set."},
  };
  test::WriteWholeFile(TempPath("notes.png"), "a list of masts\n");
  test::WriteWholeFile(TempPath("lost.png"), png);
  test::WriteWholeFile(TempPath("five.png"), png);
  // Five numbers, so the world file fails at parsing with NotSixNumbers.
  test::WriteWholeFile(TempPath("five.pgw"), "1\n0\n0\n-1\n0\n");
  test::WriteWholeFile(TempPath("turned.png"), png);
  // A second number of 0.5 turns the image.
  test::WriteWholeFile(TempPath("turned.pgw"), "1\n0.5\n0\n-1\n0\n0\n");
  test::WriteWholeFile(TempPath("metres.jpg"), JpegHeader(400, 400));
  // These metres parse as six numbers and fail only when the image is placed.
  test::WriteWholeFile(TempPath("metres.jgw"), "2.5\n0\n0\n-2.5\n530000.25\n181000.25\n");
  // 20000 x 20000 is 400 million pixels, eight times the 50 million limit. Pixels of 0.00001
  // degrees span only 0.2 degrees from (0, 0), so the size is its only fault.
  test::WriteWholeFile(TempPath("huge.png"), PngHeader(20000, 20000));
  test::WriteWholeFile(TempPath("huge.pgw"), "0.00001\n0\n0\n-0.00001\n0\n0\n");
  // The metadata's format pbf marks vector tiles.
  WriteMbTiles(TempPath("vector.mbtiles"), {{"format", "pbf"}}, {{0, 0, 0, "\x1A\x02"}});
  // With no metadata at all, the kind has to be judged from the tile's own first bytes, and these
  // are reported as vector tiles as well.
  WriteMbTiles(TempPath("gzip.mbtiles"), {}, {{0, 0, 0, "\x1F\x8B\x08\x00"}});
  // A raster format the Plot does not draw is named in the message by its metadata value.
  WriteMbTiles(TempPath("webp.mbtiles"), {{"format", "webp"}},
               {{0, 0, 0, std::string("RIFF\x10\0\0\0WEBPVP8 ", 16)}});
  // The format is valid but the tiles table is empty.
  WriteMbTiles(TempPath("empty.mbtiles"), {{"format", "png"}}, {});
  {
    // A SQLite file holding only an unrelated table, so it has neither metadata nor tiles.
    sqlite3* db = nullptr;
    sqlite3_open(TempPath("other.mbtiles").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE masts (name text);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }

  // The good map is opened with Owner::Frame and each bad case with Owner::ActiveDialog, which
  // shows the message takes the owner of the call that failed.
  ASSERT_TRUE(OpenBackgroundMap(good, Owner::Frame));
  // The generation is kept to show that no refused case replaces or reopens the good map.
  const int32_t generation = gBackground.generation;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // The recorded messages are cleared so each case must produce exactly one.
    shell.Forget();
    const std::string path = TempPath(c.file);
    std::string expected = c.message;
    // Only the first %s and the first %w are replaced. %w becomes whichever world file
    // FindWorldFile picks beside the image, such as five.pgw.
    if (expected.find("%s") != std::string::npos) expected.replace(expected.find("%s"), 2, path);
    if (expected.find("%w") != std::string::npos)
      expected.replace(expected.find("%w"), 2, FindWorldFile(path));
    EXPECT_FALSE(OpenBackgroundMap(path, Owner::ActiveDialog));
    const auto messages = shell.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // Every refusal ends with the same sentence, after a blank line.
    EXPECT_EQ(messages[0].text, expected + "\n\nThe Plot is drawn without a background map.");
    EXPECT_EQ(messages[0].owner, Owner::ActiveDialog);
    EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    // The good map stays: its kind, path and generation are all unchanged.
    EXPECT_EQ(gBackground.kind, MapKind::Image);
    EXPECT_STREQ(gBackground.path, good.c_str());
    EXPECT_EQ(gBackground.generation, generation);
  }
}

TEST_F(MapFilesTest, TheChosenMapIsRememberedAndShownOrHidden) {
  const std::string good = TempPath("good.png");
  test::WriteWholeFile(good, PngHeader(200, 100));
  test::WriteWholeFile(TempPath("good.pgw"), kGreenwichWorld);
  // Nothing is remembered yet, so this load opens no map.
  LoadBackgroundMap();
  EXPECT_FALSE(BackgroundMapDrawn());

  // The next file dialog is scripted to return the good image.
  shell.ChooseNextFile(good);
  // Choosing a map opens it, stores its path, turns showing on in the settings, sets the status
  // line and repaints the Plot.
  ASSERT_TRUE(ChooseBackgroundMap(Owner::Frame));
  const auto dialogs = shell.FileDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_STREQ(dialogs[0].title, "Choose Background Map...");
  EXPECT_STREQ(dialogs[0].filters[0][0], "Maps (*.png *.jpg *.jpeg *.mbtiles)");
  EXPECT_TRUE(dialogs[0].fileMustExist);
  EXPECT_TRUE(BackgroundMapDrawn());
  EXPECT_EQ(gBackground.image.width, 200);
  EXPECT_EQ(ReadSettingText("Plot", "Background map", ""), good);
  EXPECT_EQ(ReadSettingInt("Plot", "Show background map", 0), 1);
  EXPECT_EQ(shell.LastStatus(), "Background map 'good.png'");
  ASSERT_FALSE(shell.Repaints().empty());
  EXPECT_EQ(shell.Repaints().back().view, View::Plot);

  // Hiding clears the show setting; the next load shows the path is kept.
  ASSERT_TRUE(ShowBackgroundMap(false, Owner::Frame));
  EXPECT_FALSE(BackgroundMapDrawn());
  EXPECT_EQ(ReadSettingInt("Plot", "Show background map", 1), 0);
  EXPECT_EQ(shell.LastStatus(), "Background map hidden");

  // The next start opens it again only when it is to be shown.
  LoadBackgroundMap();
  // With showing off, the load keeps the path but opens nothing.
  EXPECT_EQ(gBackground.kind, MapKind::None);
  EXPECT_STREQ(gBackground.path, good.c_str());
  // Showing the map again reopens the remembered file.
  ASSERT_TRUE(ShowBackgroundMap(true, Owner::Frame));
  EXPECT_TRUE(BackgroundMapDrawn());
  // A load with showing on opens the map, as at a start.
  LoadBackgroundMap();
  EXPECT_TRUE(BackgroundMapDrawn());

  // A remembered map that has gone is reported at start-up, hidden, and its name kept.
  std::remove(good.c_str());
  shell.Forget();
  // The unreadable file is reported once, showing is turned off and the name is kept.
  LoadBackgroundMap();
  EXPECT_FALSE(BackgroundMapDrawn());
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(
      shell.Messages()[0].text,
      "The background map\n'" + good + "'\ncannot be read.\n\nThe Plot is drawn without a background map.");
  EXPECT_EQ(ReadSettingInt("Plot", "Show background map", 1), 0);
  EXPECT_EQ(ReadSettingText("Plot", "Background map", ""), good);
  // Showing fails while the file is gone.
  EXPECT_FALSE(ShowBackgroundMap(true, Owner::Frame));

  // Cancelled: nothing changes.
  shell.CancelNextFile();
  // A cancelled dialog returns false and leaves the stored path alone.
  EXPECT_FALSE(ChooseBackgroundMap(Owner::Frame));
  EXPECT_EQ(ReadSettingText("Plot", "Background map", ""), good);
}

TEST_F(MapFilesTest, APictureTheWindowCannotDecodeIsDroppedWithAPostedMessage) {
  const std::string good = TempPath("good.png");
  test::WriteWholeFile(good, PngHeader(200, 100));
  test::WriteWholeFile(TempPath("good.pgw"), kGreenwichWorld);
  shell.ChooseNextFile(good);
  ASSERT_TRUE(ChooseBackgroundMap(Owner::Frame));
  // The messages are cleared after choosing, so only the drop's message is counted.
  shell.Forget();
  DropBackgroundMap();
  EXPECT_FALSE(BackgroundMapDrawn());
  ASSERT_EQ(shell.Messages().size(), 1u);
  // The drop's message is marked as posted.
  EXPECT_TRUE(shell.Messages()[0].posted);
  EXPECT_EQ(ReadSettingInt("Plot", "Show background map", 1), 0);
}

}  // namespace
}  // namespace orvane
