#include <cctype>
#include <filesystem>
#include <regex>

#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

struct SwitchCase {
  const char* what;
  const char* removed;  // game file taken away first, or nullptr
  bool stormless;       // grey.hst kept, but with every storm slot empty
  const char* layer;    // the switch looked at
  bool greyed;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }

class ZenoviewHtmlSwitchTest : public ZenoviewGameTest, public testing::WithParamInterface<SwitchCase> {};

// A switch whose layer the game lacks is written disabled and greyed; one with
// something to show is live. The ion storms layer is written even when empty.
TEST_P(ZenoviewHtmlSwitchTest, SwitchIsGreyedWhenTheGameLacksItsLayer) {
  const SwitchCase& c = GetParam();
  if (c.removed != nullptr) fs::remove(GamePath(c.removed));
  if (c.stormless) WriteFileBytes(GamePath("grey.hst"), std::string(2869, '\0'));
  const std::string html = base_ + "/report.html";
  ASSERT_EQ(RunViewer({"--html", html, game_, root_}), 0) << TakeConsole();
  const std::string page = ReadFileBytes(html);
  std::smatch label;
  ASSERT_TRUE(std::regex_search(page, label,
                                std::regex(std::string("<label[^>]*><input [^>]*id=\"switch-") + c.layer + "\"[^>]*>")))
      << page.substr(0, 2000);
  const std::string tag = label.str();
  EXPECT_EQ(tag.find(" disabled") != std::string::npos, c.greyed) << tag;
  EXPECT_EQ(tag.find("class=\"absent\"") != std::string::npos, c.greyed) << tag;
}

INSTANTIATE_TEST_SUITE_P(Layers, ZenoviewHtmlSwitchTest,
                         testing::Values(SwitchCase{"storms of the game", nullptr, false, "storms", false},
                                         SwitchCase{"no storm in grey.hst", nullptr, true, "storms", true},
                                         SwitchCase{"no grey.hst", "grey.hst", false, "storms", true},
                                         SwitchCase{"ships of the game", nullptr, false, "ships", false},
                                         SwitchCase{"no ship.hst", "ship.hst", false, "ships", true},
                                         SwitchCase{"wormholes of the game", nullptr, false, "wormholes", false},
                                         SwitchCase{"no wormhole.txt", "wormhole.txt", false, "wormholes", true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                           std::string name = info.param.what;
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace

}  // namespace zenomap
