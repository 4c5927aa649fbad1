// The device helpers: the screen type, the documents folder's files under good and hostile
// names, text resources, the photo, text classes and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "data/tables/FileUtil.h"
#include "engine/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "platform/device/Utils.h"

namespace fs = std::filesystem;

namespace {

// Points the content root at the platform fixtures, so "Texts/Help" is read from there and not
// from the game's own content.
engine::testing::TestWorldOptions FixtureWorld() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "platform";
  return o;
}

// Reads in binary so that zero bytes, 0xFF and line ends compare exactly. A file that cannot be
// opened gives an empty string, so a comparison with expected text fails instead of throwing.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A world whose documents folder holds the save, with a folder beside the documents that no
// document call may reach, and a link inside the documents that leads to it.
class DocumentsTest : public ::testing::Test {
 protected:
  // The order matters: the link is made last because creating a symlink makes no parent folder, so
  // the documents must already exist, and its target is made before it. GoogleTest builds a new
  // fixture for each test, so each starts from this same layout.
  void SetUp() override {
    ASSERT_TRUE(FileUtil::WriteSave("Save.xml", kSave));
    docs = Utils::SavePath();
    outside = world.dataDir() / "Outside";
    fs::create_directories(outside);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    std::ofstream(outside / "keep.txt") << "keep";
    fs::create_directory_symlink(outside, fs::path(docs) / "Link");
  }

  // Run after the calls under test. A write that slipped through "Link" would either change
  // keep.txt or raise the entry count of the outside folder from 1 to 2.
  void ExpectNothingLost() {
    EXPECT_TRUE(fs::is_directory(docs));
    EXPECT_EQ(ReadAll(fs::path(docs) / "Save.xml"), kSave);
    EXPECT_EQ(ReadAll(outside / "keep.txt"), "keep");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1) << "nothing written beside the documents";
  }

  static constexpr const char* kSave = "<Save Version=\"1.0\"><Property Crystal=\"7\"/></Save>";
  engine::testing::TestWorld world;
  std::string docs;
  fs::path outside;
};

}  // namespace

TEST(Utils, ScreenTypeFollowsTheWindowAsItIsResized) {
  engine::testing::TestWorld w;
  EXPECT_EQ(Utils::ScreenType(), 0) << "the desktop window's first size, 960 x 640";
  const struct {
    // The sizes sit on both sides of the limits: 960 wide is 0 and 961 is 1, while 1136 gives 3
    // with a height of 640 and -1 with 600. All run in one world, so a type remembered from an
    // earlier size would fail; 640 x 960 must return to 0 right after a -1.
    int w, h, type;
  } cases[] = {{960, 640, 0},   {1000, 800, 1},  {961, 600, 1}, {1024, 768, 2}, {1136, 640, 3},
               {1280, 720, -1}, {1136, 600, -1}, {640, 960, 0}, {480, 320, 0},  {2048, 1536, -1}};
  for (const auto& c : cases) {
    engine::Screen::SetResolution(c.w, c.h);
    w.Step();
    EXPECT_EQ(Utils::ScreenType(), c.type) << c.w << " x " << c.h;
  }
}

TEST_F(DocumentsTest, FilesAndFoldersInsideTheDocuments) {
  EXPECT_EQ(Utils::SavePath(), engine::Application::persistentDataPath() + "/Documents");
  EXPECT_TRUE(Utils::CreateDocumentSubDir("Avatar"));
  EXPECT_FALSE(Utils::CreateDocumentSubDir("Avatar")) << "exists";
  EXPECT_FALSE(Utils::CreateDocumentSubDir("Save.xml")) << "exists, as a file";

  // The second text is shorter on purpose: writing 6 bytes over the first 8 without truncating
  // would read back as "Strikea\n".
  Utils::FileSaveString("Avatar/name.txt", "Velmora\n");
  Utils::FileSaveString("Avatar/name.txt", "Strike");
  std::string text = "before";
  Utils::FileGetString("Avatar/name.txt", text);
  EXPECT_EQ(text, "Strike") << "replaced whole";
  Utils::FileGetString("Avatar/none.txt", text);
  EXPECT_EQ(text, "Strike") << "a missing file leaves the text as it was";

  std::string path = Utils::SaveBinaryData("Avatar/raw.bin", {0, 1, 255});
  EXPECT_EQ(path, docs + "/Avatar/raw.bin");
  // The length is given because the literal starts with a zero byte; without it the expected
  // string would be empty.
  EXPECT_EQ(ReadAll(path), std::string("\0\1\xFF", 3));

  engine::LogCapture log;
  Utils::FileSaveString("Missing/name.txt", "x");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save" + docs + "/Missing/name.txt error"));
  EXPECT_FALSE(fs::exists(fs::path(docs) / "Missing")) << "writes make no folders";

  // Deleting a file's name or a missing name must change nothing, which the final check proves for
  // Save.xml. "Avatar" still holds name.txt and raw.bin here, so its removal has to be recursive.
  Utils::DeleteDocumentDir("Save.xml");
  Utils::DeleteDocumentDir("Nothing");
  Utils::DeleteDocumentDir("Avatar");
  EXPECT_FALSE(fs::exists(fs::path(docs) / "Avatar"));
  ExpectNothingLost();
}

TEST_F(DocumentsTest, HostileNamesAreRefusedAndTouchNothing) {
  // The first four names resolve to the documents folder itself, where a delete would take the
  // save with it. The others climb out with "..", are absolute (joining an absolute path with
  // fs::path drops the left side), or pass through the link. The last two hold a zero byte, at
  // which a C file call would cut the name to an empty one; their lengths, 9 and 1, keep that byte
  // in the string.
  const std::string hostile[] = {"",
                                 ".",
                                 "./",
                                 "Avatar/..",
                                 "..",
                                 "../Outside",
                                 "../Outside/keep.txt",
                                 "../../../../../../../../tmp/velmora-hostile",
                                 (outside / "keep.txt").string(),
                                 outside.string(),
                                 "Link",
                                 "Link/keep.txt",
                                 std::string("\0Save.xml", 9),
                                 std::string("\0", 1)};
  // The folder must exist so that "Avatar/.." names a real place, and so that its survival can be
  // checked after each name.
  Utils::CreateDocumentSubDir("Avatar");
  for (const std::string& name : hostile) {
    SCOPED_TRACE("name '" + name + "'");
    engine::LogCapture log;
    EXPECT_FALSE(Utils::CreateDocumentSubDir(name));
    Utils::DeleteDocumentDir(name);
    Utils::FileSaveString(name, "overwritten");
    std::string text = "kept";
    Utils::FileGetString(name, text);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(Utils::SaveBinaryData(name, {1, 2}), "");
    // Five calls were made with this name (create, delete, save text, load text, save bytes), and
    // the capture is new for each name, so one error per call gives 5.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 5u) << "each refusal is logged";
    // The log shows a zero byte as '?', so the 9-byte name is expected as "?Save.xml".
    std::string shown = name;
    std::replace(shown.begin(), shown.end(), '\0', '?');
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Save" + docs + "/" + shown + " error"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Load" + docs + "/" + shown + " error"));
    ExpectNothingLost();
    EXPECT_TRUE(fs::is_directory(fs::path(docs) / "Avatar"));
  }
  // At the root ".." stays at the root, so eight of them reach /tmp from any folder up to eight
  // levels deep.
  EXPECT_FALSE(fs::exists("/tmp/velmora-hostile"));
}

TEST_F(DocumentsTest, ThePhotoGoesIntoAnExistingAvatarFolderOnly) {
  engine::LogCapture log;
  Utils::AvataTakePhotoWin32("p1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AvataTakePhotoWin32 error"));
  EXPECT_FALSE(fs::exists(fs::path(docs) / "Avatar")) << "the folder is not made here";

  ASSERT_TRUE(Utils::CreateDocumentSubDir("Avatar"));
  // Cleared so that the count below covers just the next two calls: "p1" adds no error and
  // "../../p2" adds one.
  log.Clear();
  Utils::AvataTakePhotoWin32("p1");
  Utils::AvataTakePhotoWin32("../../p2");
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << "the key that leads out is refused";
  std::string png = ReadAll(fs::path(docs) / "Avatar" / "p1_photo.png");
  // Starts at 1 x 1, so matching the screen's size proves that the PNG was decoded and not merely
  // accepted.
  engine::Texture2D photo(1, 1);
  ASSERT_TRUE(photo.LoadImage(std::vector<uint8_t>(png.begin(), png.end())));
  EXPECT_EQ(photo.width(), engine::Screen::width());
  EXPECT_EQ(photo.height(), engine::Screen::height());
  ExpectNothingLost();
}

TEST(Utils, TextResourcesAndTextClasses) {
  engine::testing::TestWorld w(FixtureWorld());
  EXPECT_EQ(Utils::GetTextAsset("Texts/Help"), "Velmora help\nline two\n");
  EXPECT_EQ(Utils::GetTextAsset("Texts/None"), "");
  // A name that climbs out of the content gives the same empty text as a missing one.
  EXPECT_EQ(Utils::GetTextAsset("../scenes/Adapted"), "");

  const struct {
    const char* text;
    bool high;
  } cases[] = {
      {"abc", false}, {"", false}, {"a\x7F", false}, {"caf\xC3\xA9", true}, {"\xE4\xB8\xAD\xE6\x96\x87", true}};
  for (const auto& c : cases) EXPECT_EQ(Utils::IsChineseLetter(c.text), c.high) << c.text;
}

TEST(Utils, SystemSecondsAreWholeSecondsSinceTheEpoch) {
  using namespace std::chrono;
  EXPECT_EQ(Utils::GetSystemSecond(system_clock::time_point(seconds(100))), 100);
  EXPECT_EQ(Utils::GetSystemSecond(system_clock::time_point(milliseconds(100999))), 100) << "truncated";
  // std::time reads the kernel's coarse clock, which can still be in the previous second when
  // the system clock has passed it, so the bounds come from the system clock itself.
  auto wholeSeconds = [] { return duration_cast<seconds>(system_clock::now().time_since_epoch()).count(); };
  int64_t before = wholeSeconds();
  // Taken between two readings of the same clock, so a second that turns over during the call
  // still passes: with 100 before and 101 after, either answer fits.
  int64_t now = Utils::GetSystemSecond();
  int64_t after = wholeSeconds();
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}
