// What zenotune's table and plot say about a sweep whose every run has a
// known outcome: a stand-in zenomap reads the swept values from its copy of
// the settings and finishes with a given number of successes, refuses with
// an error message or fails. The plot is read back through an XML parser
// and checked against those outcomes: each bar's or cell's place from its
// values, its colour and texts from its run, the legend's labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "support/case_names.h"
#include "support/svg_elements.h"
#include "tools/zenotune/sweep_plot.h"
#include "tune_fixture.h"

namespace zenomap {

namespace {

using tune_fixture::TuneTest;

constexpr int kTests = 4;

enum class Result { Completed, Refused, Failed };

struct ScriptedRun {
  std::string values;  // the run's swept values, "400" or "400,100"
  Result result;
  int successes = 0;  // of kTests, when completed
};

struct PictureCase {
  const char* what;
  std::vector<std::string> keys;  // Key=From:To:Step, one or two
  std::vector<ScriptedRun> runs;  // every cell, in any order
  std::vector<std::string> options = {};
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.what; }

ScriptedRun Done(const std::string& values, int successes) { return {values, Result::Completed, successes}; }
ScriptedRun Refused(const std::string& values) { return {values, Result::Refused}; }
ScriptedRun Failed(const std::string& values) { return {values, Result::Failed}; }

std::string KeyOf(const std::string& sweep) { return sweep.substr(0, sweep.find('=')); }

double Rate(const ScriptedRun& run) { return static_cast<double>(run.successes) / kTests; }

// The rate as the table writes it ("75.00"), and in whole percent ("75 %").
std::string Hundredths(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", rate * 100);
  return text;
}
std::string WholePercent(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f %%", rate * 100);
  return text;
}

// What the table and a cell's tooltip say of a run without a result.
std::string NoResultText(const ScriptedRun& run) {
  return run.result == Result::Refused ? "refused: scripted refusal of " + run.values
                                       : "failed: zenomap ended with status 3 without an error message";
}

// The shell lines of the stand-in: the values of the keys in the copy's
// settings, joined by commas, pick the outcome.
std::string Script(const PictureCase& c) {
  std::string script = "for argument; do copy=$argument; done\nvalues=";
  for (std::size_t k = 0; k < c.keys.size(); ++k)
    script += std::string(k > 0 ? "," : "") + "$(sed -n 's/^" + KeyOf(c.keys[k]) + " = //p' \"$copy/zenomap.src\")";
  script += "\ncase \"$values\" in\n";
  for (const ScriptedRun& run : c.runs) {
    script += run.values + ") ";
    if (run.result == Result::Completed)
      script += "printf 'tests " + std::to_string(kTests) + "\\nsuccesses " + std::to_string(run.successes) +
                "\\nplanet_generations 8\\nmap_creations 0\\nseconds 0.004\\n' > \"$ZENOMAP_TEST_SUMMARY\"";
    else if (run.result == Result::Refused)
      script += "echo 'Error: scripted refusal of " + run.values + "'; exit 255";
    else
      script += "exit 3";
    script += " ;;\n";
  }
  return script + "esac\n";
}

class SweepPictureTest : public TuneTest, public testing::WithParamInterface<PictureCase> {
 protected:
  void SetUp() override {
    TuneTest::SetUp();
    const PictureCase& c = GetParam();
    for (const ScriptedRun& run : c.runs) runs_[run.values] = run;
    std::vector<std::string> arguments = {
        "--zenomap", FakeZenomap(Script(c)), "-m", "-y", std::to_string(kTests), "-j", "3", "--svg", Plot(),
        MakeGame("")};
    arguments.insert(arguments.end(), c.keys.begin(), c.keys.end());
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    run_ = Tune(arguments);
    svg_ = ReadSvgElements(Plot());
  }

  std::string Plot() const { return base_.string() + "/plot.svg"; }
  bool AnyFailed() const {
    for (const auto& [values, run] : runs_) {
      if (run.result == Result::Failed) return true;
    }
    return false;
  }
  // The run of a bar or cell, from the values its tooltip names.
  const ScriptedRun* RunOf(const SvgElement& shape) const {
    std::string values;
    for (const SvgElement* part : svg_.Inside(shape)) {
      if (part->Tag != "title") continue;
      // "Key = 400, Key2 = 100: ..."
      const std::string names = part->Text.substr(0, part->Text.find(':'));
      for (std::size_t at = names.find(" = "); at != std::string::npos; at = names.find(" = ", at + 1))
        values += (values.empty() ? "" : ",") + names.substr(at + 3, names.find(',', at) - at - 3);
    }
    const auto found = runs_.find(values);
    return found == runs_.end() ? nullptr : &found->second;
  }
  std::string TitleOf(const SvgElement& shape) const {
    for (const SvgElement* part : svg_.Inside(shape)) {
      if (part->Tag == "title") return part->Text;
    }
    return "";
  }
  // The tooltip after the values: the rate with its counts, or why there is none.
  static std::string OutcomeText(const ScriptedRun& run) {
    if (run.result != Result::Completed) return NoResultText(run);
    return Hundredths(Rate(run)) + " %" + " (" + std::to_string(run.successes) + " of " + std::to_string(kTests) + ")";
  }
  // The texts drawn with their anchor point inside the rectangle.
  std::vector<const SvgElement*> TextsIn(double x1, double y1, double x2, double y2) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement* text : svg_.WithTag("text")) {
      const double x = text->Number("x"), y = text->Number("y");
      if (x1 <= x && x <= x2 && y1 <= y && y <= y2) found.push_back(text);
    }
    return found;
  }
  // The one drawn text with this content, or null.
  const SvgElement* OnlyText(const std::string& content) const {
    const std::vector<const SvgElement*> found = svg_.Texts(content);
    EXPECT_EQ(found.size(), 1u) << "text '" << content << "'";
    return found.size() == 1 ? found[0] : nullptr;
  }

  void CheckHeatMap() const;
  void CheckBarPlot() const;
  void CheckTable() const;

  std::map<std::string, ScriptedRun> runs_;
  ProcessResult run_;
  SvgDocument svg_;
};

std::vector<std::string> LinesAfter(const std::string& out, const std::string& heading) {
  std::vector<std::string> lines;
  bool in = false;
  for (const std::string& line : small_universe::Lines(out)) {
    if (in && line.empty() && !lines.empty()) break;
    if (in && !line.empty()) lines.push_back(line);
    in = in || line == heading;
  }
  return lines;
}

// The heading names every key with its number of values; the rates, and
// for two keys the list of runs without results, are those of the runs.
void SweepPictureTest::CheckTable() const {
  const PictureCase& c = GetParam();
  std::string heading = "Sweep of ";
  std::vector<std::vector<std::string>> axes;
  for (std::size_t k = 0; k < c.keys.size(); ++k) {
    std::set<std::string> values;
    for (const ScriptedRun& run : c.runs) {
      std::istringstream parts(run.values);
      std::string part;
      for (std::size_t n = 0; n <= k; ++n) std::getline(parts, part, ',');
      values.insert(part);
    }
    heading += (k > 0 ? " by " : "") + KeyOf(c.keys[k]) + " (" + std::to_string(values.size()) + " values)";
  }
  heading += ", " + std::to_string(kTests) + " tests per run, seed 1, fixed-map tests";
  EXPECT_EQ(small_universe::Lines(run_.out).at(0), heading);

  std::vector<std::string> noResults;
  for (const ScriptedRun& run : c.runs) {
    if (run.result == Result::Completed) continue;
    if (c.keys.size() == 1) {
      const std::string label = KeyOf(c.keys[0]);
      const std::string row =
          std::string(label.size() - run.values.size(), ' ') + run.values + "  " + NoResultText(run);
      EXPECT_EQ(small_universe::CountLine(run_.out, row), 1u) << row << "\n" << run_.out;
      continue;
    }
    const std::size_t comma = run.values.find(',');
    noResults.push_back("  " + KeyOf(c.keys[0]) + " = " + run.values.substr(0, comma) + ", " + KeyOf(c.keys[1]) +
                        " = " + run.values.substr(comma + 1) + ": " + NoResultText(run));
  }
  if (c.keys.size() == 2) {
    EXPECT_EQ(LinesAfter(run_.out, "Runs without results:"), noResults) << run_.out;
  }
  // The rate of every completed run where its row (and column) put it.
  const std::vector<std::string> grid = LinesAfter(run_.out, c.keys.size() == 1 ? heading : "Success rate %");
  ASSERT_GE(grid.size(), 2u) << run_.out;
  const std::vector<std::string> header = tune_fixture::Words(grid[0]);
  for (std::size_t line = 1; line < grid.size(); ++line) {
    const std::vector<std::string> words = tune_fixture::Words(grid[line]);
    if (c.keys.size() == 1) {
      const ScriptedRun& run = runs_.at(words[0]);
      if (run.result == Result::Completed) {
        EXPECT_EQ(words.at(2), Hundredths(Rate(run))) << grid[line];
      }
      continue;
    }
    ASSERT_EQ(words.size(), header.size() - 2) << grid[line];  // the corner is "A \ B"
    for (std::size_t column = 1; column < words.size(); ++column) {
      const ScriptedRun& run = runs_.at(words[0] + "," + header[column + 2]);
      const std::string expected = run.result == Result::Completed ? Hundredths(Rate(run))
                                   : run.result == Result::Refused ? "refused"
                                                                   : "failed";
      EXPECT_EQ(words[column], expected) << run.values;
    }
  }
}

// A cell per pair of values, under its column's label and beside its row's;
// a finished run's cell in the legend's colour of its rate with the rate on
// it, a run without a result grey with the reason; the legend runs from
// "0 %" at its foot to "100 %" at its head.
void SweepPictureTest::CheckHeatMap() const {
  const std::vector<const SvgElement*> legends = svg_.WithClass("legend");
  ASSERT_EQ(legends.size(), 1u);
  const SvgElement& legend = *legends[0];
  const double legendTop = legend.Number("y"), legendHeight = legend.Number("height");
  std::set<std::string> legendTexts;
  for (const SvgElement* text : TextsIn(legend.Number("x"), 0, 1e9, 1e9)) {
    legendTexts.insert(text->Text);
    const double share = std::stod(text->Text) / 100;
    EXPECT_NEAR(text->Number("y") - 4, legendTop + legendHeight * (1 - share), 0.1) << text->Text;
  }
  EXPECT_EQ(legendTexts, (std::set<std::string>{"0 %", "50 %", "100 %"}));
  std::map<double, std::string> stops;  // the gradient's colour at each share, from the foot
  for (const SvgElement* stop : svg_.WithTag("stop"))
    stops[std::stod(stop->Get("offset")) / 100] = stop->Get("stop-color");

  const std::vector<const SvgElement*> cells = svg_.WithClass("cell");
  EXPECT_EQ(cells.size(), runs_.size());
  std::set<std::string> greys;
  for (const SvgElement* cell : cells) {
    const ScriptedRun* run = RunOf(*cell);
    ASSERT_NE(run, nullptr) << TitleOf(*cell);
    SCOPED_TRACE(run->values);
    const double x = cell->Number("x"), y = cell->Number("y");
    const double x2 = x + cell->Number("width"), y2 = y + cell->Number("height");
    const std::size_t comma = run->values.find(',');
    const SvgElement* row = OnlyText(run->values.substr(0, comma));
    const SvgElement* column = OnlyText(run->values.substr(comma + 1));
    ASSERT_TRUE(row != nullptr && column != nullptr);
    EXPECT_TRUE(x <= column->Number("x") && column->Number("x") <= x2) << "under its column's label";
    EXPECT_TRUE(y <= row->Number("y") && row->Number("y") <= y2) << "beside its row's label";
    EXPECT_NE(TitleOf(*cell).find(": " + OutcomeText(*run)), std::string::npos) << TitleOf(*cell);
    const bool completed = run->result == Result::Completed;
    EXPECT_EQ(cell->HasClass("no-result"), !completed);
    if (completed) {
      ASSERT_EQ(stops.count(Rate(*run)), 1u);
      EXPECT_EQ(cell->Get("fill"), stops.at(Rate(*run)));
    } else {
      greys.insert(cell->Get("fill"));
    }
    std::vector<std::string> inside;
    for (const SvgElement* text : TextsIn(x, y, x2, y2)) inside.push_back(text->Text);
    const std::string shown = completed                        ? Hundredths(Rate(*run)) + " %"
                              : run->result == Result::Refused ? "refused"
                                                               : "failed";
    EXPECT_EQ(inside, std::vector<std::string>{shown});
  }
  // Every run without a result in one grey, which no rate has.
  if (!greys.empty()) {
    ASSERT_EQ(greys.size(), 1u);
    const std::string grey = *greys.begin();
    EXPECT_TRUE(grey.size() == 7 && grey.substr(1, 2) == grey.substr(3, 2) && grey.substr(3, 2) == grey.substr(5, 2))
        << grey;
    for (const auto& [share, colour] : stops) EXPECT_NE(colour, grey) << share;
  }
}

// A bar per value in the order of the values, over its label; a finished
// run's bar as tall as its rate on the grid's scale, in its rate's colour,
// with its whole percent on top; a run without a result a full grey bar
// saying why; with --target, the target line on its grid line.
void SweepPictureTest::CheckBarPlot() const {
  std::map<std::string, double> grid;  // the y of each labelled grid line
  for (const SvgElement* line : svg_.WithClass("grid")) {
    for (const SvgElement* label : TextsIn(0, line->Number("y1") + 3, line->Number("x1"), line->Number("y1") + 5))
      grid[label->Text] = line->Number("y1");
  }
  ASSERT_EQ(grid.size(), 5u) << "grid lines at 0, 25, 50, 75 and 100 %";
  const double base = grid.at("0 %"), full = base - grid.at("100 %");
  const std::vector<const SvgElement*> bars = svg_.WithClass("bar");
  EXPECT_EQ(bars.size(), runs_.size());
  double lastX = -1;
  for (const SvgElement* bar : bars) {
    const ScriptedRun* run = RunOf(*bar);
    ASSERT_NE(run, nullptr) << TitleOf(*bar);
    SCOPED_TRACE(run->values);
    EXPECT_EQ(bar->Get("data-value"), run->values);
    const double x = bar->Number("x"), x2 = x + bar->Number("width");
    const double top = bar->Number("y"), bottom = top + bar->Number("height");
    EXPECT_GT(x, lastX) << "bars in the order of their values";
    lastX = x;
    const SvgElement* label = OnlyText(run->values);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(x <= label->Number("x") && label->Number("x") <= x2 && label->Number("y") > base) << "over its label";
    EXPECT_NE(TitleOf(*bar).find(": " + OutcomeText(*run)), std::string::npos) << TitleOf(*bar);
    const bool completed = run->result == Result::Completed;
    EXPECT_EQ(bar->HasClass("no-result"), !completed);
    EXPECT_NEAR(bottom, base, 0.1);
    EXPECT_NEAR(bottom - top, completed ? full * Rate(*run) : full, 0.15);
    std::vector<std::string> texts;
    for (const SvgElement* text : TextsIn(x, top - 20, x2, base)) texts.push_back(text->Text);
    if (completed) {
      EXPECT_EQ(bar->Get("fill"), RateColour(Rate(*run)));
      EXPECT_EQ(texts, std::vector<std::string>{WholePercent(Rate(*run))}) << "its percent on top";
    } else {
      EXPECT_EQ(bar->Get("fill"), kNoResultColour);
      EXPECT_EQ(texts, std::vector<std::string>{run->result == Result::Refused ? "refused" : "failed"});
    }
  }
  const std::vector<const SvgElement*> targets = svg_.WithClass("target");
  const auto target = std::find(GetParam().options.begin(), GetParam().options.end(), "--target");
  ASSERT_EQ(targets.size(), target == GetParam().options.end() ? 0u : 1u);
  if (!targets.empty()) {
    EXPECT_NEAR(targets[0]->Number("y1"), base - full * std::stod(*(target + 1)), 0.1);
  }
}

TEST_P(SweepPictureTest, TableAndPlotSayWhatEachRunGave) {
  ASSERT_EQ(run_.status, AnyFailed() ? 1 : 0) << run_.err;
  ASSERT_TRUE(svg_.WellFormed) << svg_.Error;
  CheckTable();
  if (GetParam().keys.size() == 1)
    CheckBarPlot();
  else
    CheckHeatMap();
}

INSTANTIATE_TEST_SUITE_P(Plots, SweepPictureTest,
                         testing::Values(PictureCase{"bars",
                                                     {"HomeworldsRadius=400:900:100"},
                                                     {Done("400", 4), Done("500", 3), Refused("600"), Done("700", 2),
                                                      Done("800", 0), Failed("900")}},
                                         PictureCase{"bars with a target",
                                                     {"HomeworldsRadius=400:700:100"},
                                                     {Done("400", 4), Done("500", 1), Done("600", 2), Done("700", 0)},
                                                     {"--target", "0.5"}},
                                         PictureCase{"square heat map",
                                                     {"HomeworldsRadius=400:600:100", "MaxHWCounter=100:300:100"},
                                                     {Done("400,100", 4), Done("400,200", 2), Done("400,300", 0),
                                                      Done("500,100", 3), Refused("500,200"), Done("500,300", 1),
                                                      Failed("600,100"), Done("600,200", 4), Done("600,300", 2)}},
                                         PictureCase{"wide heat map",
                                                     {"HomeworldsRadius=400:500:100", "MaxHWCounter=100:250:50"},
                                                     {Done("400,100", 1), Refused("400,150"), Done("400,200", 4),
                                                      Done("400,250", 3), Done("500,100", 0), Done("500,150", 2),
                                                      Failed("500,200"), Done("500,250", 4)}}),
                         NameByWhat());

}  // namespace

}  // namespace zenomap
