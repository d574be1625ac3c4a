/*
 * Tests ReplaceFileWhole, the whole-file replacement, as seen from outside. Writing through a
 * symbolic link, or a chain of them, must replace the final target and leave the link as a link,
 * and settings written with WriteSetting follow a linked settings file the same way. A replacement
 * keeps the old file's permission bits. A failed replacement, whether cut short by
 * test::WriteLimit, aimed into a missing folder or aimed at a folder, leaves the old contents and
 * no stray file beside the target.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/settings_file.h"
#include "file_faults.h"
#include "test_environment.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public test::CoreTest {
 protected:
  bool Replace(const std::string& path, const std::string& bytes) {
    return ReplaceFileWhole(path, bytes.data(), bytes.size());
  }
};

TEST_F(AtomicFileTest, WritingThroughALinkReplacesItsFileAndKeepsTheLink) {
  struct Case {
    const char* legend;
    const char* link;  // relative to the temporary folder; the file is dotfiles/real
    const char* pointsAt;
    bool fileExists;
  } cases[] = {
      {"absolute link", "abs", "", true},
      {"relative link", "rel", "dotfiles/real", true},
      {"link to a file not written yet", "new", "dotfiles/real", false},
      {"link to a link", "twice", "rel", true},
  };
  for (const Case& c : cases) {
    fs::remove_all(TempPath("dotfiles"));
    fs::create_directory(TempPath("dotfiles"));
    const std::string real = TempPath("dotfiles/real");
    if (c.fileExists) test::WriteWholeFile(real, "old");
    // "rel" is rebuilt for every case because "twice" resolves through it and an earlier case may
    // have left it changed.
    fs::remove(TempPath("rel"));
    fs::create_symlink("dotfiles/real", TempPath("rel"));
    const std::string link = TempPath(c.link);
    if (std::string(c.link) != "rel") {
      fs::remove(link);
      fs::create_symlink(*c.pointsAt ? std::string(c.pointsAt) : real, link);
    }

    ASSERT_TRUE(Replace(link, "new contents")) << c.legend;
    EXPECT_TRUE(fs::is_symlink(link)) << c.legend;
    EXPECT_EQ(test::ReadWholeFile(real), "new contents") << c.legend;
    // Only "real" may remain: any temporary file would sit in the same folder as the target it
    // replaces.
    EXPECT_EQ(test::FilesIn(TempPath("dotfiles")), std::vector<std::string>{"real"})
        << c.legend << ": nothing left beside it";
  }
}

TEST_F(AtomicFileTest, ASettingsFileKeptInADotfilesFolderStaysALink) {
  const std::string real = TempPath("dotfiles-ORVANE.ini");
  test::WriteWholeFile(real, "[Port]\nPC Port=DEMO\n");
  fs::remove(gPaths.settingsFile);
  fs::create_symlink(real, gPaths.settingsFile);

  WriteSetting("General", "Averaging", "1");
  EXPECT_TRUE(fs::is_symlink(gPaths.settingsFile));
  // The existing section is kept as it was, and the new one is appended after it.
  EXPECT_EQ(test::ReadWholeFile(real), "[Port]\nPC Port=DEMO\n[General]\nAveraging=1\n");
  EXPECT_EQ(ReadSettingInt("General", "Averaging", 0), 1);
}

TEST_F(AtomicFileTest, AReplacementKeepsTheRightsOfTheOldFile) {
  const std::string path = TempPath("private.DAT");
  test::WriteWholeFile(path, "old");
  chmod(path.c_str(), 0600);
  ASSERT_TRUE(Replace(path, "new"));
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // Masking with 07777 drops the file-type bits, so only the permission, setuid, setgid and sticky
  // bits are compared.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(AtomicFileTest, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  const std::string path = TempPath("keep.DAT");
  test::WriteWholeFile(path, "the old file");
  {
    // Four bytes is less than the 17 the new contents need, so the write fails part-way. The limit
    // ends with this scope, before the checks read the file.
    test::WriteLimit limit(4);
    EXPECT_FALSE(Replace(path, "a longer new file"));
  }
  EXPECT_EQ(test::ReadWholeFile(path), "the old file");
  EXPECT_FALSE(Replace(TempPath("no/such/folder/x.DAT"), "x"));
  fs::create_directory(TempPath("a folder"));
  EXPECT_FALSE(Replace(TempPath("a folder"), "x")) << "only a plain file is replaced";
  // The listing holds no temporary name left by any of the three failed replacements above.
  EXPECT_EQ(test::FilesIn(tempFolder), (std::vector<std::string>{"a folder", "config", "keep.DAT", "state"}));
}

}  // namespace
}  // namespace orvane
