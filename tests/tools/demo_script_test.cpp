// make demo's script (scripts/demo, what `make demo` runs once the build is
// done) in a scratch copy of the source's scripts and examples, with the
// build's programs: the first demo creates the settings from the examples,
// a second one keeps the user's edit and says so, and the closing lines name
// the HTML report first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "e2e/process_runner.h"
#include "e2e/small_universe.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

class DemoScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Made());
    const fs::path source = ZENOMAP_SOURCE_DIR, build = fs::path(ZENOMAP_DATA_DIR).parent_path();
    fs::create_directories(Path("scripts"));
    fs::copy_file(source / "scripts" / "demo", Path("scripts/demo"));
    fs::create_directories(Path("examples"));
    for (const char* name : {"zenomap.src", "zconfig.src"})
      fs::copy_file(source / "examples" / name, Path("examples/") + name);
    fs::create_directories(Path("build"));
    for (const char* part : {"app", "tools", "data", "docs"})
      fs::create_directory_symlink(build / part, Path("build/") + part);
  }
  std::string Path(const std::string& name) const { return scratch_.string() + "/" + name; }
  ProcessResult Demo() const { return RunProcess({"/bin/bash", "scripts/demo", "build"}, scratch_.string()); }

  TempDirectory scratch_;
};

// The lines after "What next:".
std::vector<std::string> NextLines(const std::string& out) {
  const std::vector<std::string> lines = small_universe::Lines(out);
  auto at = std::find(lines.begin(), lines.end(), "What next:");
  return at == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, lines.end());
}

TEST_F(DemoScriptTest, SecondDemoKeepsTheEditedSettings) {
  const ProcessResult first = Demo();
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const std::string settings = Path("build/demo-game/zenomap.src");
  EXPECT_EQ(small_universe::CountLine(first.out, "Created build/demo-game/zenomap.src from examples/zenomap.src"), 1u)
      << first.out;
  EXPECT_EQ(ReadFileBytes(settings), ReadFileBytes(Path("examples/zenomap.src")));
  for (const char* picture : {"universe.html", "universe.svg"})
    EXPECT_GT(fs::file_size(Path("build/demo-game/") + picture), 0u) << picture;
  const std::vector<std::string> next = NextLines(first.out);
  ASSERT_FALSE(next.empty()) << first.out;
  const std::string folder = fs::canonical(Path("build/demo-game")).string();
  EXPECT_EQ(next[0], "  Open the report in a browser:   file://" + folder + "/universe.html") << first.out;
  EXPECT_NE(next[1].find("zenoview --html"), std::string::npos) << next[1];

  // The game master's edit, then the second demo.
  std::string text = ReadFileBytes(settings);
  text = std::regex_replace(text, std::regex("\nHomeworldsRadius *=[^\n]*"), "\nHomeworldsRadius = 450");
  ASSERT_NE(text, ReadFileBytes(settings));
  std::ofstream(settings, std::ios::binary | std::ios::trunc) << text;
  const ProcessResult second = Demo();
  ASSERT_EQ(second.status, 0) << second.out << second.err;
  EXPECT_EQ(ReadFileBytes(settings), text);
  EXPECT_EQ(small_universe::CountLine(second.out,
                                      "Kept build/demo-game/zenomap.src with your edits (remove it to "
                                      "start again from examples/zenomap.src)"),
            1u)
      << second.out;
  EXPECT_EQ(
      small_universe::CountLine(second.out, "Kept build/demo-game/zconfig.src (the same as examples/zconfig.src)"), 1u)
      << second.out;
  EXPECT_EQ(second.out.find("Created "), std::string::npos) << second.out;
}

// An edit that zenomap refuses stops the demo, which says that the settings
// are the user's own and how to start again.
TEST_F(DemoScriptTest, RefusedEditStopsTheDemoNamingTheKeptSettings) {
  fs::create_directories(Path("build/demo-game"));
  std::ofstream(Path("build/demo-game/zenomap.src")) << "%ZENOMAP\nHomeworldsRadius = lots\n";
  const ProcessResult run = Demo();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Error: Config file cannot be processed."), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("The demo game kept your settings (build/demo-game/zenomap.src); remove them to start "
                         "again from examples/."),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadFileBytes(Path("build/demo-game/zenomap.src")), "%ZENOMAP\nHomeworldsRadius = lots\n");
}

}  // namespace

}  // namespace zenomap
