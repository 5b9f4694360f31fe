/*
 * Runs the asset store against a small tree of files written to disk for each test, and reads its
 * answers together with the log lines it produces. A test first writes its index, texts and files,
 * then builds the store, because the index is read at construction. Lookups then go from a
 * catalogue path to a file, with the current language choosing the take of a voice line or the
 * wording of a text. Failed lookups give an empty result and a content error, which is not
 * repeated for the same asset.
 */
#include "platform/assets/assets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"

namespace nestling {
namespace {

namespace fs = std::filesystem;

// A small baked tree in a scratch directory, and a log that collects its lines.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Naming the directory after the test keeps tests apart. Removing it first clears what an
        // interrupted run, which never reached TearDown, may have left.
        dir_ = fs::path(::testing::TempDir()) / ("assets_" + std::string(test->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "crib");
        fs::create_directories(dir_ / "sounds");
        // Two entries are broken on purpose: crib/Off gets no file at all, and sounds/empty gets a
        // file of zero bytes. Tests that need another index overwrite this one before they build
        // their store.
        write("index.txt",
              "picture crib/On crib/On.png 128 96\n"
              "picture crib/Off crib/Off.png 64 64\n"
              "sound sounds/pop sounds/pop.wav\n"
              "sound sounds/empty sounds/empty.wav\n");
        write("crib/On.png", "png");
        write("sounds/pop.wav", "wav");
        write("sounds/empty.wav", "");
        // The sink is in place before any store exists, since building one can already log errors
        // about the index.
        log_.set_sink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read at once. It does not create directories; those must exist beforehand.
    void write(const std::string& name, const std::string& content) {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }

    fs::path dir_;
    Log log_;
    std::vector<std::string> lines_;
};

TEST_F(AssetsTest, AnswersPicturesSoundsAndFilesFromTheIndex) {
    Assets assets(dir_, log_);
    const Sprite on = assets.picture("crib/On");
    EXPECT_EQ(on.path, "crib/On");
    EXPECT_EQ(on.width, 128);
    EXPECT_EQ(on.height, 96);
    EXPECT_EQ(on.pixels_per_unit, 100.0f);
    // 128 pixels at 100 pixels per unit make 1.28 units.
    EXPECT_FLOAT_EQ(on.world_width(), 1.28f);
    EXPECT_EQ(assets.sound("sounds/pop"), (dir_ / "sounds/pop.wav").string());
    EXPECT_EQ(assets.file_for("crib/On"), (dir_ / "crib/On.png").string());
    EXPECT_EQ(assets.file_for("sounds/pop"), (dir_ / "sounds/pop.wav").string());
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(log_.content_errors(), 0);
}

TEST_F(AssetsTest, AMissingAssetIsOneContentErrorAndAnEmptyPictureOrSilence) {
    Assets assets(dir_, log_);
    EXPECT_TRUE(assets.picture("crib/Nope").empty());
    EXPECT_TRUE(assets.picture("crib/Nope").empty());
    EXPECT_EQ(assets.file_for("crib/Nope"), "");
    EXPECT_EQ(assets.sound("sounds/nope"), "");
    EXPECT_TRUE(assets.picture("crib/on").empty());  // the catalogue has crib/On
    // Five lookups give three lines: the second picture call and file_for ask again for crib/Nope,
    // which has already been reported.
    ASSERT_EQ(lines_.size(), 3u);
    EXPECT_EQ(lines_[0], "content error: asset 'crib/Nope' is not in the catalogue");
    EXPECT_EQ(lines_[1], "content error: asset 'sounds/nope' is not in the catalogue");
    EXPECT_EQ(lines_[2], "content error: asset 'crib/on' is not in the catalogue");
    EXPECT_EQ(log_.content_errors(), 3);
}

TEST_F(AssetsTest, AMissingOrEmptyBakedFileIsReportedOnceAndReadsAsMissing) {
    Assets assets(dir_, log_);
    EXPECT_TRUE(assets.picture("crib/Off").empty());
    EXPECT_TRUE(assets.picture("crib/Off").empty());
    // The file exists here but holds nothing, and that counts as unreadable just like the absent
    // crib/Off.
    EXPECT_EQ(assets.sound("sounds/empty"), "");
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0], "content error: asset 'crib/Off' has no readable baked file " +
                             (dir_ / "crib/Off.png").string());
    EXPECT_NE(lines_[1].find("asset 'sounds/empty' has no readable baked file"), std::string::npos);
}

TEST_F(AssetsTest, AskingForTheWrongKindIsAContentError) {
    Assets assets(dir_, log_);
    EXPECT_TRUE(assets.picture("sounds/pop").empty());
    EXPECT_EQ(assets.sound("crib/On"), "");
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0], "content error: asset 'sounds/pop' is a sound, not a picture");
    EXPECT_EQ(lines_[1], "content error: asset 'crib/On' is a picture, not a sound");
}

TEST_F(AssetsTest, CheckNamesEveryCataloguedAssetWithoutABakedFile) {
    Assets assets(dir_, log_);
    EXPECT_EQ(assets.check(), (std::vector<std::string>{"crib/Off", "sounds/empty"}));
    // The check reports through the same record as the lookups, so the picture call below adds
    // nothing to the count.
    EXPECT_EQ(log_.content_errors(), 2);
    EXPECT_TRUE(assets.picture("crib/Off").empty());
    EXPECT_EQ(log_.content_errors(), 2);  // already named by the check
    EXPECT_FALSE(assets.picture("crib/On").empty());
}

TEST_F(AssetsTest, AMissingIndexIsOneLineAndEveryLookupMisses) {
    Assets assets(dir_ / "not-baked", log_);
    EXPECT_TRUE(assets.picture("crib/On").empty());
    EXPECT_EQ(assets.sound("sounds/pop"), "");
    // With no index there are no catalogued assets, so the check has nothing to name. The failed
    // lookups add no lines either; the missing index is the only one.
    EXPECT_TRUE(assets.check().empty());
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("assets: no index at " + (dir_ / "not-baked/index.txt").string()),
              std::string::npos);
    EXPECT_EQ(log_.content_errors(), 1);
}

TEST_F(AssetsTest, BadIndexLinesAreContentErrorsAndTheRestStillServes) {
    write("index.txt", "picture crib/On crib/On.png 128 96\nsound broken\n");
    Assets assets(dir_, log_);
    ASSERT_EQ(lines_.size(), 1u);
    // The 2 is the line's place in the index file, where the broken sound follows a valid picture.
    EXPECT_EQ(lines_[0], "content error: assets: " + (dir_ / "index.txt").string() +
                             ":2: sound needs PATH FILE");
    EXPECT_EQ(assets.picture("crib/On").width, 128);
}

// A line plays in the language set, in the source language where it has no take in that one;
// an unknown language leaves the language as it was.
TEST_F(AssetsTest, AVoiceLinePlaysInTheLanguageSetOrElseInTheSourceLanguage) {
    fs::create_directories(dir_ / "@en");
    fs::create_directories(dir_ / "@es");
    write("index.txt",
          "language en\nlanguage es\nlanguage fr\n"
          "line hi en @en/hi.wav\nline hi es @es/hi.wav\nline hi fr @fr/hi.wav\n"
          "line bye en @en/bye.wav\n");
    // An index that declares languages also needs a texts file. An empty one is enough to keep the
    // log clear, as the test requires at its end.
    write("texts.txt", "");
    write("@en/hi.wav", "wav");
    write("@es/hi.wav", "wav");
    write("@en/bye.wav", "wav");
    Assets assets(dir_, log_);
    EXPECT_EQ(assets.languages(), (std::vector<std::string>{"en", "es", "fr"}));
    // Before any choice is made, the language is the first one the index lists.
    EXPECT_EQ(assets.language(), "en");
    EXPECT_EQ(assets.sound("hi"), (dir_ / "@en/hi.wav").string());
    EXPECT_TRUE(assets.set_language("es"));
    EXPECT_EQ(assets.sound("hi"), (dir_ / "@es/hi.wav").string());
    // The line bye has only an en take, so with es set it plays that one.
    EXPECT_EQ(assets.sound("bye"), (dir_ / "@en/bye.wav").string());
    EXPECT_FALSE(assets.set_language("xx"));
    EXPECT_EQ(assets.language(), "es");
    // The fr take of hi was never written, yet the check passes while es is set: it does not
    // report a missing take of a language not in use.
    EXPECT_TRUE(assets.check().empty());
    EXPECT_TRUE(lines_.empty());
}

// In the browser a language's takes arrive in a package of their own while the game runs: a
// take not there yet is silence (not the source language's), reported once, and the line plays
// once the take has come. Nor does a missing source take silence a language whose take is there.
TEST_F(AssetsTest, AVoiceLineWhoseTakeIsNotThereYetIsSilentUntilItComes) {
    write("index.txt", "language en\nlanguage fr\nline hi en @en/hi.wav\nline hi fr @fr/hi.wav\n");
    write("texts.txt", "");
    fs::create_directories(dir_ / "@en");
    write("@en/hi.wav", "wav");
    Assets assets(dir_, log_);
    EXPECT_EQ(assets.sound("hi"), (dir_ / "@en/hi.wav").string());
    ASSERT_TRUE(assets.set_language("fr"));
    // The en file is still on disk, so an empty answer shows that the store did not fall back to
    // it.
    EXPECT_EQ(assets.sound("hi"), "");
    EXPECT_EQ(assets.sound("hi"), "");
    ASSERT_EQ(lines_.size(), 1u);
    // The take is reported as hi@fr, so the message says which language's file is absent.
    EXPECT_NE(lines_[0].find("asset 'hi@fr' has no readable baked file"), std::string::npos);
    fs::create_directories(dir_ / "@fr");
    write("@fr/hi.wav", "wav");
    // With the en take gone, the answer can only come from the fr file. It also shows that the
    // earlier failure was not remembered: the file is looked for again.
    fs::remove_all(dir_ / "@en");
    EXPECT_EQ(assets.sound("hi"), (dir_ / "@fr/hi.wav").string());
}

TEST_F(AssetsTest, ATextReadsInTheLanguageSetAndAsWrittenWhereItHasNoTranslation) {
    write("index.txt", "language en\nlanguage es\nlanguage fr\n");
    // Each row is language, source text and translation, split by tabs. Hi is translated only into
    // fr, so es has to return it unchanged.
    write("texts.txt", "es\tTap to play!\t¡Toca para jugar!\nfr\tHi\tSalut\n");
    Assets assets(dir_, log_);
    EXPECT_EQ(assets.text("Tap to play!"), "Tap to play!");
    ASSERT_TRUE(assets.set_language("es"));
    EXPECT_EQ(assets.text("Tap to play!"), "¡Toca para jugar!");
    EXPECT_EQ(assets.text("Hi"), "Hi");
    EXPECT_EQ(assets.text("42"), "42");
    ASSERT_TRUE(assets.set_language("fr"));
    EXPECT_EQ(assets.text("Hi"), "Salut");
    // The source language has no rows of its own, so going back to it gives the text as written.
    ASSERT_TRUE(assets.set_language("en"));
    EXPECT_EQ(assets.text("Hi"), "Hi");
    EXPECT_EQ(log_.content_errors(), 0);
}

TEST_F(AssetsTest, MissingTextsForLanguagesAreOneContentError) {
    write("index.txt", "language en\nlanguage es\n");
    Assets assets(dir_, log_);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("assets: no texts at"), std::string::npos);
    ASSERT_TRUE(assets.set_language("es"));
    // Without a texts file the language can still be set, and texts come back as written.
    EXPECT_EQ(assets.text("Hi"), "Hi");
}

TEST(AssetsDirectory, TheBuildBakesBesideTheProgramsItBuilds) {
    // Both sides are made canonical so that links or dot segments cannot make one directory look
    // like two. The call fails if either path does not exist.
    EXPECT_EQ(fs::canonical(Assets::of_this_program()), fs::canonical(NESTLING_ASSETS_DIR));
}

// Installed, the program is PREFIX/bin/nestling and its assets PREFIX/share/nestling/assets; a
// build tree's assets beside the program win.
TEST_F(AssetsTest, AnInstalledProgramFindsItsAssetsUnderItsPrefix) {
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "share/nestling/assets");
    write("share/nestling/assets/index.txt", "");
    // Paths compare by their elements, not by what they point to, so the result must already be
    // free of steps such as bin/.. to match.
    EXPECT_EQ(Assets::of_program(dir_ / "bin"),
              (dir_ / "share/nestling/assets").lexically_normal());
    // The installed tree stays in place, so both candidates now exist and the order of preference
    // is really tested.
    fs::create_directories(dir_ / "bin/assets");
    write("bin/assets/index.txt", "");
    EXPECT_EQ(Assets::of_program(dir_ / "bin"), dir_ / "bin/assets");
}

}  // namespace
}  // namespace nestling
