#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "ChangeJournal.h"
#include "FolderFacts.h"
#include "RunTimeError.h"
#include "SiteChanges.h"
#include "Sitemap.h"
#include "TemporaryFolder.h"

// What runs of the command line do not reach; those are in tests/runs.

namespace folionet {
namespace {

using Texts = std::vector<std::string>;

TEST(SiteChangesTest, TellsEachFileOnceAsItWasBeforeTheRun) {
  SiteChanges changes;
  changes.Written("new then same", PageChange::kNew, 1);
  changes.Written("new then same", PageChange::kSame, 1);
  changes.Written("changed then changed", PageChange::kChanged, 1);
  changes.Written("changed then changed", PageChange::kChanged, 1);
  changes.Written("same then changed", PageChange::kSame, 1);
  changes.Written("same then changed", PageChange::kChanged, 1);
  changes.Written("same", PageChange::kSame, 1);
  changes.Written("new then removed", PageChange::kNew, 1);
  changes.Removed("new then removed", Removal::kRemoved);
  changes.Written("new then kept", PageChange::kNew, 1);
  changes.Removed("new then kept", Removal::kFailed);
  changes.Written("same then removed", PageChange::kSame, 1);
  changes.Removed("same then removed", Removal::kRemoved);
  changes.Removed("never there", Removal::kNotThere);
  changes.Removed("cannot be removed", Removal::kFailed);
  changes.Removed("removed", Removal::kRemoved);
  EXPECT_EQ(changes.New(), (Texts{"new then same", "new then kept"}));
  EXPECT_EQ(changes.Changed(), (Texts{"changed then changed", "same then changed"}));
  EXPECT_EQ(changes.Same(), Texts{"same"});
  EXPECT_EQ(changes.Removed(), (Texts{"same then removed", "removed"}));
}

// As when the folder of a run was moved away, and another one is in its place.
TEST(ChangeJournalTest, TellsWhoHasItAndThatItWasCut) {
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

std::size_t PagesOf(const std::string& folder) {
  const std::filesystem::directory_iterator files(folder);
  return static_cast<std::size_t>(
      std::count_if(begin(files), end(files), [](const auto& file) { return file.path().extension() == ".html"; }));
}

// Sites that compiles made, put one over the other, with a person's files.
TEST(FolderFactsTest, TellWhatLiesInAFolder) {
  const struct {
    std::vector<const char*> sites;
    Texts more;
    Texts replaced;
    std::size_t others;
    std::map<std::string, std::size_t> translations;
  } cases[] = {
      {{}, {}, {}, 0, {}},
      {{}, {"index.html", "genesis_1.html", "own.html"}, {"genesis_1.html", "index.html"}, 1, {}},
      {{"defaults"}, {}, {}, 0, {{"King James Version", 8}}},
      {{"style-sheet"}, {}, {}, 2, {{"King James Version", 8}}},
      {{"russian"}, {"picture.png"}, {}, 1, {{"Синодальный перевод", 4}}},
      {{"defaults", "russian"}, {}, {}, 0, {{"King James Version", 7}, {"Синодальный перевод", 4}}},
      {{"defaults"}, {"index.html"}, {"index.html"}, 0, {{"King James Version", 7}}},
  };
  for (const auto& c : cases) {
    const test::TemporaryFolder folder;
    for (const std::string site : c.sites) {
      using std::filesystem::copy_options;
      std::filesystem::copy(SITE_CASES "/" + site + "/expected", folder.Path(),
                            copy_options::recursive | copy_options::overwrite_existing);
    }
    for (const std::string& name : c.more) folder.Write(name, "<html>a person's</html>");
    const std::size_t ownPages = c.more.empty() || c.more[0] == "picture.png" ? 0 : c.more.size();
    const std::size_t pages = PagesOf(folder.Path()) - ownPages;
    std::filesystem::create_directory(folder.Path() + "pictures.html");
    SCOPED_TRACE(testing::PrintToString(c.sites) + testing::PrintToString(c.more));
    auto facts = LookIntoFolder(folder.Path(), {{"index.html", ""}, {"genesis_1.html", ""}, {"default.css", "body {"}},
                                [] { return true; });
    ASSERT_TRUE(facts && facts->isThere);
    EXPECT_EQ(facts->pages, pages);
    EXPECT_EQ(facts->others, c.others);
    EXPECT_EQ(facts->translations, c.translations);
    std::sort(facts->replaced.begin(), facts->replaced.end());
    EXPECT_EQ(facts->replaced, c.replaced);
    EXPECT_FALSE(LookIntoFolder(folder.Path(), {}, [] { return false; }));
  }
  const auto none = LookIntoFolder("/nowhere/", {}, [] { return true; });
  EXPECT_TRUE(none && !none->isThere);
}

}  // namespace
}  // namespace folionet
