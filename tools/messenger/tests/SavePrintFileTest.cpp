// Type-2 messages end to end: the viewer's preview, the Save dialog and what it is offered, the
// name saved under, the copy, the deletion of the temporary file, and the requests the messenger
// refuses.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "HostilePaths.h"
#include "MessengerFixture.h"
#include "platform/Directories.h"
#include "platform/SharedFolder.h"
#include "platform/TextConversion.h"
#include "ui/Messages.h"

namespace messenger::test {
namespace {

// The control bytes at the end make the file comparisons cover binary data as well as text.
const std::string kContents = "print data \x01\x02\x03";
// The texts the request carries after the path and the document name. Each differs, so the one
// shown tells which step failed.
const std::string kViewerMissing = "viewer library missing";
const std::string kCopyFailed = "copy failed";
const std::string kDeleteFailed = "delete failed";
const std::string kDialogFailed = "dialog failed";

// 'a' and 150 two-byte characters: 301 bytes.
std::string LongDocumentBase() {
  // The single byte in front puts every two-byte character at an odd offset, so a cut at an even
  // length such as 250 falls inside a character.
  std::string base = "a";
  for (int i = 0; i < 150; ++i) base += "\xC3\xA9";
  return base;
}
// What remains of it before an extension: 249 bytes, since a cut inside a character goes back
// to the character's start (250 would split one).
std::string CutLongBase() { return LongDocumentBase().substr(0, 249); }

struct SaveCase {
  const char* name;
  const char* viewer;  // the library in the program library folder; null: none
  // Handed to the fake viewer through the environment. In the rows below 1 leads to a .zkxp name,
  // 257 to a .zkxpr name and 2 to no Save dialog at all; without a viewer the value has no effect,
  // as ViewerAbsent shows with 257.
  const char* viewerResult;
  // The viewer then removes the temporary file itself, so the messenger's own deletion fails and
  // must be reported.
  bool viewerDeletes;
  std::string documentName;
  std::vector<std::string> answers;  // "{out}" stands for the output folder; "" cancels, "!fail" fails
  // A one-based index into the filter text: 1 is .zkxpr, 2 is .zkxp.
  int selectedFilter;                // of the Save dialog; 0: no Save dialog
  std::string initialName;           // of the first Save dialog
  std::vector<std::string> messages;
  std::vector<std::string> saved;    // files in the output folder afterwards
};

// Replaces only the first "{out}", whose length is the 5 in the call; a text without it, such as
// "" or "!fail", comes back unchanged.
std::string Expand(const std::string& text, const fs::path& out) {
  std::string result = text;
  if (const size_t at = result.find("{out}"); at != std::string::npos) result.replace(at, 5, out.string());
  return result;
}

// Directory iteration has no fixed order, so the names are sorted to be comparable with a row's
// list. They include the subfolder, as in "out.d/w.zkxp".
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class SavePrintFileCases : public MessengerTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavePrintFileCases, OffersSavesAndDeletes) {
  const SaveCase& c = GetParam();
  if (c.viewer != nullptr) PlaceViewer(c.viewer);
  ::setenv("FAKE_LUMVIEW_RESULT", c.viewerResult, 1);
  if (c.viewerDeletes) ::setenv("FAKE_LUMVIEW_DELETE", "1", 1);
  for (const std::string& answer : c.answers) saveAnswers_.push_back(platform::Utf8ToUtf16Lossy(Expand(answer, out_)));
  const fs::path temporary = SpoolFile("job-17.tmp", kContents);

  // The result is 0 in every row, so a cancelled dialog, a failed copy or a failed deletion still
  // counts as a served request.
  EXPECT_EQ(ServeOne(2, Area({temporary.string(), c.documentName, kViewerMissing, kCopyFailed, kDeleteFailed,
                              kDialogFailed})),
            0);

  // The 20 bytes compared besides the path are the 19 up to "path=" and the space after it, which
  // shows that the path ends there.
  if (c.viewer != nullptr && std::string_view(c.viewer) == FAKE_VIEWER) {
    // Mode 1 and the second word 1, with the temporary file's path.
    EXPECT_EQ(ReadBytes(record_).substr(0, 20 + temporary.string().size()),
              "mode=1 word=1 path=" + temporary.string() + " ");
  }
  std::vector<ui::CommonDialogRequest> saves;
  for (const auto& request : driver_->Requests()) {
    EXPECT_EQ(request.kind, ui::CommonDialogKind::FileSave);  // no other box
    saves.push_back(request);
  }
  if (c.selectedFilter == 0) {
    EXPECT_TRUE(saves.empty());
  } else {
    // Stops the test when no dialog came, as the lines below read the first element. A dialog
    // repeated after a failed copy is checked in a test of its own.
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves[0].selectedFilter, c.selectedFilter);
    EXPECT_EQ(platform::Utf16ToUtf8Lossy(saves[0].initialPath), c.initialName);
    EXPECT_EQ(saves[0].filter,
              u"Vok pro-Roll Print File (*.zkxpr)|*.zkxpr|Vok pro Print File (*.zkxp)|*.zkxp|All Files|*.*||");
    // This stays zkxp in the roll rows too, yet RollNoExtension must end up as y.zkxpr: the
    // extension saved follows the viewer's result, not this default.
    EXPECT_EQ(saves[0].defaultExtension, u"zkxp");
    EXPECT_TRUE(saves[0].confirmOverwrite);
    EXPECT_TRUE(saves[0].centredOnTop);
  }
  std::vector<std::u16string> messages;
  for (const std::string& text : c.messages) messages.push_back(platform::Utf8ToUtf16Lossy(text));
  EXPECT_EQ(messages_, messages);
  EXPECT_EQ(FilesBelow(out_), c.saved);
  for (const std::string& file : c.saved) EXPECT_EQ(ReadBytes(out_ / file), kContents);
  EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));  // deleted in every case
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SavePrintFileCases,
    ::testing::Values(
        SaveCase{"LongName", FAKE_VIEWER, "1", false, "C:\\Jobs\\" + LongDocumentBase() + ".png", {""}, 2,
                 CutLongBase() + ".zkxp", {}, {}},
        SaveCase{"LongRollName", FAKE_VIEWER, "257", false, "/home/u/" + LongDocumentBase(), {""}, 1,
                 CutLongBase() + ".zkxpr", {}, {}},
        SaveCase{"RollTypedTxt", FAKE_VIEWER, "257", false, "shirt.png", {"{out}/x.txt"}, 1, "shirt.zkxpr", {},
                 {"x.zkxpr"}},
        SaveCase{"NoExtension", FAKE_VIEWER, "1", false, "shirt", {"{out}/y"}, 2, "shirt.zkxp", {}, {"y.zkxp"}},
        SaveCase{"RollNoExtension", FAKE_VIEWER, "257", false, "shirt", {"{out}/y"}, 1, "shirt.zkxpr", {},
                 {"y.zkxpr"}},
        SaveCase{"LongPathPrefix", FAKE_VIEWER, "1", false, "d.png", {"\\\\?\\{out}/z.zkxp"}, 2, "d.zkxp", {},
                 {"z.zkxp"}},
        SaveCase{"DotInFolder", FAKE_VIEWER, "1", false, "d.png", {"{out}/out.d/w"}, 2, "d.zkxp", {},
                 {"out.d/w.zkxp"}},
        SaveCase{"CopyFails", FAKE_VIEWER, "1", false, "d.png", {"{out}/missing/a", "{out}/b"}, 2, "d.zkxp",
                 {kCopyFailed}, {"b.zkxp"}},
        SaveCase{"Cancel", FAKE_VIEWER, "1", false, "d.png", {""}, 2, "d.zkxp", {}, {}},
        SaveCase{"DialogFails", FAKE_VIEWER, "1", false, "d.png", {"!fail"}, 2, "d.zkxp", {kDialogFailed}, {}},
        SaveCase{"DialogFailsAfterCopy", FAKE_VIEWER, "1", false, "d.png", {"{out}/missing/a", "!fail"}, 2, "d.zkxp",
                 {kCopyFailed, kDialogFailed}, {}},
        SaveCase{"ViewerAbsent", nullptr, "257", false, "d.png", {"{out}/v"}, 2, "d.zkxp", {kViewerMissing},
                 {"v.zkxp"}},
        SaveCase{"NoExport", FAKE_VIEWER_WITHOUT_EXPORT, "1", false, "d.png", {}, 0, "", {}, {}},
        SaveCase{"ViewerDeclines", FAKE_VIEWER, "2", false, "d.png", {}, 0, "", {}, {}},
        SaveCase{"DeleteFails", FAKE_VIEWER, "2", true, "d.png", {}, 0, "", {kDeleteFailed}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first answer names a folder that does not exist and the second, being empty, cancels. The
// typed a.txt has become a.zkxp by the time the copy fails, and the second dialog must start from
// that full path, folder included, rather than from the document's name.
TEST_F(MessengerTest, FailedCopyOffersTheNameAsItNowStands) {
  PlaceViewer(FAKE_VIEWER);
  saveAnswers_ = {platform::Utf8ToUtf16Lossy((out_ / "missing" / "a.txt").string()), u""};
  const fs::path temporary = SpoolFile("job.tmp", kContents);
  EXPECT_EQ(ServeOne(2, Area({temporary.string(), "d", "3", kCopyFailed, "5", "6"})), 0);
  ASSERT_EQ(driver_->Requests().size(), 2U);
  EXPECT_EQ(platform::Utf16ToUtf8Lossy(driver_->Requests()[1].initialPath), (out_ / "missing" / "a.zkxp").string());
  EXPECT_EQ(messages_, std::vector<std::u16string>{u"copy failed"});
  EXPECT_FALSE(fs::exists(temporary));
}

// The overwrite question gets No, the Save dialog comes back, and with the answers used up it is
// cancelled. The temporary file goes even though nothing was saved.
TEST_F(MessengerTest, ExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  PlaceViewer(FAKE_VIEWER);
  WriteBytes(out_ / "keep.zkxp", "old");
  saveAnswers_ = {platform::Utf8ToUtf16Lossy((out_ / "keep.zkxp").string())};
  driver_->AnswerDialogs([this](const ui::CommonDialogRequest& request) -> ui::CommonDialogAnswer {
    if (request.kind == ui::CommonDialogKind::FileSave && !saveAnswers_.empty()) {
      const std::u16string path = saveAnswers_.front();
      saveAnswers_.pop_front();
      return {ui::IDOK, path};
    }
    return {request.kind == ui::CommonDialogKind::MessageBox ? ui::IDNO : ui::IDCANCEL, {}};
  });
  const fs::path temporary = SpoolFile("job.tmp", kContents);
  EXPECT_EQ(ServeOne(2, Area({temporary.string(), "d", "3", "4", "5", "6"})), 0);
  EXPECT_EQ(ReadBytes(out_ / "keep.zkxp"), "old");  // declined, then cancelled
  EXPECT_FALSE(fs::exists(temporary));
}

// The user chooses a device, FIFO, socket, folder or symbolic link as the file to save to and
// agrees to replace it: the copy fails with its message, and what stands there is left as it was.
TEST_F(MessengerTest, NeverReplacesASaveTargetThatIsNotARegularFile) {
  PlaceViewer(FAKE_VIEWER);
  driver_->AnswerDialogs([this](const ui::CommonDialogRequest& request) -> ui::CommonDialogAnswer {
    // Agreeing every time leaves the refusal to the copy itself, not to the user's answer.
    if (request.kind == ui::CommonDialogKind::MessageBox) return {ui::IDYES, {}};
    if (request.kind == ui::CommonDialogKind::FileSave && !saveAnswers_.empty()) {
      const std::u16string path = saveAnswers_.front();
      saveAnswers_.pop_front();
      return {ui::IDOK, path};
    }
    return {ui::IDCANCEL, {}};
  });
  for (const test_support::HostilePath& target : test_support::MakeNonRegularOutputs(out_, ".zkxp")) {
    SCOPED_TRACE(target.kind);
    const std::string before = test_support::DescribeFolder(out_);
    messages_.clear();
    // One answer only: after the failed copy the dialog opens again, finds the queue empty and is
    // cancelled, which ends the request.
    saveAnswers_ = {platform::Utf8ToUtf16Lossy(target.path.string())};
    const fs::path temporary = SpoolFile("job.tmp", kContents);
    EXPECT_EQ(ServeOne(2, Area({temporary.string(), "d", "3", kCopyFailed, "5", "6"})), 0);
    EXPECT_EQ(messages_, std::vector<std::u16string>{u"copy failed"});
    EXPECT_EQ(test_support::DescribeFolder(out_), before);
    EXPECT_FALSE(fs::exists(temporary));
  }
}

// Ways to name something other than a regular file of the running user inside the spool folder,
// which is what a request must name to be served.
enum class Refused { OutsideSpool, InIpc, Link, DotDot, OtherOwner };

struct RefusedCase {
  const char* name;
  Refused kind;
};

class SaveRequestRefused : public MessengerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SaveRequestRefused, IsADataErrorAndTouchesNothing) {
  PlaceViewer(FAKE_VIEWER);
  const fs::path spool = platform::SharedSpoolDirectory();
  const fs::path outside = root_ / "user-file.zkxp";
  WriteBytes(outside, kContents);
  fs::path named;  // the path the message names
  fs::path kept;   // what must still be there afterwards
  switch (GetParam().kind) {
    case Refused::OutsideSpool: named = kept = outside; break;
    case Refused::InIpc:
      named = kept = platform::SharedIpcDirectory() / "job.tmp";
      WriteBytes(named, kContents);
      break;
    case Refused::Link:
      // The link stands inside the spool folder, so its place alone does not give it away; its
      // target is checked separately at the end.
      named = kept = spool / "job.tmp";
      fs::create_symlink(outside, named);
      break;
    case Refused::DotDot:
      // The text begins with the spool folder's path but leads out of it, so a plain prefix
      // comparison would accept it.
      named = spool / ".." / "job.tmp";
      kept = platform::SharedIpcDirectory() / "job.tmp";
      WriteBytes(kept, kContents);
      break;
    case Refused::OtherOwner:
      if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
      named = kept = SpoolFile("job.tmp", kContents);
      // A group of -1 leaves the group as it is; only the owner changes.
      ASSERT_EQ(::chown(named.c_str(), 65534, static_cast<gid_t>(-1)), 0);
      break;
  }
  EXPECT_EQ(ServeOne(2, Area({named.string(), "d", "3", "4", "5", "6"})), 0);  // still answered
  ASSERT_EQ(driver_->Requests().size(), 1U);
  EXPECT_EQ(driver_->Requests()[0].text, u"Vista Data Error");
  // Looks at the link itself in the Link case, where following it would test the outside file
  // instead.
  EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
  EXPECT_EQ(ReadBytes(outside), kContents);
  EXPECT_FALSE(fs::exists(record_));  // no preview either
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRequestRefused,
                         ::testing::Values(RefusedCase{"OutsideSpool", Refused::OutsideSpool},
                                           RefusedCase{"InIpc", Refused::InIpc}, RefusedCase{"Link", Refused::Link},
                                           RefusedCase{"DotDot", Refused::DotDot},
                                           RefusedCase{"OtherOwner", Refused::OtherOwner}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace messenger::test
