/*
 * Builds the HTML gallery of a fairness search from seeds that are already scored. The seeds to
 * show are picked from the ranking, their universes are made again in a scratch directory by a
 * pool of workers, and then one loop on the calling thread reads each one back, keeps its small
 * map as SVG text and writes its full report. The page is put together last, from those strings
 * alone, so nothing in it points into the scratch directory. A seed without a universe keeps its
 * card, with the reason in place of the map.
 */
#include "tools/zenotune/fairest_gallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/messages.h"
#include "tools/zenotune/fairest_report.h"
#include "tools/zenotune/run_pool.h"
#include "tools/zenotune/scratch_directory.h"
#include "tools/zenoview/html_report.h"
#include "tools/zenoview/picture_file.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/svg_text.h"
#include "tools/zenoview/universe_view.h"

namespace zenomap {

namespace fs = std::filesystem;

namespace {

// One seed on the page and why it is there.
struct Shown {
  Shown(const SeedOutcome* outcome, std::size_t rank, const char* role) : Outcome(outcome), Rank(rank), Role(role) {}
  // Borrowed through the ranking, so the ranked outcomes must outlive the page.
  const SeedOutcome* Outcome;
  std::size_t Rank;  // 1 for the fairest
  const char* Role;  // "best", "median" or "worst"
  // Stays false until DrawSeed has the map; Card then shows either the linked map or Problem,
  // never both.
  bool Made = false;
  std::string Problem;  // why its universe could not be made or drawn
  std::string MapSvg;   // the small map
  std::string Widest;   // its widest spread
};

// The fairest K, then the median and the least fair seed unless they are
// among those already.
std::vector<Shown> ChooseSeeds(const std::vector<const SeedOutcome*>& ranked, int best) {
  // With 10 ranked seeds and best 3, indices 0 to 2 are the best, the median is index (10 - 1) / 2
  // = 4 (rank 5) and the worst is index 9 (rank 10). With 4 ranked seeds the median is index 1,
  // already shown, so only index 3 is added. No seed comes twice, which matters because scratch
  // directories and report names are made from the seed alone.
  std::vector<Shown> shown;
  const std::size_t count = std::min(ranked.size(), static_cast<std::size_t>(best));
  for (std::size_t k = 0; k < count; ++k) shown.emplace_back(ranked[k], k + 1, "best");
  if (ranked.empty()) return shown;
  const std::size_t median = (ranked.size() - 1) / 2, worst = ranked.size() - 1;
  if (median >= count) shown.emplace_back(ranked[median], median + 1, "median");
  // With best 0 and a single ranked seed, median and worst are both index 0; the second test keeps
  // it from being added again.
  if (worst >= count && worst != median) shown.emplace_back(ranked[worst], worst + 1, "worst");
  return shown;
}

// Takes three bytes at a time as a 24-bit number and writes it as four 6-bit digits. A short last
// group is filled with zero bits, and each missing byte turns one digit into '='. "Ma" gives n = 2
// and the value 0x4D6100, whose digits 19, 22 and 4 make "TWE" before the one '=': "TWE=".
std::string Base64(const std::string& bytes) {
  static const char* const kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t k = 0; k < bytes.size(); k += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - k);
    unsigned value = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended where char is
    // signed, which would overwrite the bytes already shifted in.
    for (std::size_t j = 0; j < 3; ++j) value = value << 8 | (j < n ? static_cast<unsigned char>(bytes[k + j]) : 0u);
    for (std::size_t j = 0; j < 4; ++j) text += j <= n ? kDigits[(value >> (18 - 6 * j)) & 63] : '=';
  }
  return text;
}

// The last part of a path, so that the gallery links to its reports relatively and both can be
// moved together.
std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// Draws the seed's universe: the small map for the gallery and the full
// report beside it.
void DrawSeed(Shown& seed, const fs::path& copy, const RunSettings& settings, const GalleryRequest& request,
              std::string& noted, bool& written) {
  UniverseView view;
  if (!LoadGameDirectory(copy.string(), settings.RootDirectory, view, noted)) {
    seed.Problem = "its universe could not be read back";
    return;
  }
  // The name is taken from the settings because the copy that was read lies in a scratch directory
  // and its own name would tell the reader nothing.
  view.GameName = settings.GameDirectory.filename().string() + ", seed " + std::to_string(seed.Outcome->Seed);
  PictureOptions small;
  small.Territories = true;
  small.Rivals = true;
  seed.MapSvg = RenderMapSvg(view, small);
  seed.Widest = view.FairnessKnown ? WidestSpreadText(view.Fairness) : "";
  seed.Made = true;
  // Card builds its link with the same function and the same arguments, so link and file name
  // agree.
  const std::string report = SeedReportPath(request.Path, seed.Outcome->Seed);
  if (WritePictureFile(report, RenderHtmlReport(view, PictureOptions{})))
    std::fprintf(stderr, "zenotune: report of seed %d written to %s\n", seed.Outcome->Seed, report.c_str());
  else
    written = false;
}

// Page puts this text between the style tags unescaped. Its selectors are the class names written
// by Card, SpreadTable and Page, so a class must be renamed in both places.
constexpr const char* kStyle = R"CSS(
body { margin: 0; padding: 12px 18px; background: #0b1020; color: #e8eaf0;
       font: 14px "DejaVu Sans", Verdana, Arial, sans-serif; }
h1 { font-size: 20px; margin: 0 0 4px; }
h2 { font-size: 16px; margin: 18px 0 8px; }
p.hint { color: #a3abc2; font-size: 12px; margin: 2px 0 10px; }
.seeds { display: grid; grid-template-columns: repeat(auto-fill, minmax(300px, 1fr)); gap: 14px; }
.seed { background: #141c33; border: 1px solid #34405e; border-radius: 6px; padding: 8px 10px; }
.seed h3 { font-size: 15px; margin: 0 0 4px; }
.seed a { color: #9fc0ff; }
.seed img { width: 100%; height: auto; display: block; margin: 4px 0; border: 0; }
.seed .score { font-weight: bold; color: #ffd28a; }
.seed table { border-collapse: collapse; font-size: 11px; margin: 4px 0; }
.seed th, .seed td { padding: 1px 5px; text-align: right; border-bottom: 1px solid #232d4a; }
.seed th { color: #a3abc2; font-weight: normal; }
.seed td.widest { color: #ffb0a0; font-weight: bold; }
.seed code { display: block; font-size: 11px; background: #0b1020; padding: 3px 5px; border-radius: 3px;
             white-space: pre-wrap; word-break: break-all; margin-top: 4px; }
.seed .detail { font-size: 12px; color: #c3cae0; }
)CSS";

// Builds the heading row and the value row in one pass, so both have the same columns in the same
// order. The column that the score names as its worst gets the class that the style sheet
// highlights.
std::string SpreadTable(const SeedOutcome& outcome) {
  std::string head, cells;
  for (int c = 0; c < kComparedColumns; ++c) {
    head += std::string("<th>") + kFairnessColumnNames[c] + "</th>";
    const bool widest = c == outcome.Score.WorstColumn;
    cells += std::string("<td") + (widest ? " class=\"widest\"" : "") + " data-column=\"" + kFairnessColumnNames[c] +
             "\">" + FormatSpread(outcome.Fairness.Spreads[c]) + "</td>";
  }
  return "<table class=\"spreads\"><tr><th></th>" + head + "</tr><tr><th>spread</th>" + cells + "</tr></table>\n";
}

std::string Card(const Shown& seed, const GalleryRequest& request) {
  const SeedOutcome& o = *seed.Outcome;
  const std::string report = FileName(SeedReportPath(request.Path, o.Seed));
  // RunTail is joined on without a blank, so it must bring its own. With KeepMap and seed 42 the
  // line starts "zenomap -m -s 42".
  const std::string line =
      std::string("zenomap ") + (request.KeepMap ? "-m " : "") + "-s " + std::to_string(o.Seed) + request.RunTail;
  // Role is a plain C string; the conversion to std::string makes this compare the text and not
  // the pointers.
  const std::string title = std::string(seed.Role) == "median"  ? "median, rank " + std::to_string(seed.Rank)
                            : std::string(seed.Role) == "worst" ? "least fair, rank " + std::to_string(seed.Rank)
                                                                : "rank " + std::to_string(seed.Rank);
  // The score, spreads and least favoured race come from the search's outcome and not from the
  // universe made again, so they are shown even when there is no picture. Text that may hold
  // markup characters, such as race names and problems, goes through EscapeXml.
  std::string html = "<div class=\"seed\" data-seed=\"" + std::to_string(o.Seed) + "\" data-rank=\"" +
                     std::to_string(seed.Rank) + "\" data-role=\"" + seed.Role + "\" data-score=\"" +
                     FormatScore(o.Score) + "\">\n<h3>" + EscapeXml(title) + ": seed " + std::to_string(o.Seed) +
                     "</h3>\n<div>score <span class=\"score\">" + FormatScore(o.Score) + "</span>, widest " +
                     kFairnessColumnNames[o.Score.WorstColumn] + " " + FormatSpread(o.Score.WorstSpread) +
                     "; least favoured: " +
                     EscapeXml(o.Fairness.LeastFavoured == 0
                                   ? "-"
                                   : std::to_string(o.Fairness.LeastFavoured) + " " + o.Fairness.LeastFavouredName) +
                     "</div>\n";
  // The map is embedded as a data URI, which keeps the gallery a single file; only the full report
  // is a separate one.
  if (seed.Made)
    html += "<a class=\"open-report\" href=\"" + EscapeXml(report) + "\"><img alt=\"map of seed " +
            std::to_string(o.Seed) + " with its territories\" src=\"data:image/svg+xml;base64," + Base64(seed.MapSvg) +
            "\"></a>\n";
  else
    html += "<p class=\"detail\">No picture: " + EscapeXml(seed.Problem) + ".</p>\n";
  html += SpreadTable(o);
  if (!seed.Widest.empty()) html += "<div class=\"detail\">" + EscapeXml(seed.Widest) + "</div>\n";
  html += "<code>" + EscapeXml(line) + "</code>\n";
  if (seed.Made) html += "<div class=\"detail\"><a href=\"" + EscapeXml(report) + "\">open the full report</a></div>\n";
  return html + "</div>\n";
}

std::string Page(const FairestSearch& search, const std::vector<Shown>& shown, const GalleryRequest& request,
                 std::size_t scored) {
  // From 1 with Count 100 gives "100 universes, seeds 1 to 100"; Count 1 drops the plural and the
  // range.
  const std::string title = "Fairest starts of " + std::to_string(search.Count) +
                            (search.Count == 1 ? " universe, seed " : " universes, seeds ") +
                            std::to_string(search.From) +
                            (search.Count == 1 ? "" : " to " + std::to_string(search.From + search.Count - 1));
  std::string best, compared;
  // Sorts the cards into the two sections by role and keeps the order of shown, so the best stay
  // fairest first and the median comes before the worst.
  for (const Shown& seed : shown) (std::string(seed.Role) == "best" ? best : compared) += Card(seed, request);
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     EscapeXml(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" +
                     EscapeXml(title) + "</h1>\n<p class=\"hint\">" + std::to_string(scored) +
                     " seeds scored. The score is the mean of ln(spread) over the columns nearest, near, far, cash, "
                     "T, D and M: 0 when every race has the same, inf when a race has none of one. Each map shows "
                     "the races' territories (the points nearer a homeworld than any other) and the line to each "
                     "homeworld's nearest rival; click a map to open its full report.</p>\n";
  html += "<h2>The fairest seeds</h2>\n<div class=\"seeds\" id=\"best\">\n" + best + "</div>\n";
  // When the best already take in the median and the worst, there is nothing to compare and the
  // whole section is left out.
  if (!compared.empty())
    html += "<h2>For comparison</h2>\n<div class=\"seeds\" id=\"compared\">\n" + compared + "</div>\n";
  return html + "</body>\n</html>\n";
}

}  // namespace

// "out/fair.html" and seed 7 give "out/fair-seed-7.html". Just the last extension is dropped, so
// "fair.v2.html" becomes "fair.v2-seed-7.html".
std::string SeedReportPath(const std::string& galleryPath, int32_t seed) {
  const fs::path path(galleryPath);
  return (path.parent_path() / (path.stem().string() + "-seed-" + std::to_string(seed) + ".html")).string();
}

bool WriteFairestGallery(const RunSettings& settings, const FairestSearch& search,
                         const std::vector<SeedOutcome>& outcomes, const GalleryRequest& request) {
  const std::vector<const SeedOutcome*> ranked = RankSeeds(outcomes);
  std::vector<Shown> shown = ChooseSeeds(ranked, search.Best);
  ScratchDirectory scratch;
  std::string error;
  if (!scratch.Create(error)) {
    PrintError("No gallery: %s", error.c_str());
    return false;
  }
  // The universes are made side by side; they are drawn one at a time, as
  // the viewer's readers share the run's directories (core/files.h).
  std::vector<std::string> problems(shown.size());
  // Workers write to different elements at the same time. That is allowed for vector<char>, while
  // vector<bool> may pack neighbours into one byte and would make it a data race. The zeros mean
  // that a job that never ran counts as not made.
  std::vector<char> made(shown.size(), 0);
  RunInPool(
      shown.size(), settings.Jobs,
      [&](std::size_t k, int slot) {
        // One directory for each seed keeps the parallel runs apart. The drawing loop below builds
        // the same path again and reads its "game" subdirectory, so the two must change together.
        const fs::path run = scratch.Path() / ("seed-" + std::to_string(shown[k].Outcome->Seed));
        made[k] = MakeSeedUniverse(settings, shown[k].Outcome->Seed, run, slot, problems[k]) ? 1 : 0;
      },
      [](std::size_t, std::size_t) {});
  bool written = true;
  // A copy, because DrawSeed hands it by reference to each load in turn, and what one load leaves
  // in it is what the next one sees.
  std::string noted = request.DataDirectoryNoted;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    if (made[k] == 0) {
      shown[k].Problem = "zenomap made no universe: " + problems[k];
      continue;
    }
    DrawSeed(shown[k], scratch.Path() / ("seed-" + std::to_string(shown[k].Outcome->Seed)) / "game", settings, request,
             noted, written);
  }
  // Written after the reports, so the links are in place when the page appears. Without the page
  // the result is false whatever became of the reports; with it, one failed report is enough to
  // make it false.
  if (!WritePictureFile(request.Path, Page(search, shown, request, ranked.size()))) return false;
  std::fprintf(stderr, "zenotune: gallery of %zu seeds written to %s\n", shown.size(), request.Path.c_str());
  return written;
}

}  // namespace zenomap
