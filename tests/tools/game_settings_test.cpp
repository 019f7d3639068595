// The viewer reads a game's settings through the generator's own readers,
// prints nothing and keeps what they would have stopped the run with.
#include "tools/zenoview/fairness/game_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gamedata/hostconfig.h"
#include "settings/zconfig.h"
#include "support/file_bytes.h"
#include "support/game_data.h"

namespace zenomap {

namespace {

// One row of the table: the files laid down, then the outcome. read is what ReadGameSettings
// returns, and the fields after it are compared with game.Origin.
struct SettingsCase {
  const char* what;
  const char* zconfig;  // null: no zconfig.src; "/": a directory of the name
  const char* zenomap;  // likewise for zenomap.src
  bool read;
  std::string problem;  // "@" stands for the game directory
  // Not the same as the file being there: a file that is present but stops the reading leaves its
  // flag false, as NumShips = 5 does for the host file.
  bool hostFile, generatorFile;
  // The file named as the setting's source, or "defaults". It can be zconfig.src even where that
  // file has no line for the setting, as the two kShortRaces rows show.
  const char* wrapSource;
  const char* rectangleSource;
};

class GameSettingsTest : public GameDataTest, public testing::WithParamInterface<SettingsCase> {
 protected:
  // Null has to be handled first, since a std::string cannot be built from it. The std::string is
  // there so that "/" is compared by its text and not by its address.
  void Put(const char* name, const char* text) {
    if (text == nullptr) return;
    if (std::string(text) == "/") {
      std::filesystem::create_directory(Path(name));
    } else {
      WriteFileBytes(Path(name), text);
    }
  }
};

TEST_P(GameSettingsTest, ReadAsTheGeneratorReadsThem) {
  const SettingsCase& c = GetParam();
  SetAllDefaults(*data);
  Put("zconfig.src", c.zconfig);
  Put("zenomap.src", c.zenomap);
  // The result is dropped, so that the check below covers only what ReadGameSettings itself
  // prints.
  TakeConsole();
  GameSettings game;
  EXPECT_EQ(ReadGameSettings(*data, game), c.read);
  EXPECT_EQ(TakeConsole(), "");
  std::string problem = c.problem;
  // The rows cannot know the game directory, so it is filled in here. Only the first "@" is
  // replaced, which is enough while no row holds two.
  if (const std::size_t at = problem.find('@'); at != std::string::npos) problem.replace(at, 1, directory_);
  EXPECT_EQ(game.Origin.Problem, problem);
  EXPECT_EQ(game.Origin.HostFile, c.hostFile);
  EXPECT_EQ(game.Origin.GeneratorFile, c.generatorFile);
  EXPECT_EQ(game.Origin.WrapSource, c.wrapSource);
  EXPECT_EQ(game.Origin.RectangleSource, c.rectangleSource);
}

const char* const kShortRaces = "PlayerRace = 1,2\n";
// Expected only in the row whose zenomap.src is refused as well. There the problems are joined by
// "; " in the order they arose; when the settings are read after all, Problem stays empty.
const std::string kShortRacesError = "zconfig.src: too few values in assignment to 'PlayerRace'";
// Starts with the quote that closes the path in "unable to open '@/...".
const std::string kDirectory = "' for reading: it is a directory, not a regular file";

INSTANTIATE_TEST_SUITE_P(
    Cases, GameSettingsTest,
    testing::Values(
        SettingsCase{"no files", nullptr, nullptr, true, "", false, false, "defaults", "defaults"},
        SettingsCase{"both files", "AllowWraparoundMap = Yes\n", "%ZENOMAP\nWraparoundRectangle = 0,0,2000,2000\n",
                     true, "", true, true, "zconfig.src", "zenomap.src"},
        // The generator goes on after this error of the host file, and so do the settings.
        SettingsCase{"a refused host line", kShortRaces, "%ZENOMAP\nAllowWraparoundMap = No\n", true, "", true, true,
                     "zenomap.src", "zconfig.src"},
        SettingsCase{"refused settings after a refused host line", kShortRaces, "%ZENOMAP\nNoSuchKey = 1\n", false,
                     kShortRacesError +
                         "; Not valid ZENOMAP parameter : NoSuchKey; zenomap.src: parameter error at line 2; Config "
                         "file cannot be processed.",
                     true, false, "zconfig.src", "zconfig.src"},
        SettingsCase{"a host number out of range", "NumShips = 5\n", "%ZENOMAP\n", false,
                     "zconfig.src: value 5 outside allowed range [100, 999] in assignment to 'NumShips'", false, false,
                     "defaults", "defaults"},
        SettingsCase{"a settings file that is a directory", nullptr, "/", false,
                     "unable to open '@/zenomap.src" + kDirectory, false, false, "defaults", "defaults"},
        SettingsCase{"a host file that is a directory", "/", nullptr, false,
                     "unable to open '@/zconfig.src" + kDirectory, false, false, "defaults", "defaults"}),
    [](const testing::TestParamInfo<SettingsCase>& info) {
      // Test names may hold only letters, digits and underscores, so "no files" becomes no_files.
      // Two rows must not differ in other characters alone, or their names would clash.
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace

}  // namespace zenomap
