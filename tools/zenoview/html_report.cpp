// The HTML report: the page around the interactive picture.
#include "tools/zenoview/html_report.h"

#include <cstdio>
#include <cstring>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// The ids and classes here are those written by Toolbar, RaceRow, SummaryRow and FairnessSection.
// Windows of 1300 pixels and more hide the place, homeworld and owned columns, so the heading,
// race and summary cells of such a column must all carry its class, or the remaining cells slide
// under the wrong headings. The print rules stand last because of two rules of equal weight the
// later one wins, which lets the paper layout override the wide one.
constexpr const char* kStyle = R"CSS(
body { margin: 0; background: #0b1020; color: #e8eaf0; font: 14px "DejaVu Sans", Verdana, Arial, sans-serif; }
header { padding: 10px 16px 4px; }
h1 { font-size: 20px; margin: 0 0 6px; }
h2 { font-size: 16px; margin: 18px 0 6px; }
.toolbar { display: flex; flex-wrap: wrap; gap: 14px; align-items: center; padding: 4px 16px 8px; }
.toolbar label { cursor: pointer; user-select: none; }
.toolbar label.absent { color: #5d6580; cursor: default; }
.toolbar button, .toolbar select { background: #1b2540; color: #e8eaf0; border: 1px solid #3a4768; border-radius: 4px;
                  padding: 2px 10px; cursor: pointer; }
#layout { display: grid; gap: 12px; padding: 0 16px; align-items: start;
          grid-template-columns: minmax(0, 1fr) 300px; grid-template-areas: "map side" "table table"; }
#map { grid-area: map; min-width: 0; }
#side { grid-area: side; position: sticky; top: 8px; }
#fairness-section { grid-area: table; min-width: 0; overflow-x: auto; }
#map svg { width: 100%; height: auto; display: block; cursor: grab; }
#map svg.dragging { cursor: grabbing; }
#legend svg { width: 100%; max-width: 300px; height: auto; display: block; }
#layer-names { pointer-events: none; }
#details { white-space: pre-line; background: #141c33; border: 1px solid #34405e; border-radius: 6px;
           padding: 10px; min-height: 120px; font-size: 13px; }
#details.pinned { border-color: #ffe135; }
.hint { color: #a3abc2; font-size: 12px; margin-top: 6px; }
section { padding: 0 16px 24px; }
#fairness-section { padding: 0; }
#fairness-section h2 { margin-top: 0; }
p.widest { margin: 4px 0 8px; font-weight: bold; color: #ffd28a; }
table.fairness { border-collapse: collapse; font-size: 13px; }
table.fairness th, table.fairness td { padding: 3px 9px; border-bottom: 1px solid #232d4a; text-align: right; }
table.fairness th { color: #a3abc2; font-weight: normal; }
table.fairness td.text, table.fairness th.text { text-align: left; }
table.fairness tr.summary td { color: #a3abc2; }
table.fairness td.lowest { color: #ffb0a0; font-weight: bold; }
table.fairness tr.least-favoured td.race { color: #ffb0a0; font-weight: bold; }
.swatch { display: inline-block; width: 10px; height: 10px; border-radius: 5px; margin-right: 6px; }
ul.notes { color: #a3abc2; font-size: 12px; }
/* Wide windows: the map as tall as the window allows, the table beside it. */
@media (min-width: 1300px) {
  #layout { grid-template-columns: auto minmax(0, 1fr); grid-template-rows: auto auto 1fr;
            grid-template-areas: "map table" "map side" "map ."; }
  #map svg { width: auto; height: min(calc(100vh - 96px), calc(100vw - 640px)); }
  #side { position: static; display: flex; gap: 12px; align-items: flex-start; }
  #side > * { flex: 1 1 0; min-width: 0; }
  table.fairness { font-size: 11px; }
  table.fairness th, table.fairness td { padding: 2px 4px; white-space: nowrap; }
  table.fairness th { font-size: 10px; white-space: normal; }
  /* The legend beside the table names the homeworlds' places and the races' planets and bases. */
  table.fairness .place, table.fairness .homeworld, table.fairness .owned { display: none; }
  #fairness-section p.hint { font-size: 11px; }
}
/* On paper (A4 or Letter) the map, its legend and the table share one page. */
@media print {
  @page { margin: 10mm; }
  body { background: #fff; color: #000; font-size: 8pt; }
  .toolbar, #details, #side .hint, #fairness-section p.hint, script { display: none; }
  header { padding: 0 0 2mm; }
  h1 { font-size: 12pt; margin: 0; }
  h2 { font-size: 10pt; margin: 1mm 0; }
  #layout { display: grid; padding: 0; gap: 2mm; grid-template-columns: 120mm 52mm;
            grid-template-areas: "map side" "table table"; }
  #side { position: static; }
  #map svg { width: 120mm; height: auto; }
  #legend svg { width: 52mm; max-width: none; }
  #fairness-section { overflow: visible; }
  table.fairness tr { break-inside: avoid; }
  p.widest { color: #000; margin: 0 0 1mm; }
  table.fairness { font-size: 6.5pt; }
  table.fairness th, table.fairness td { padding: 0.3mm 1mm; color: #000; border-bottom: 0.2mm solid #bbb; }
  table.fairness td.lowest, table.fairness tr.least-favoured td.race { color: #b00000; }
  #least-favoured { margin: 1mm 0; }
  section.notes { padding: 0; font-size: 6.5pt; }
  section.notes h2 { display: none; }
  ul.notes { color: #333; margin: 1mm 0; font-size: 6.5pt; }
  #legend svg text { fill: #000; }
}
)CSS";

// The zoom lives in scale, tx and ty; apply writes them to the map group and redraws the grid for
// the part in view. zoomAt keeps the point under the pointer still: at x 100 with tx 0, a factor
// of 1.25 gives tx -25, and -25 + 1.25 * 100 is 100 again. The scale stays within 1 to 40, and at
// 1 the offsets return to 0. gridStep takes the first step giving at most 12 intervals, so a span
// of 2000 gets 200. A mouse move of more than 2 units marks a drag, whose closing click pins
// nothing.
constexpr const char* kScript = R"JS(
(function () {
  'use strict';
  var svg = document.querySelector('#map svg');
  var view = document.getElementById('map-view');
  var details = document.getElementById('details');
  var empty = details.textContent;
  var NS = 'http://www.w3.org/2000/svg';
  document.querySelectorAll('input[data-layer]').forEach(function (box) {
    var layer = document.getElementById('layer-' + box.getAttribute('data-layer'));
    if (box.disabled || !layer) return;
    box.checked = layer.getAttribute('display') !== 'none';
    var key = box.hasAttribute('data-key') ? document.getElementById(box.getAttribute('data-key')) : null;
    box.addEventListener('change', function () {
      layer.setAttribute('display', box.checked ? 'inline' : 'none');
      if (key) key.setAttribute('display', box.checked ? 'inline' : 'none');
    });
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

  // The axis ticks of the part of the map in view, as the picture labels
  // the whole: about ten lines across, each labelled with its coordinate.
  var panel = svg.querySelector('rect.panel');
  var L = parseFloat(panel.getAttribute('x')), T = parseFloat(panel.getAttribute('y'));
  var S = parseFloat(panel.getAttribute('width'));
  function num(name) { var v = view.getAttribute(name); return v === null ? 0 : parseFloat(v); }
  var P = { minX: num('data-min-x'), maxY: num('data-max-y'), k: num('data-scale'), ox: num('data-offset-x'),
            oy: num('data-offset-y'), px: num('data-period-x'), py: num('data-period-y'), lx: num('data-low-x'),
            ly: num('data-low-y') };
  var gridLayer = document.getElementById('layer-grid');
  var labels = svg.querySelector('g.grid-labels');
  var gridStyle = gridLayer && gridLayer.querySelector('line');
  function gridStep(span) {
    var steps = [50, 100, 200, 500, 1000, 2000, 5000];
    for (var i = 0; i < steps.length; ++i) if (span / steps[i] <= 12) return steps[i];
    return 10000;
  }
  function fmt(v) { var r = Math.round(v * 10) / 10; return (Math.abs(r) < 0.05 ? 0 : r).toString(); }
  function shown(v, low, period) {
    if (!period) return v;
    while (v >= low + period) v -= period;
    while (v < low) v += period;
    return v;
  }
  function relabel(scale, tx, ty) {
    if (!gridLayer || !labels || !P.k) return;
    // Picture units before the zoom of the panel's edges, then map coordinates.
    var left = P.minX + ((L - tx) / scale - L - P.ox) / P.k;
    var right = P.minX + ((L + S - tx) / scale - L - P.ox) / P.k;
    var top = P.maxY - ((T - ty) / scale - T - P.oy) / P.k;
    var bottom = P.maxY - ((T + S - ty) / scale - T - P.oy) / P.k;
    var step = gridStep(Math.max(right - left, top - bottom));
    var style = gridStyle ? gridStyle.getAttribute('stroke') : '#2b3759';
    while (gridLayer.firstChild) gridLayer.removeChild(gridLayer.firstChild);
    labels.querySelectorAll('text.grid-label').forEach(function (t) { t.parentNode.removeChild(t); });
    var note = labels.querySelector('text.grid-note');
    function line(x1, y1, x2, y2) {
      var l = document.createElementNS(NS, 'line');
      l.setAttribute('class', 'grid-line');
      l.setAttribute('x1', x1); l.setAttribute('y1', y1); l.setAttribute('x2', x2); l.setAttribute('y2', y2);
      l.setAttribute('stroke', style); l.setAttribute('stroke-width', '0.8');
      l.setAttribute('vector-effect', 'non-scaling-stroke');
      gridLayer.appendChild(l);
    }
    function label(x, y, text, anchor) {
      var t = document.createElementNS(NS, 'text');
      t.setAttribute('class', 'grid-label');
      t.setAttribute('x', fmt(x)); t.setAttribute('y', fmt(y));
      t.setAttribute('font-size', '11'); t.setAttribute('fill', '#8d96b0'); t.setAttribute('text-anchor', anchor);
      t.textContent = text;
      labels.insertBefore(t, note);
    }
    var u0 = (L - tx) / scale, u1 = (L + S - tx) / scale, v0 = (T - ty) / scale, v1 = (T + S - ty) / scale;
    for (var x = Math.ceil(left / step) * step; x <= right; x += step) {
      var u = L + P.ox + (x - P.minX) * P.k;
      line(u, v0, u, v1);
      label(tx + scale * u, T + S + 15, fmt(shown(x, P.lx, P.px)), 'middle');
    }
    for (var y = Math.ceil(bottom / step) * step; y <= top; y += step) {
      var v = T + P.oy + (P.maxY - y) * P.k;
      line(u0, v, u1, v);
      label(L - 6, ty + scale * v + 4, fmt(shown(y, P.ly, P.py)), 'end');
    }
    if (note) note.textContent = 'grid every ' + step + ' light years';
    var bar = svg.querySelector('g.scale-bar'), years = 10;
    if (!bar) return;
    var candidates = [10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000];
    for (var i = 0; i < candidates.length; ++i) {
      years = candidates[i];
      if (years * P.k * scale >= 80) break;
    }
    var path = bar.querySelector('path'), text = bar.querySelector('text');
    var end = L + S, start = end - years * P.k * scale, y0 = T + S + 30;
    path.setAttribute('d', 'M' + fmt(start) + ',' + fmt(y0 - 4) + ' v4 H' + fmt(end) + ' v-4');
    text.setAttribute('x', fmt(start - 6));
    text.textContent = years + ' light years';
  }

  var scale = 1, tx = 0, ty = 0;
  function apply() {
    view.setAttribute('transform', 'translate(' + tx + ' ' + ty + ') scale(' + scale + ')');
    relabel(scale, tx, ty);
  }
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
  function centre() { return [L + S / 2, T + S / 2]; }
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

  // The resources layer: the planets coloured by the value chosen, as the
  // picture colours them (dark to bright, cold to hot for the temperature).
  var choice = document.getElementById('resource');
  var resources = document.getElementById('layer-resources');
  var resourceKey = document.getElementById('resource-key');
  function colour(value, top, hot) {
    var t = top > 0 ? Math.min(1, Math.max(0, value / top)) : 0;
    var from = hot ? [0x3a, 0x8c, 0xff] : [0x2a, 0x3a, 0x8a], to = hot ? [0xff, 0x50, 0x3c] : [0xff, 0xd8, 0x40];
    var c = '#';
    for (var i = 0; i < 3; ++i) c += ('0' + Math.floor(from[i] + t * (to[i] - from[i])).toString(16)).slice(-2);
    return c;
  }
  if (choice && resources) {
    choice.addEventListener('change', function () {
      var word = choice.value.toLowerCase(), on = word !== 'none';
      resources.setAttribute('display', on ? 'inline' : 'none');
      if (resourceKey) resourceKey.setAttribute('display', on ? 'inline' : 'none');
      if (!on) return;
      var discs = resources.querySelectorAll('circle.resource'), hot = word === 'temperature', top = hot ? 100 : 0;
      discs.forEach(function (d) { if (!hot) top = Math.max(top, parseFloat(d.getAttribute('data-' + word))); });
      discs.forEach(function (d) {
        var v = parseFloat(d.getAttribute('data-' + word));
        d.setAttribute('fill', colour(v, top, hot));
        d.setAttribute('fill-opacity', v > 0 || hot ? '0.9' : '0');
      });
      if (resourceKey) {
        var samples = resourceKey.querySelectorAll('circle');
        if (samples.length === 2) {
          samples[0].setAttribute('fill', colour(top / 4, top, hot));
          samples[1].setAttribute('fill', colour(top, top, hot));
        }
        resourceKey.querySelector('text').textContent =
            'planet colour: ' + choice.options[choice.selectedIndex].getAttribute('data-meaning') + ', 0 to ' + fmt(top);
      }
    });
  }
})();
)JS";

// One checkbox of the toolbar, tied by its ids to a layer of the picture and, for some, to a line
// of the legend.
struct Switch {
  // The bare word: the script looks for the element "layer-" plus this, whereas Key is a complete
  // id.
  const char* Layer;
  const char* Label;
  const char* Key;  // the legend's key line shown with the layer, or nullptr
};

// The order is that of the toolbar. The resources layer is missing on purpose: it is switched by
// the choice list of ResourceChoice, since it needs a value to colour by and not just on or off.
constexpr Switch kSwitches[] = {{"names", "names", nullptr},
                                {"territories", "territories", "territory-key"},
                                {"rivals", "nearest rivals", "rival-key"},
                                {"wormholes", "wormholes", nullptr},
                                {"drift", "wormhole drift", nullptr},
                                {"ships", "ships", nullptr},
                                {"storms", "ion storms", nullptr},
                                {"grid", "grid", nullptr},
                                {"rings", "radius rings", nullptr}};

// A layer the picture lacks, or one written without anything in it (the ion
// storms of a game that has none), has nothing to switch.
bool LayerHasContent(const std::string& svg, const char* layer) {
  // The closing quote is part of the search, so a layer whose name merely begins with the same
  // word is not taken for this one.
  const std::size_t at = svg.find(std::string("id=\"layer-") + layer + "\"");
  if (at == std::string::npos) return false;
  // Relies on how the picture is written: the layer's opening tag ends in ">" and a line break,
  // and the content follows at once. If kLayerEnd stands there instead, the layer is empty. Both
  // characters were found, so end + 2 lies at most at the end of the string, where compare is
  // still valid.
  const std::size_t end = svg.find(">\n", at);
  return end != std::string::npos && svg.compare(end + 2, std::strlen(kLayerEnd), kLayerEnd) != 0;
}

// The choice of what colours the planets, when the picture has the layer.
std::string ResourceChoice(const std::string& svg) {
  // With no such list on the page the script finds no "resource" element and leaves out its
  // colouring handler.
  if (!LayerHasContent(svg, "resources")) return "";
  std::string html =
      "<label>Colour planets by: <select id=\"resource\">"
      "<option value=\"none\" data-meaning=\"nothing\" selected>nothing</option>";
  // The script lower-cases the value and reads the attribute "data-" plus that word from each
  // disc, so the words must match the picture's attributes. It colours "temperature" on a fixed
  // scale of 0 to 100 and every other word against the largest value on the map. Half of that
  // largest value gives #948965, midway between the dark and the bright end. data-meaning supplies
  // the text of the legend's key line.
  for (Resource r : kResources)
    html += std::string("<option value=\"") + ResourceWord(r) + "\" data-meaning=\"" + ResourceMeaning(r) + "\">" +
            ResourceMeaning(r) + "</option>";
  return html + "</select></label>\n";
}

std::string Toolbar(const std::string& svg) {
  std::string html = "<div class=\"toolbar\"><span>Show:</span>\n";
  // A layer without content keeps its checkbox, greyed and disabled, so the toolbar has the same
  // entries for every universe. The script passes over disabled boxes.
  for (const Switch& s : kSwitches) {
    const bool absent = !LayerHasContent(svg, s.Layer);
    // "checked" is only the state before the script runs: on loading, it sets each enabled box
    // from the layer's display attribute, so a layer drawn hidden starts unticked.
    html += std::string(absent ? "<label class=\"absent\">" : "<label>") + "<input type=\"checkbox\" id=\"switch-" +
            s.Layer + "\" data-layer=\"" + s.Layer + "\"" +
            (s.Key != nullptr ? std::string(" data-key=\"") + s.Key + "\"" : std::string()) + " checked" +
            (absent ? " disabled" : "") + "> " + s.Label + "</label>\n";
  }
  html += ResourceChoice(svg);
  return html +
         "<span>Zoom:</span><button id=\"zoom-in\" type=\"button\">+</button>"
         "<button id=\"zoom-out\" type=\"button\">&#8722;</button>"
         "<button id=\"zoom-reset\" type=\"button\">reset</button></div>\n";
}

// Only text is escaped. cssClass and extra go into the tag as they are, so extra must be complete
// attributes with a leading space, as in " data-column=...".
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
  // Put together by hand because Cell would escape the markup of the colour swatch; only the
  // number and the adjective pass through EscapeXml.
  html += "<td class=\"text race\"><span class=\"swatch\" style=\"background:" + std::string(PlayerColour(row.Race)) +
          "\"></span>" + EscapeXml((least ? "* " : "") + std::to_string(row.Race) + " " + row.Adjective) + "</td>";
  // The place is given twice, as a tooltip on the homeworld and as a column of its own. A
  // homeworld without a name shows its id alone.
  html += Cell(std::to_string(row.Homeworld) + (row.HomeworldName.empty() ? "" : " " + row.HomeworldName),
               "text homeworld", " title=\"" + PointText(row.X, row.Y) + "\"") +
          Cell(PointText(row.X, row.Y), "text place");
  for (int c = 0; c < kFairnessColumns; ++c) {
    std::string text = FormatFairnessValue(c, row.Values[c]);
    // The nearest race is appended after formatting, as in the text table; with no other homeworld
    // a dash replaces the number.
    if (c == kNearestHomeworld) text = row.NearestRace == 0 ? "-" : text + " (" + std::to_string(row.NearestRace) + ")";
    // Compares the unrounded value with the column's minimum, so every race tied at it is marked,
    // not just the one in MinRace: of 51, 51 and 470 both 51s are. Values of 51.2 and 51.4 both
    // print as 51, but only the first is marked. A column with spread 1, or a table of one row,
    // has no lowest value worth marking.
    const bool lowest = !handout && t.Rows.size() > 1 && row.Values[c] == t.Columns[c].Min && t.Columns[c].Spread != 1;
    // Both classes can apply in principle, hence the space before "owned"; a leading space in a
    // class attribute does no harm. With kComparedColumns at 7, the owned columns are indexes 7
    // and 8.
    const std::string classes = std::string(lowest ? "lowest" : "") + (c >= kComparedColumns ? " owned" : "");
    html += Cell(text, classes, std::string(" data-column=\"") + kFairnessColumnNames[c] + "\"");
  }
  // These four cells follow the order of the last four headings in FairnessSection, and SummaryRow
  // holds four empty cells in their place. A column added to one of the three must be added to
  // all.
  return html + Cell(Standing(row.Standing), "", " data-column=\"standing\"") +
         Cell(std::to_string(row.RegionPlanets), "", " data-column=\"region\"") +
         Cell(FormatShare(row.RegionCashShare), "", " data-column=\"cash%\"") +
         Cell(FormatShare(row.RegionMineralShare), "", " data-column=\"min%\"") + "</tr>\n";
}

// Calls value with each column index for the cell's text. The row must have as many cells as the
// heading row: 3 on the left, 9 values and 4 at the end, 16 in all. The empty cells on the left
// carry the homeworld and place classes so that they vanish together with those columns in wide
// windows.
template <typename Value>
std::string SummaryRow(const char* label, Value value) {
  std::string html = std::string("<tr class=\"summary\"><td class=\"text\">") + label +
                     "</td><td class=\"homeworld\"></td><td class=\"place\"></td>";
  for (int c = 0; c < kFairnessColumns; ++c) html += Cell(value(c), c >= kComparedColumns ? "owned" : "");
  return html + "<td></td><td></td><td></td><td></td></tr>\n";
}

// Needs the full view: RevealedAtStart copies no fairness table, so a view cut down by it would
// always read as not measured. RenderHtmlReport therefore passes its original view here and the
// cut one to the drawing and the notes.
std::string FairnessSection(const UniverseView& view, const PictureOptions& options) {
  // A handout at its first turn tells nothing of how the race stands.
  if (options.Player != 0 && options.Reveals == Reveal::Start) return "";
  // Two things can prevent the measuring. If the homeworlds are known, the settings were the
  // obstacle; otherwise refdata.hst was lacking.
  if (!view.FairnessKnown)
    return std::string("<section id=\"fairness-section\"><h2>Fairness of the starts</h2><p>") +
           (view.HomeworldsKnown ? "Not measured: the settings cannot be processed."
                                 : "Not measured: without refdata.hst the homeworlds are not known.") +
           "</p></section>\n";
  const FairnessTable& t = view.Fairness;
  // Empty for a player's page, because the sentence names other races and their values, and also
  // below two rows. The paragraph is then left out altogether.
  const std::string widest = options.Player != 0 ? "" : WidestSpreadText(t);
  std::string html =
      std::string("<section id=\"fairness-section\"><h2>") +
      (options.Player != 0 ? "Your start" : "Fairness of the starts") + "</h2>\n" +
      (widest.empty() ? "" : "<p class=\"widest\" id=\"widest-spread\">" + EscapeXml(widest) + "</p>\n") +
      "<p class=\"hint\">Measured as the homeworld checks measure, with the settings of " +
      (t.Origin.GeneratorFile ? "zenomap.src" : "the generator's defaults") + ": near " +
      std::to_string(t.NearSearchRadius) + ", far " + std::to_string(t.FarSearchRadius) + ", cash " +
      std::to_string(t.NativeCashSearchRadius) + ", minerals " + std::to_string(t.MineSearchRadius) +
      " light years, minerals over " + std::to_string(t.MaxMineTurns) + " turns." +
      (options.Player != 0 ? "" : " The lowest value of each column is marked.") +
      "</p>\n<table class=\"fairness\" id=\"fairness\">\n"
      "<tr><th class=\"text\">race</th><th class=\"text homeworld\">homeworld</th><th class=\"text place\">at</th>";
  // The headings carry the same "owned" class as the cells below them, so that the style hides
  // whole columns.
  for (int c = 0; c < kFairnessColumns; ++c)
    html += std::string(c >= kComparedColumns ? "<th class=\"owned\">" : "<th>") + kFairnessColumnNames[c] + "</th>";
  html += "<th>standing</th><th>region</th><th>cash%</th><th>min%</th></tr>\n";
  for (const FairnessRow& row : t.Rows) {
    // A player's page shows that race's row alone, and the last argument switches off its marks.
    // If the race has no homeworld, no row matches and the table keeps only its headings.
    if (options.Player == 0 || row.Race == options.Player) html += RaceRow(t, row, options.Player != 0);
  }
  // The summary rows would show a player figures that belong to other races, so they appear only
  // in the game master's report.
  if (options.Player == 0 && !t.Rows.empty()) {
    html += SummaryRow("min", [&](int c) { return FormatFairnessValue(c, t.Columns[c].Min); });
    html += SummaryRow("max", [&](int c) { return FormatFairnessValue(c, t.Columns[c].Max); });
    html += SummaryRow("spread (max/min)", [&](int c) { return FormatSpread(t.Columns[c].Spread); });
  }
  html += "</table>\n";
  for (const FairnessRow& row : t.Rows) {
    // LeastFavoured is 0 below two rows and equals no race, so the paragraph is absent then.
    if (options.Player == 0 && row.Race == t.LeastFavoured)
      html +=
          "<p id=\"least-favoured\">* Least favoured: " + EscapeXml(std::to_string(row.Race) + " " + row.Adjective) +
          ", standing " + Standing(row.Standing) + " (its values as a share of each column's best, averaged).</p>\n";
  }
  html +=
      "<p class=\"hint\">nearest: light years to the nearest other homeworld (its race); near, far: planets "
      "within the near and far search radius; cash: native megacredits per turn; T, D, M: minerals minable per "
      "turn; planets, bases: owned at the start; region: the planets nearer its homeworld than any other "
      "homeworld (its territory on the map); cash%, min%: the territory's share of the map's native megacredits "
      "and minable minerals.</p>\n";
  return html + "</section>\n";
}

// Lists what NoteLines makes of the view it is given; the caller passes the one the reader may
// see, so a starting handout's notes come from the cut-down view.
std::string NotesSection(const UniverseView& view) {
  std::string html = "<section class=\"notes\"><h2>Notes</h2><ul class=\"notes\">\n";
  for (const std::string& line : NoteLines(view)) html += "<li>" + EscapeXml(line) + "</li>\n";
  return html + "</ul></section>\n";
}

}  // namespace

std::string RenderHtmlReport(const UniverseView& view, PictureOptions options) {
  // options is a copy, so the settings made here do not reach the caller.
  options.Interactive = true;
  // The game master's report shows every layer; a handout none of them.
  if (options.Player == 0) options.Territories = options.Rivals = true;
  // Both branches yield a view by value, so a full report works on a copy of the view. For a
  // player at the first turn all that is drawn must come from shownView; taking view instead would
  // show what the race does not know.
  const UniverseView shownView =
      options.Player != 0 && options.Reveals == Reveal::Start ? RevealedAtStart(view, options.Player) : view;
  // Kept as plain text and escaped at both places where it enters the page, the title element and
  // the heading. options.Player indexes Races, so it must be a valid race number whenever it is
  // not 0.
  const std::string title = options.Player != 0
                                ? "Race " + std::to_string(options.Player) + " " +
                                      view.Races[options.Player].Adjective + ": your start in " + view.GameName
                                : "Universe of " + view.GameName;
  // A second copy, because options has to keep its Reveals value: the test for start below and
  // FairnessSection still depend on it.
  PictureOptions drawn = options;
  drawn.Reveals = Reveal::Full;  // the view is already what the race knows
  // Drawn before the page is put together, because Toolbar searches the finished picture to find
  // out which layers have content.
  const std::string svg = RenderMapSvg(shownView, drawn);
  // A starting handout gets a shorter hint, which speaks only of planets and ships.
  const bool start = options.Player != 0 && options.Reveals == Reveal::Start;
  // The title and the texts in the table are escaped, while the picture, the legend and the style
  // go in as markup. The hint must be the only content of the details box: the script saves its
  // text on loading and puts it back whenever nothing is pointed at. The map, the side column and
  // the fairness section are direct children of the layout element, as its named grid areas
  // require.
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     EscapeXml(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<header><h1>" +
                     EscapeXml(title) + "</h1></header>\n" + Toolbar(svg) + "<main id=\"layout\">\n<div id=\"map\">\n" +
                     svg + "</div>\n<aside id=\"side\"><div id=\"legend\">\n" + RenderLegendSvg(shownView, drawn) +
                     "</div>\n<div><div id=\"details\">" +
                     (start ? "Point at a planet or ship" : "Point at a planet, ship, wormhole or ion storm") +
                     " to see its details; click to keep them.</div>\n<p class=\"hint\">Wheel: zoom; drag: move the "
                     "map.</p></div></aside>\n" +
                     FairnessSection(view, options) + "</main>\n" + NotesSection(shownView);
  // The script comes last because it looks up the map, the details box and the buttons as soon as
  // it runs, and they must exist by then.
  return html + "<script>" + kScript + "</script>\n</body>\n</html>\n";
}

}  // namespace zenomap
