#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>

#include "ChangeJournal.h"
#include "RunTimeError.h"
#include "Sitemap.h"
#include "TemporaryFolder.h"

// What runs of the command line do not reach; those are in tests/runs.

namespace folionet {
namespace {

using Texts = std::vector<std::string>;

// Its folder, too, may have been moved away, and another one be in its place.
TEST(ChangeJournalTest, TellsWhoHasItAndWhatIsLost) {
  const test::TemporaryFolder home;
  std::filesystem::create_directory(home.Path() + "site");
  ChangeJournal journal(home.Path(), home.Path() + "site/");
  journal.WillChange("a.html");
  std::filesystem::path file;
  for (const auto& entry : std::filesystem::directory_iterator(home.Path())) {
    if (entry.is_regular_file()) file = entry.path();
  }
  EXPECT_EQ(journal.Trouble(), "");
  std::filesystem::resize_file(file, 0);
  journal.WillChange("b.html");
  const std::string cut = "Path/File access error: " + file.string() + ": Another program has cut it.";
  EXPECT_EQ(journal.Trouble(), cut);
  ChangeJournal next(home.Path(), home.Path() + "site/");
  EXPECT_EQ(next.Trouble(), cut);
  EXPECT_EQ(next.Pending(), Texts{"b.html"});
  EXPECT_EQ(next.Holder(), "Another program, compile_test (process " + std::to_string(getpid()) + "),");
  EXPECT_THROW(next.WillChange("c.html"), RunTimeError);
  next.ForgetAll();
  // Nor does it matter what is at the folder's path by then.
  std::filesystem::rename(home.Path() + "site", home.Path() + "away");
  EXPECT_TRUE(std::filesystem::exists(file));
  journal.ForgetAll();
  EXPECT_FALSE(std::filesystem::exists(file));
  // One that cannot be read stays as it is.
  constexpr std::size_t kTooLong = (std::size_t{16} << 20) + 1;
  std::filesystem::resize_file(home.Write(file.filename().string(), ""), kTooLong);
  ChangeJournal unread(home.Path(), home.Path() + "site/");
  unread.WillChange("d.html");
  EXPECT_EQ(unread.Trouble(), "Out of memory: " + file.string() + ": The file is longer than 16777216 bytes.");
  EXPECT_EQ(std::filesystem::file_size(file), kTooLong);
}

TEST(SitemapTest, OnlyAddressesOfTheWebWillDo) {
  for (const char* address : {"http://a.b", "https://a.b/c/", "HTTPS://a.b/@c"})
    EXPECT_TRUE(IsPublicAddress(address)) << address;
  for (const char* address :
       {"", "a.b", "ftp://a.b", "https://", "https:///x", "https://a.b/?q", "https://a.b/#f", "https://a.b/c d/",
        "https://a.b/\n", "https://a.b/\x7F", "https://me:secret@a.b/", "https://\xC3\xA4.b/"}) {
    EXPECT_FALSE(IsPublicAddress(address)) << address;
  }
  for (const char* address : {"https://a.b/index.html", "http://a.b/c/x.HTM"})
    EXPECT_TRUE(NamesAPage(address)) << address;
  for (const char* address : {"https://a.htm", "https://a.htm/b", "https://a.b/x.html/"}) {
    EXPECT_FALSE(NamesAPage(address)) << address;
  }
}

}  // namespace
}  // namespace folionet
