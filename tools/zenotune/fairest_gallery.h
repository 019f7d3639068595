// The gallery of a fairest-start search: one self-contained page with the
// fairest seeds side by side, fairest first, each a small map with the
// races' territories, its spreads and score and the zenomap line that makes
// it; then the median and the least fair seed for comparison. Each seed's
// full report is written beside the gallery and opens from it.
#pragma once

#include <string>
#include <vector>

#include "tools/zenotune/fairest.h"

namespace zenomap {

struct GalleryRequest {
  std::string Path;     // the gallery, ending in .html or .htm
  std::string RunTail;  // what follows "zenomap -s SEED" in the line a game master runs
  bool KeepMap = false;
  std::string DataDirectoryNoted;  // the installed data directory already named on standard error
};

// The report of one seed beside the gallery: GALLERY-seed-N.html.
std::string SeedReportPath(const std::string& galleryPath, int32_t seed);

// Makes the universes of the seeds shown again (the same seeds and settings
// make the same universes), draws them and writes the reports and the
// gallery. False after a message naming what could not be made or written.
bool WriteFairestGallery(const RunSettings& settings, const FairestSearch& search,
                         const std::vector<SeedOutcome>& outcomes, const GalleryRequest& request);

}  // namespace zenomap
