#include <gtest/gtest.h>

#include <functional>

#include "Compile.h"
#include "OutputFolder.h"
#include "RecordingUi.h"
#include "RunTimeError.h"
#include "SiteChanges.h"
#include "Sitemap.h"
#include "TemporaryFolder.h"

// What runs of the command line do not reach; those are in tests/runs.

namespace folionet {
namespace {

using Texts = std::vector<std::string>;

// Each row also breaks everything that the rows above break, so that the order shows.
TEST(ValidationTest, RefusesInTheFormsOrder) {
  const struct {
    std::function<void(CompileRequest&)> mend;
    const char* said;
    const char* control;
  } steps[] = {
      {[](auto&) {}, "No Path: No Output path Selected.", "Dir1"},
      {[](auto& r) { r.txtOutputPath = "/out/"; }, "No Bible: No Bible Selected.", "cboBibleName"},
      {[](auto& r) { r.options.txtBibleSel = "KJV"; }, "No HTTP Root: No HTTP root has been entered.", "txthttpRoot"},
      {[](auto& r) { r.options.txthttpRoot = "index.htm"; },
       "Language not selected: Please select a language for the Book Titles first", "cboLang"},
      {[](auto& r) { r.cboLang = "BOOKS.TXT"; },
       "Not a valid long file extension: \"htm\" is not a valid long filename extension. It must be \"html\"\r\n"
       "Please correct and try again.",
       "txthttpRoot"},
      {[](auto& r) { r.options.txthttpRoot = "index.html"; },
       "No Bible Selected: Please Select a Bible to compile first", "txthttpRoot"}};
  CompileRequest request;
  request.cboLang = "Default";
  ModGlob glob;
  test::RecordingUi ui;
  for (const auto& step : steps) {
    step.mend(request);
    ui.said.clear();
    EXPECT_EQ(cmdCompile_Click(request, glob, ui), CompileOutcome::kRefused);
    EXPECT_EQ(ui.said, Texts{step.said});
    EXPECT_EQ(ui.focused, step.control);
  }
}

TEST(CopyCssTest, CopiesOnlyWhereAFolderIsChosen) {
  const test::TemporaryFolder folder;
  folder.Write("program/default.css", "h1 {}");
  CompileRequest request;
  request.programFolder = folder.Path() + "program/";
  request.txtOutputPath = "txtOutputPath";
  CopyCSS(request);
  EXPECT_FALSE(std::filesystem::exists("txtOutputPathdefault.css"));
  request.txtOutputPath = folder.Path() + "deep/out/";
  EXPECT_THROW(CopyCSS(request), RunTimeError) << "only the command line makes folders";
}

TEST(SiteChangesTest, TellsEachFileOnceAsItWasBeforeTheRun) {
  SiteChanges changes;
  changes.Written("new then same", PageChange::kNew);
  changes.Written("new then same", PageChange::kSame);
  changes.Written("changed then changed", PageChange::kChanged);
  changes.Written("changed then changed", PageChange::kChanged);
  changes.Written("same then changed", PageChange::kSame);
  changes.Written("same then changed", PageChange::kChanged);
  changes.Written("same", PageChange::kSame);
  changes.Written("new then removed", PageChange::kNew);
  changes.Removed("new then removed", true);
  changes.Written("same then removed", PageChange::kSame);
  changes.Removed("same then removed", true);
  changes.Removed("never there", false);
  changes.Removed("removed", true);
  EXPECT_EQ(changes.New(), Texts{"new then same"});
  EXPECT_EQ(changes.Changed(), (Texts{"changed then changed", "same then changed"}));
  EXPECT_EQ(changes.Same(), Texts{"same"});
  EXPECT_EQ(changes.Removed(), (Texts{"same then removed", "removed"}));
}

TEST(SitemapTest, OnlyAddressesOfTheWebWillDo) {
  for (const char* address : {"http://a.b", "https://a.b/c/", "HTTPS://a.b/@c"})
    EXPECT_TRUE(IsPublicAddress(address)) << address;
  for (const char* address : {"", "a.b", "ftp://a.b", "https://", "https:///x", "https://a.b/?q", "https://a.b/#f",
                              "https://a.b/c d/", "https://a.b/\n", "https://a.b/\x7F", "https://me:secret@a.b/"}) {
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
