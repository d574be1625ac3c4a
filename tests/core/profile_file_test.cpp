/*
 * Tests reading and writing a sectioned key=value settings file through ReadProfileString,
 * ReadProfileInt and WriteProfileString. Reads take the first key that matches without regard to
 * case or surrounding blanks, across repeated copies of a section, and skip malformed lines, stray
 * bytes and NULs. Integers are the leading decimal number held to the int range, and text is cut
 * to one less than the given size. A write changes only its own line or inserts one in a fixed
 * place, keeps the file's line ends and permissions, and refuses text that would read back
 * differently. A failed write leaves the old file and no extra file behind. Each test works on
 * test.ini in a fresh temporary folder.
 */
#include "data/profile_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "test_environment.h"

namespace orvane::test {
namespace {

using namespace std::string_literals;

// Text passes this default, so an expected value equal to it means the key was not found.
constexpr const char* kDefault = "<default>";

class ProfileFileTest : public CoreTest {
 protected:
  // Each test has its own profile folder, so FolderEntries can show whether a write left anything
  // beside test.ini.
  void SetUp() override {
    CoreTest::SetUp();
    std::filesystem::create_directory(folder());
  }
  std::string folder() const { return TempPath("profile"); }
  std::string path() const { return folder() + "/test.ini"; }
  // The size counts a terminator, so at most size − 1 characters come back.
  std::string Text(const char* section, const char* key, std::size_t size = 260) const {
    return ReadProfileString(section, key, kDefault, size, path());
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(ProfileFileTest, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(ReadProfileInt("General", "Averaging", 7, path()), 7);
  EXPECT_EQ(Text("General", "FontName"), kDefault);
  // A size of 3 cuts the default "Arial" to two characters, and a null default reads as empty.
  EXPECT_EQ(ReadProfileString("General", "FontName", "Arial", 3, path()), "Ar");
  EXPECT_EQ(ReadProfileString("General", "FontName", nullptr, 260, path()), "");

  WriteWholeFile(path(), "[General]\nAveraging=1\n");
  EXPECT_EQ(ReadProfileInt("Plot", "Averaging", -5, path()), -5);
  EXPECT_EQ(ReadProfileInt("General", "Show Path", INT_MIN, path()), INT_MIN);
  // A null section or key, or a path that names a folder, gives the default.
  EXPECT_EQ(ReadProfileInt(nullptr, "Averaging", 3, path()), 3);
  EXPECT_EQ(ReadProfileInt("General", nullptr, 3, path()), 3);
  EXPECT_EQ(ReadProfileInt("General", "Averaging", 3, folder()), 3);  // a folder, not a file
}

struct ReadCase {
  const char* legend;
  std::string file;
  const char* section;
  const char* key;
  const char* expected;  // kDefault when the key is not found
};

// Lookup scans the copies of a section in order and takes the first line whose key matches. Lines
// that are neither section headers nor keys are skipped. A NUL ends a value, and a lone CR does
// not end a line.
TEST_F(ProfileFileTest, ReadsTheFirstMatchingKeyOfWellAndBadlyFormedFiles) {
  const ReadCase cases[] = {
      {"plain", "[General]\nAveraging=1\n", "General", "Averaging", "1"},
      {"names ignore case", "[GENERAL]\naveraging=1\n", "general", "AVERAGING", "1"},
      {"blanks around names and values", "  [ General ]  \n\t Show Path \t=\t 1 2 \t\n", "General",
       "Show Path", "1 2"},
      {"blanks around the caller's names", "[General]\nA=1\n", " General ", "\tA ", "1"},
      {"first of two keys", "[S]\nk=first\nk=second\n", "S", "k", "first"},
      {"first of two sections", "[S]\nk=first\n[S]\nk=second\n", "S", "k", "first"},
      {"key only in a second copy of the section", "[S]\na=1\n[T]\nb=2\n[S]\nb=3\n", "S", "b", "3"},
      {"key of another section", "[S]\na=1\n[T]\nb=2\n", "S", "b", kDefault},
      {"comment", "[S]\n;k=1\n  ; k=2\n", "S", "k", kDefault},
      {"key before any section", "k=1\n[S]\n", "S", "k", kDefault},
      {"CR LF line ends", "[S]\r\nk=v\r\nj=w\r\n", "S", "k", "v"},
      {"no final line end", "[S]\nk=v", "S", "k", "v"},
      {"'=' inside the value", "[S]\nk=a=b\n", "S", "k", "a=b"},
      {"empty value", "[S]\nk=\n", "S", "k", ""},
      {"garbage lines", "[S]\ngarbage\n[unclosed\n=novalue\n\n\xff\xfe\nk=v\n", "S", "k", "v"},
      {"NUL bytes elsewhere", "[S]\nj=\0\0\0\n\0\nk=v\n"s, "S", "k", "v"},
      {"NUL ends the value", "[S]\nk=ab\0cd\n"s, "S", "k", "ab"},
      {"NUL inside a section name", "[S\0]\nk=v\n"s, "S", "k", kDefault},
      {"lone CR is not a line end", "[S]\rk=v\r", "S", "k", kDefault},
      {"empty caller key", "[S]\n=v\n", "S", "", kDefault},
  };
  for (const ReadCase& c : cases) {
    WriteWholeFile(path(), c.file);
    EXPECT_EQ(Text(c.section, c.key), c.expected) << c.legend;
  }
}

struct IntCase {
  const char* value;
  int expected;
};

// A value reads as an optional sign followed by decimal digits, stopping at the first other
// character, so "12abc" is 12 and "3.9" is 3. No digits after the sign gives 0, and hex is not
// read. Anything past the int range is held at INT_MAX or INT_MIN. An empty value counts as
// missing and gives the default 99.
TEST_F(ProfileFileTest, NumbersAreTheLeadingDecimalIntegerHeldToTheIntRange) {
  const IntCase cases[] = {
      {"-1", -1},
      {"+7", 7},
      {"007", 7},
      {"  42  ", 42},
      {"12abc", 12},
      {"3.9", 3},
      {"abc", 0},
      {"- 5", 0},
      {"--1", 0},
      {"0x1F", 0},
      {"", 99},  // an empty value counts as missing
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"99999999999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"-99999999999999999999999999", INT_MIN},
  };
  for (const IntCase& c : cases) {
    WriteWholeFile(path(), "[S]\nk=" + std::string(c.value) + "\n");
    EXPECT_EQ(ReadProfileInt("S", "k", 99, path()), c.expected) << "value \"" << c.value << "\"";
  }
}

// Sizes 0 and 1 both give empty text, and 5 gives "Aria". A found value and the default are cut
// alike.
TEST_F(ProfileFileTest, TextIsCutToOneLessThanTheSize) {
  WriteWholeFile(path(), "[S]\nk=Arial\n");
  const std::pair<std::size_t, const char*> cases[] = {{0, ""},     {1, ""},      {2, "A"},
                                                       {5, "Aria"}, {6, "Arial"}, {260, "Arial"}};
  for (const auto& [size, expected] : cases) {
    EXPECT_EQ(Text("S", "k", size), expected) << "size " << size;
    // Checking size first keeps size − 1 from wrapping round to a huge std::size_t when size is 0.
    EXPECT_EQ(Text("S", "missing", size), std::string(kDefault).substr(0, size ? size - 1 : 0))
        << "default, size " << size;
  }
}

// An old file that survives from many sessions of hand editing still works, and a write
// changes nothing but the line it is about.
TEST_F(ProfileFileTest, EveryByteValueAroundTheKeysIsHarmlessAndKept) {
  // The junk holds every byte except the line feed, so each copy stays a single line and the keys
  // around it keep their own lines.
  std::string junk;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n') junk += static_cast<char>(byte);
  }
  WriteWholeFile(path(), junk + "\n[S]\nk=v\n" + junk + "\n[T]\nn=-5\n" + junk);
  EXPECT_EQ(Text("S", "k"), "v");
  EXPECT_EQ(ReadProfileInt("T", "n", 0, path()), -5);

  // The new key lands after the junk line that follows k=v, just before [T], and n is replaced in
  // place. Everything else must come back byte for byte.
  ASSERT_TRUE(WriteProfileString("S", "new", "1", path()));
  ASSERT_TRUE(WriteProfileString("T", "n", "7", path()));
  EXPECT_EQ(ReadWholeFile(path()), junk + "\n[S]\nk=v\n" + junk + "\nnew=1\n[T]\nn=7\n" + junk);
  EXPECT_EQ(Text("S", "new"), "1");
}

struct WriteCase {
  const char* legend;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

// A replaced key keeps its spelling, the blanks around its value and its line end. A new key goes
// after the section's last key line, ahead of any blank or comment lines, or straight after the
// header of a section with no keys. A new section goes at the end. CR LF files get CR LF lines,
// and a missing final line end is added only when a line is added.
TEST_F(ProfileFileTest, WriteChangesOnlyItsOwnLine) {
  const WriteCase cases[] = {
      {"empty file", "", "General", "Averaging", "1", "[General]\nAveraging=1\n"},
      {"replaced in place",
       "; settings\n[General]\nShow Path=0\nAveraging=0\ngarbage line\n\n[Plot]\nAveraging=5\n", "General",
       "Averaging", "1",
       "; settings\n[General]\nShow Path=0\nAveraging=1\ngarbage line\n\n[Plot]\nAveraging=5\n"},
      {"blanks around the old value kept", "[S]\n  k  =  old  \n", "S", "k", "new", "[S]\n  k  =  new  \n"},
      {"names matched without case keep their spelling", "[GENERAL]\nAVERAGING=0\n", "General", "Averaging",
       "1", "[GENERAL]\nAVERAGING=1\n"},
      {"new key after the section's last key", "[S]\na=1\nb=2\n\n; next\n[T]\nc=3\n", "S", "new", "x",
       "[S]\na=1\nb=2\nnew=x\n\n; next\n[T]\nc=3\n"},
      {"new key in a section without keys", "[S]\n;k=1\n\n[T]\n", "S", "k", "v", "[S]\nk=v\n;k=1\n\n[T]\n"},
      {"new section at the end", "[S]\na=1\n", "T", "k", "v", "[S]\na=1\n[T]\nk=v\n"},
      {"new key, no final line end", "[S]\na=1", "S", "b", "2", "[S]\na=1\nb=2\n"},
      {"new section, no final line end", "[S]\na=1", "T", "k", "v", "[S]\na=1\n[T]\nk=v\n"},
      {"replaced, no final line end", "[S]\na=1", "S", "a", "2", "[S]\na=2"},
      {"CR LF: new key", "[S]\r\na=1\r\n", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
      {"CR LF: new section", "[S]\r\na=1\r\n", "T", "k", "v", "[S]\r\na=1\r\n[T]\r\nk=v\r\n"},
      {"CR LF: replaced", "[S]\r\na=1\r\n", "S", "a", "22", "[S]\r\na=22\r\n"},
      {"key in a second copy of the section", "[S]\na=1\n[T]\n[S]\nb=2\n", "S", "b", "3",
       "[S]\na=1\n[T]\n[S]\nb=3\n"},
      {"new key goes to the first copy", "[S]\na=1\n[T]\n[S]\nb=2\n", "S", "c", "4",
       "[S]\na=1\nc=4\n[T]\n[S]\nb=2\n"},
      {"first of two keys replaced", "[S]\nk=1\nk=2\n", "S", "k", "9", "[S]\nk=9\nk=2\n"},
      {"caller's blanks left out of new names", "", " S ", "\tk ", "v", "[S]\nk=v\n"},
      {"empty value", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
  };
  for (const WriteCase& c : cases) {
    WriteWholeFile(path(), c.before);
    EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value, path())) << c.legend;
    EXPECT_EQ(ReadWholeFile(path()), c.after) << c.legend;
    // Each write must also read back as the value written.
    EXPECT_EQ(Text(c.section, c.key), c.value) << c.legend;
  }
}

TEST_F(ProfileFileTest, WriteCreatesTheFileAndRoundTrips) {
  // The file is created on first write, with sections in the order they were first written.
  ASSERT_TRUE(WriteProfileString("Main window", "Origin X", "-2147483648", path()));
  ASSERT_TRUE(WriteProfileString("Listing", "FontName", "Courier New", path()));
  EXPECT_EQ(ReadWholeFile(path()), "[Main window]\nOrigin X=-2147483648\n[Listing]\nFontName=Courier New\n");
  // Names match without regard to case, and INT_MIN survives the round trip.
  EXPECT_EQ(ReadProfileInt("main WINDOW", "origin x", 0, path()), INT_MIN);
  EXPECT_EQ(Text("Listing", "FontName"), "Courier New");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});  // no temporary file left
}

struct RefusedCase {
  const char* legend;
  const char* section;
  const char* key;
  const char* value;
};

// Each of these would write lines that read back as something else, or inject keys.
TEST_F(ProfileFileTest, WriteRefusesWhatWouldNotReadBackAndKeepsTheFile) {
  // Line breaks anywhere, ']' in a section, '=' in a key, a key starting with '[' or ';', a blank
  // key, an empty section and any null argument are refused. The file must then be left byte for
  // byte as it was.
  const RefusedCase cases[] = {
      {"line feed in the value", "S", "k", "a\n[S]\nk=evil"},
      {"CR in the value", "S", "k", "a\rb"},
      {"line feed in the key", "S", "k\nj", "v"},
      {"line feed in the section", "S\nT", "k", "v"},
      {"']' in the section", "S]x", "k", "v"},
      {"'=' in the key", "S", "k=j", "v"},
      {"key opening a section", "S", "[k", "v"},
      {"key opening a comment", "S", ";k", "v"},
      {"blank key", "S", "  ", "v"},
      {"empty section", "", "k", "v"},
      {"no section", nullptr, "k", "v"},
      {"no key", "S", nullptr, "v"},
      {"no value", "S", "k", nullptr},
  };
  const std::string before = "[S]\nk=old\n";
  for (const RefusedCase& c : cases) {
    WriteWholeFile(path(), before);
    EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, path())) << c.legend;
    EXPECT_EQ(ReadWholeFile(path()), before) << c.legend;
  }
}

TEST_F(ProfileFileTest, WriteIntoAMissingFolderFails) {
  // A missing folder is not created, and an empty path fails as well.
  EXPECT_FALSE(WriteProfileString("S", "k", "v", folder() + "/none/test.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder() + "/none"));
  EXPECT_FALSE(WriteProfileString("S", "k", "v", ""));
}

// A full disk, stood in for by a file size limit (which binds root too, unlike a
// read-only folder): the old file stays whole and no temporary file is left.
TEST_F(ProfileFileTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string before = "[S]\nk=old\n; a comment the new text must not lose\n";
  WriteWholeFile(path(), before);

  // The soft file size limit drops to 64 bytes, and ignoring SIGXFSZ turns going past it into a
  // failed write instead of a killed process. Both are restored straight after the call, before
  // any expectation runs.
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 64;
  auto* savedHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  bool written = WriteProfileString("S", "k", std::string(200, 'x').c_str(), path());
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadWholeFile(path()), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileFileTest, WriteKeepsTheFilePermissions) {
  WriteWholeFile(path(), "[S]\nk=1\n");
  // Mode 0640 must still hold after the write, so the rewritten file must carry the old file's
  // permission bits.
  ASSERT_EQ(chmod(path().c_str(), 0640), 0);
  ASSERT_TRUE(WriteProfileString("S", "k", "2", path()));
  struct stat info;
  ASSERT_EQ(stat(path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ProfileFileTest, WritesFromTwoThreadsAtOnceAllSurvive) {
  constexpr int kWrites = 20;
  // Two threads each write 20 keys into separate sections of the same file, and every key must
  // read back afterwards. A write may therefore never put back an older copy of the file over the
  // other thread's changes. The write results themselves are not checked.
  auto writer = [this](const char* section) {
    for (int i = 0; i < kWrites; ++i) {
      WriteProfileString(section, ("key " + std::to_string(i)).c_str(), std::to_string(i).c_str(), path());
    }
  };
  std::thread first(writer, "A");
  std::thread second(writer, "B");
  first.join();
  second.join();
  for (int i = 0; i < kWrites; ++i) {
    std::string key = "key " + std::to_string(i);
    EXPECT_EQ(ReadProfileInt("A", key.c_str(), -1, path()), i) << key;
    EXPECT_EQ(ReadProfileInt("B", key.c_str(), -1, path()), i) << key;
  }
}

}  // namespace
}  // namespace orvane::test
