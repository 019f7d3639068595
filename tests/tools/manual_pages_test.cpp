// The manual pages as the build fills them in: every page names the data
// directory of this configuration, and no other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace zenomap {

namespace {

namespace fs = std::filesystem;

TEST(ManualPages, EveryPageNamesTheConfiguredDataDirectoryOnly) {
  const fs::path pages = fs::path(ZENOMAP_DATA_DIR).parent_path() / "docs";
  const std::regex dataPath(R"([^ ,;()]*share/zenomap/data\b)");
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(pages)) {
    if (entry.path().extension() != ".1") continue;
    ++seen;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    int named = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), dataPath); it != std::sregex_iterator(); ++it) {
      ++named;
      EXPECT_EQ(it->str(), ZENOMAP_INSTALLED_DATA_PATH) << entry.path().filename();
    }
    EXPECT_GT(named, 0) << entry.path().filename() << " names no data directory";
    EXPECT_EQ(page.find("@ZENOMAP_"), std::string::npos) << entry.path().filename();
  }
  EXPECT_EQ(seen, 4);
}

}  // namespace

}  // namespace zenomap
