// The HTML report: the page around the interactive picture.
#include "tools/zenoview/html_report.h"

#include <cstdio>
#include <cstring>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// The selectors depend on ids and classes written by Toolbar, RaceRow and RenderHtmlReport, and on
// pinned and dragging, which the script toggles. pre-line keeps the line breaks of a details text
// set through textContent, and pointer-events: none on the layer names lets the pointer reach the
// object beneath a name.
constexpr const char* kStyle = R"CSS(
body { margin: 0; background: #0b1020; color: #e8eaf0; font: 14px "DejaVu Sans", Verdana, Arial, sans-serif; }
header { padding: 10px 16px 4px; }
h1 { font-size: 20px; margin: 0 0 6px; }
h2 { font-size: 16px; margin: 18px 0 6px; }
.toolbar { display: flex; flex-wrap: wrap; gap: 14px; align-items: center; padding: 4px 16px 8px; }
.toolbar label { cursor: pointer; user-select: none; }
.toolbar label.absent { color: #5d6580; cursor: default; }
.toolbar button { background: #1b2540; color: #e8eaf0; border: 1px solid #3a4768; border-radius: 4px;
                  padding: 2px 10px; cursor: pointer; }
main { display: flex; gap: 12px; padding: 0 16px; align-items: flex-start; }
#map { flex: 1 1 auto; min-width: 0; }
#map svg { width: 100%; height: auto; display: block; cursor: grab; }
#map svg.dragging { cursor: grabbing; }
#layer-names { pointer-events: none; }
aside { flex: 0 0 300px; position: sticky; top: 8px; }
#details { white-space: pre-line; background: #141c33; border: 1px solid #34405e; border-radius: 6px;
           padding: 10px; min-height: 120px; font-size: 13px; }
#details.pinned { border-color: #ffe135; }
.hint { color: #a3abc2; font-size: 12px; margin-top: 6px; }
section { padding: 0 16px 24px; }
table.fairness { border-collapse: collapse; font-size: 13px; }
table.fairness th, table.fairness td { padding: 3px 9px; border-bottom: 1px solid #232d4a; text-align: right; }
table.fairness th { color: #a3abc2; font-weight: normal; }
table.fairness td.text, table.fairness th.text { text-align: left; }
table.fairness tr.summary td { color: #a3abc2; }
table.fairness td.lowest { color: #ffb0a0; font-weight: bold; }
table.fairness tr.least-favoured td.race { color: #ffb0a0; font-weight: bold; }
.swatch { display: inline-block; width: 10px; height: 10px; border-radius: 5px; margin-right: 6px; }
ul.notes { color: #a3abc2; font-size: 12px; }
)CSS";

// Sets each enabled box from its layer's display attribute. describe climbs from the pointer's
// target to the nearest element with a title child. A click pins that text, another on the same
// text releases it, and moved keeps the click ending a drag from pinning. zoomAt holds the point
// under the pointer still: from scale 1 and tx 0, factor 1.25 at x 100 gives tx 100 - 125 = -25,
// and 1.25 * 100 - 25 is 100 again. Scale stays within 1 to 40; back at 1 the shift is cleared.
constexpr const char* kScript = R"JS(
(function () {
  'use strict';
  var svg = document.querySelector('#map svg');
  var view = document.getElementById('map-view');
  var details = document.getElementById('details');
  var empty = details.textContent;
  document.querySelectorAll('input[data-layer]').forEach(function (box) {
    var layer = document.getElementById('layer-' + box.getAttribute('data-layer'));
    if (box.disabled || !layer) return;
    box.checked = layer.getAttribute('display') !== 'none';
    box.addEventListener('change', function () { layer.setAttribute('display', box.checked ? 'inline' : 'none'); });
  });

  // The details of the innermost object under the pointer that has any.
  function describe(target) {
    for (var e = target; e && e !== svg; e = e.parentNode) {
      for (var c = e.firstElementChild; c; c = c.nextElementSibling) {
        if (c.tagName.toLowerCase() === 'title') return c.textContent;
      }
    }
    return null;
  }
  var pinned = false;
  function show(text, pin) {
    details.textContent = text === null ? empty : text;
    pinned = pin && text !== null;
    details.classList.toggle('pinned', pinned);
  }
  svg.addEventListener('mouseover', function (ev) { if (!pinned) show(describe(ev.target), false); });
  svg.addEventListener('mouseleave', function () { if (!pinned) show(null, false); });

  var scale = 1, tx = 0, ty = 0;
  function apply() { view.setAttribute('transform', 'translate(' + tx + ' ' + ty + ') scale(' + scale + ')'); }
  function point(ev) {
    var p = svg.createSVGPoint();
    p.x = ev.clientX;
    p.y = ev.clientY;
    return p.matrixTransform(svg.getScreenCTM().inverse());
  }
  function zoomAt(x, y, factor) {
    var next = Math.min(40, Math.max(1, scale * factor));
    factor = next / scale;
    tx = x - (x - tx) * factor;
    ty = y - (y - ty) * factor;
    scale = next;
    if (scale === 1) tx = ty = 0;
    apply();
  }
  var panel = svg.querySelector('rect.panel');
  function centre() {
    var x = parseFloat(panel.getAttribute('x')), y = parseFloat(panel.getAttribute('y'));
    return [x + parseFloat(panel.getAttribute('width')) / 2, y + parseFloat(panel.getAttribute('height')) / 2];
  }
  svg.addEventListener('wheel', function (ev) {
    ev.preventDefault();
    var p = point(ev);
    zoomAt(p.x, p.y, ev.deltaY < 0 ? 1.25 : 0.8);
  }, { passive: false });
  var drag = null, moved = false;
  svg.addEventListener('mousedown', function (ev) {
    drag = point(ev);
    moved = false;
    svg.classList.add('dragging');
  });
  window.addEventListener('mousemove', function (ev) {
    if (!drag) return;
    var p = point(ev);
    if (Math.abs(p.x - drag.x) + Math.abs(p.y - drag.y) > 2) moved = true;
    tx += p.x - drag.x;
    ty += p.y - drag.y;
    drag = p;
    apply();
  });
  window.addEventListener('mouseup', function () {
    drag = null;
    svg.classList.remove('dragging');
  });
  svg.addEventListener('click', function (ev) {
    if (moved) return;
    var text = describe(ev.target);
    show(text, text !== null && !(pinned && details.textContent === text));
  });
  document.getElementById('zoom-in').addEventListener('click', function () { var c = centre(); zoomAt(c[0], c[1], 1.5); });
  document.getElementById('zoom-out').addEventListener('click', function () { var c = centre(); zoomAt(c[0], c[1], 1 / 1.5); });
  document.getElementById('zoom-reset').addEventListener('click', function () { scale = 1; tx = ty = 0; apply(); });
})();
)JS";

// Layer is the bare name behind the layer- and switch- ids and the data-layer attribute, so it
// must match the picture's ids; Label is what the reader sees.
struct Switch {
  const char* Layer;
  const char* Label;
};

constexpr Switch kSwitches[] = {{"names", "names"},       {"wormholes", "wormholes"}, {"drift", "wormhole drift"},
                                {"ships", "ships"},       {"storms", "ion storms"},   {"grid", "grid"},
                                {"rings", "radius rings"}};

// A layer the picture lacks, or one written without anything in it (the ion
// storms of a game that has none), has nothing to switch.
bool LayerHasContent(const std::string& svg, const char* layer) {
  // The closing quote makes the whole name match, so a layer whose name merely begins with this
  // one is not mistaken for it.
  const std::size_t at = svg.find(std::string("id=\"layer-") + layer + "\"");
  if (at == std::string::npos) return false;
  // Goes to the end of the opening tag, which has to be followed by a line break. If kLayerEnd
  // comes straight after that break, the layer is empty; anything else counts as content.
  const std::size_t end = svg.find(">\n", at);
  return end != std::string::npos && svg.compare(end + 2, std::strlen(kLayerEnd), kLayerEnd) != 0;
}

// Takes the finished picture, since the switches follow from what it holds. The checked attribute
// is only a starting mark: the script sets it anew from the layer for each enabled box and leaves
// the disabled ones alone.
std::string Toolbar(const std::string& svg) {
  std::string html = "<div class=\"toolbar\"><span>Show:</span>\n";
  for (const Switch& s : kSwitches) {
    const bool absent = !LayerHasContent(svg, s.Layer);
    html += std::string(absent ? "<label class=\"absent\">" : "<label>") + "<input type=\"checkbox\" id=\"switch-" +
            s.Layer + "\" data-layer=\"" + s.Layer + "\" checked" + (absent ? " disabled" : "") + "> " + s.Label +
            "</label>\n";
  }
  return html +
         "<span>Zoom:</span><button id=\"zoom-in\" type=\"button\">+</button>"
         "<button id=\"zoom-out\" type=\"button\">&#8722;</button>"
         "<button id=\"zoom-reset\" type=\"button\">reset</button></div>\n";
}

// Only the text is escaped. The class and the extra attributes go in as they stand, so callers
// pass fixed markup, and extra brings its own leading space.
std::string Cell(const std::string& text, const std::string& cssClass = "", const std::string& extra = "") {
  return "<td" + (cssClass.empty() ? "" : " class=\"" + cssClass + "\"") + extra + ">" + EscapeXml(text) + "</td>";
}

std::string Standing(double standing) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", standing);
  return text;
}

// On a handout the row stands alone: nothing marks it against the others.
std::string RaceRow(const FairnessTable& t, const FairnessRow& row, bool handout) {
  const bool least = !handout && row.Race == t.LeastFavoured;
  std::string html = std::string("<tr class=\"fairness-row") + (least ? " least-favoured" : "") + "\" data-player=\"" +
                     std::to_string(row.Race) + "\">";
  html += "<td class=\"text race\"><span class=\"swatch\" style=\"background:" + std::string(PlayerColour(row.Race)) +
          "\"></span>" + EscapeXml((least ? "* " : "") + std::to_string(row.Race) + " " + row.Adjective) + "</td>";
  html += Cell(std::to_string(row.Homeworld) + (row.HomeworldName.empty() ? "" : " " + row.HomeworldName), "text") +
          Cell(PointText(row.X, row.Y), "text");
  for (int c = 0; c < kFairnessColumns; ++c) {
    std::string text = FormatFairnessValue(c, row.Values[c]);
    // This column also names the race it was measured to: a NearestRace of 4 adds " (4)" to the
    // value, while 0 replaces the value by a dash.
    if (c == kNearestHomeworld) text = row.NearestRace == 0 ? "-" : text + " (" + std::to_string(row.NearestRace) + ")";
    // Compared exactly, so ties are all marked: in 4, 4, 6 both fours are. With a spread of 1, as
    // in 5, 5, 5, or with a single row, the minimum says nothing and no cell is marked.
    const bool lowest = !handout && t.Rows.size() > 1 && row.Values[c] == t.Columns[c].Min && t.Columns[c].Spread != 1;
    html += Cell(text, lowest ? "lowest" : "", std::string(" data-column=\"") + kFairnessColumnNames[c] + "\"");
  }
  return html + Cell(Standing(row.Standing), "", " data-column=\"standing\"") + "</tr>\n";
}

// value is called with each column index and returns the finished text. The label spans the race,
// homeworld and position columns, and the empty last cell stands under standing, so the row is as
// wide as one from RaceRow.
template <typename Value>
std::string SummaryRow(const char* label, Value value) {
  std::string html = std::string("<tr class=\"summary\"><td class=\"text\" colspan=\"3\">") + label + "</td>";
  for (int c = 0; c < kFairnessColumns; ++c) html += Cell(value(c));
  return html + "<td></td></tr>\n";
}

// Player 0 gives the full table for all races; any other number gives a handout with that race's
// row alone, without summary rows, marks or the least favoured sentence. The figures come measured
// from the view and are only formatted here.
std::string FairnessSection(const UniverseView& view, const PictureOptions& options) {
  // Tells two causes apart: with the homeworlds known it is the settings that are blamed,
  // otherwise the absent refdata.hst.
  if (!view.FairnessKnown)
    return std::string("<section><h2>Fairness of the starts</h2><p>") +
           (view.HomeworldsKnown ? "Not measured: the settings cannot be processed."
                                 : "Not measured: without refdata.hst the homeworlds are not known.") +
           "</p></section>\n";
  const FairnessTable& t = view.Fairness;
  std::string html = std::string("<section><h2>") + (options.Player != 0 ? "Your start" : "Fairness of the starts") +
                     "</h2>\n<p class=\"hint\">Measured as the homeworld checks measure, with the settings of " +
                     (t.Origin.GeneratorFile ? "zenomap.src" : "the generator's defaults") + ": near " +
                     std::to_string(t.NearSearchRadius) + ", far " + std::to_string(t.FarSearchRadius) + ", cash " +
                     std::to_string(t.NativeCashSearchRadius) + ", minerals " + std::to_string(t.MineSearchRadius) +
                     " light years, minerals over " + std::to_string(t.MaxMineTurns) + " turns." +
                     (options.Player != 0 ? "" : " The lowest value of each column is marked.") +
                     "</p>\n<table class=\"fairness\" id=\"fairness\">\n"
                     "<tr><th class=\"text\">race</th><th class=\"text\">homeworld</th><th class=\"text\">at</th>";
  // Headings and cells are matched by position alone, so the names must stay in the order of the
  // column indexes RaceRow loops over.
  for (const char* name : kFairnessColumnNames) html += std::string("<th>") + name + "</th>";
  html += "<th>standing</th></tr>\n";
  for (const FairnessRow& row : t.Rows) {
    if (options.Player == 0 || row.Race == options.Player) html += RaceRow(t, row, options.Player != 0);
  }
  // Minimum, maximum and spread would tell a handout's reader about the other races, and mean
  // nothing over an empty table.
  if (options.Player == 0 && !t.Rows.empty()) {
    html += SummaryRow("min", [&](int c) { return FormatFairnessValue(c, t.Columns[c].Min); });
    html += SummaryRow("max", [&](int c) { return FormatFairnessValue(c, t.Columns[c].Max); });
    html += SummaryRow("spread (max/min)", [&](int c) { return FormatSpread(t.Columns[c].Spread); });
  }
  html += "</table>\n";
  // The sentence needs its own pass because it comes after the table's end tag. When no row has
  // the LeastFavoured race, nothing is written.
  for (const FairnessRow& row : t.Rows) {
    if (options.Player == 0 && row.Race == t.LeastFavoured)
      html +=
          "<p id=\"least-favoured\">* Least favoured: " + EscapeXml(std::to_string(row.Race) + " " + row.Adjective) +
          ", standing " + Standing(row.Standing) + " (its values as a share of each column's best, averaged).</p>\n";
  }
  html +=
      "<p class=\"hint\">nearest: light years to the nearest other homeworld (its race); near, far: planets "
      "within the near and far search radius; cash: native megacredits per turn; T, D, M: minerals minable per "
      "turn; planets, bases: owned at the start.</p>\n";
  return html + "</section>\n";
}

// An XML declaration before the svg tag has no place inside an HTML body, so the text is kept only
// from the first "<svg" on; without that tag it is passed through whole.
std::string InlineSvg(const std::string& svg) {
  const std::size_t start = svg.find("<svg");
  return start == std::string::npos ? svg : svg.substr(start);
}

}  // namespace

// options is a copy, so switching Interactive on does not reach the caller. A nonzero Player
// indexes view.Races and must be a valid race number.
std::string RenderHtmlReport(const UniverseView& view, PictureOptions options) {
  options.Interactive = true;
  const std::string title = options.Player != 0
                                ? "Race " + std::to_string(options.Player) + " " +
                                      view.Races[options.Player].Adjective + ": your start in " + view.GameName
                                : "Universe of " + view.GameName;
  // Drawn before the page is put together, because both Toolbar and InlineSvg work on this text.
  const std::string svg = RenderUniverseSvg(view, options);
  // The title is kept unescaped until here and goes through EscapeXml at each of its two places;
  // escaping it earlier as well would escape the names twice.
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     EscapeXml(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<header><h1>" +
                     EscapeXml(title) + "</h1></header>\n" + Toolbar(svg) + "<main>\n<div id=\"map\">\n" +
                     InlineSvg(svg) +
                     "</div>\n<aside><div id=\"details\">Point at a planet, ship, wormhole or ion storm to see its "
                     "details; click to keep them.</div>\n<p class=\"hint\">Wheel: zoom; drag: move the map.</p>"
                     "</aside>\n</main>\n" +
                     FairnessSection(view, options);
  // The script comes last because it looks up the map, the boxes and the buttons as soon as it
  // runs, and they must already exist.
  return html + "<script>" + kScript + "</script>\n</body>\n</html>\n";
}

}  // namespace zenomap
