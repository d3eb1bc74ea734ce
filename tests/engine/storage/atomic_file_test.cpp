/*
 * Checks that WriteFileAtomically leaves either the old contents or the new ones under the target
 * name, and no temp file after a success or a reported failure. Each test works in its own
 * TempFolder, reads the result back with ReadWholeFile and lists the folder to catch leftovers.
 * Failures are brought about for real: by a file size limit, a folder in the target's place, a
 * missing parent and a kill partway through.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "tests/engine/kill_at_random_moment.h"
#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

// Caps how large this process may grow a file, so a write fails partway the
// way a full disk makes it fail, even for root.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, because SIGXFSZ would by default end the
  // process; ignored, the write returns an error instead. Only the soft limit is lowered, so the
  // destructor may raise it again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

// Changes the working folder for one test.
class WorkingFolder {
 public:
  // The old folder is stored in the initializer, before the body changes it.
  explicit WorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

TEST(AtomicFile, WritesANewFile) {
  TempFolder folder;
  // The length is given because a string built from the bare literal would stop at the zero byte.
  const std::string contents("binary\0data\nwith zero bytes", 27);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder / "save.json", contents, &error)) << error;
  EXPECT_EQ(ReadWholeFile(folder / "save.json"), contents);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, ReplacesAnExistingFileWithoutLeavingTempFiles) {
  TempFolder folder;
  const auto file = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "a much longer old content than the new one"));
  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadWholeFile(file), "new");
  // An empty text must give an empty file, not leave the old one or remove it.
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(ReadWholeFile(file), "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, WritesIntoTheWorkingFolderForABareName) {
  TempFolder folder;
  // Declared after the temp folder and so destroyed first: the process has left the folder by the
  // time that object goes.
  WorkingFolder inside(folder.path());
  std::string error;
  ASSERT_TRUE(WriteFileAtomically("bare.txt", "here", &error)) << error;
  EXPECT_EQ(ReadWholeFile(folder / "bare.txt"), "here");
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndRemovesTheTempFile) {
  TempFolder folder;
  const auto file = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  const std::string large(64 * 1024, 'x');
  std::string error;
  bool written = true;
  {
    // The limit holds for the whole process, so it ends with this block, before the checks read or
    // report anything. 64 KiB against 1024 bytes fails after the start of the data may have been
    // written.
    FileSizeLimit limit(1024);
    written = WriteFileAtomically(file, large, &error);
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadWholeFile(file), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, FailedRenameKeepsWhatIsThereAndRemovesTheTempFile) {
  TempFolder folder;
  const auto target = folder / "taken";
  // A file cannot be renamed over a folder, so the data gets written and only the last step fails.
  std::filesystem::create_directory(target);
  std::ofstream(target / "inside") << "kept";
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
  EXPECT_NE(error.find(target.string()), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(target / "inside"), "kept");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"taken"});
}

TEST(AtomicFile, MissingFolderFailsWithAMessage) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "save.json", "data", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_TRUE(folder.Names().empty());
}

TEST(AtomicFile, WriteKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  TempFolder folder;
  const auto file = folder / "save.json";
  std::mt19937 random(99);
  // Large, so that most kills land while the data is on its way to the disk.
  constexpr std::size_t kSize = 8 * 1024 * 1024;
  for (int round = 0; round < 20; ++round) {
    // Old texts use 'a' to 'm' and new ones 'n' to 'z', so the two never match. The letters also
    // change from one round to the next, so a file left from the round before is not taken for
    // this one's.
    const std::string oldContents(kSize, static_cast<char>('a' + round % 13));
    const std::string newContents(kSize, static_cast<char>('n' + round % 13));
    bool written = false;
    const auto writeTime = Duration([&] { written = WriteFileAtomically(file, oldContents); });
    ASSERT_TRUE(written);

    // The span is twice the time a write of the same size just took, which leaves room for kills
    // during the write and after it.
    RunAndKillAtRandomMoment([&] { WriteFileAtomically(file, newContents); }, 2 * writeTime, random);

    const auto found = ReadWholeFile(file);
    ASSERT_TRUE(found);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not megabytes of text.
    EXPECT_TRUE(*found == oldContents || *found == newContents)
        << "round " << round << ": " << found->size() << " bytes";
  }
}

// No value means nothing could be read; an existing empty file gives an empty string instead.
TEST(AtomicFile, ReadWholeFileIsEmptyHandedForMissingFilesAndFolders) {
  TempFolder folder;
  EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace engine
