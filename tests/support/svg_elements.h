// Every element of an SVG document as python3's XML parser reads it (a
// separate implementation from the writers): its tag, attributes, text and
// parent, so that a test can check where things are drawn and what they say.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/process_runner.h"

namespace zenomap {

struct SvgElement {
  int Parent = -1;  // index in the document's elements; -1 for the root
  std::string Tag;  // without the namespace
  std::map<std::string, std::string> Attributes;
  std::string Text;  // the character data directly inside it

  std::string Get(const std::string& name) const {
    const auto found = Attributes.find(name);
    return found == Attributes.end() ? "" : found->second;
  }
  // The attribute as a number; 0 when it is missing.
  double Number(const std::string& name) const {
    const std::string value = Get(name);
    return value.empty() ? 0 : std::stod(value);
  }
  bool HasClass(const std::string& word) const {
    std::istringstream words(Get("class"));
    for (std::string w; words >> w;) {
      if (w == word) return true;
    }
    return false;
  }
};

struct SvgDocument {
  bool WellFormed = false;
  std::string Error;
  std::vector<SvgElement> Elements;  // in document order

  std::vector<const SvgElement*> WithClass(const std::string& word) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement& e : Elements) {
      if (e.HasClass(word)) found.push_back(&e);
    }
    return found;
  }
  std::vector<const SvgElement*> WithTag(const std::string& tag) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement& e : Elements) {
      if (e.Tag == tag) found.push_back(&e);
    }
    return found;
  }
  int IndexOf(const SvgElement& e) const { return static_cast<int>(&e - Elements.data()); }
  // The element or one of its ancestors has the class.
  bool Within(const SvgElement& e, const std::string& word) const {
    for (int at = IndexOf(e); at >= 0; at = Elements[at].Parent) {
      if (Elements[at].HasClass(word)) return true;
    }
    return false;
  }
  // Neither the element nor any ancestor is switched off by display="none".
  bool Shown(const SvgElement& e) const {
    for (int at = IndexOf(e); at >= 0; at = Elements[at].Parent) {
      if (Elements[at].Get("display") == "none") return false;
    }
    return true;
  }
  // The element's descendants in document order.
  std::vector<const SvgElement*> Inside(const SvgElement& e) const {
    std::vector<const SvgElement*> found;
    const int root = IndexOf(e);
    for (const SvgElement& candidate : Elements) {
      for (int at = candidate.Parent; at >= 0; at = Elements[at].Parent) {
        if (at != root) continue;
        found.push_back(&candidate);
        break;
      }
    }
    return found;
  }
  // Drawn texts with exactly this content.
  std::vector<const SvgElement*> Texts(const std::string& content) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement& e : Elements) {
      if (e.Tag == "text" && e.Text == content) found.push_back(&e);
    }
    return found;
  }
};

namespace svg_detail {

inline std::string Unescaped(const std::string& field) {
  std::string text;
  for (std::size_t k = 0; k < field.size(); ++k) {
    if (field[k] != '\\' || k + 1 == field.size()) {
      text += field[k];
      continue;
    }
    const char next = field[++k];
    text += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return text;
}

inline std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(Unescaped(line.substr(start, tab - start)));
  fields.push_back(Unescaped(line.substr(start)));
  return fields;
}

}  // namespace svg_detail

// One line per element: parent index, tag, text, then name and value of
// each attribute; tabs, line feeds and backslashes escaped.
inline SvgDocument ReadSvgElements(const std::string& path) {
  static const char* const kScript = R"PY(
import sys, xml.etree.ElementTree as ET
def esc(text):
    return (text or "").replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
def local(name):
    return name.split("}")[-1]
try:
    root = ET.parse(sys.argv[1]).getroot()
except ET.ParseError as e:
    print("ERROR\t" + esc(str(e))); sys.exit(0)
index = {}
out = []
for e in root.iter():
    index[e] = len(index)
parents = {child: parent for parent in root.iter() for child in parent}
for e in root.iter():
    fields = [str(index[parents[e]]) if e in parents else "-1", local(e.tag), esc(e.text)]
    for name, value in e.attrib.items():
        fields += [esc(local(name)), esc(value)]
    out.append("\t".join(fields))
sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))
)PY";
  SvgDocument document;
  const ProcessResult run = RunProcess({"/usr/bin/env", "python3", "-c", kScript, path}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> fields = svg_detail::Fields(line);
    if (fields[0] == "ERROR") {
      document.Error = fields.size() > 1 ? fields[1] : "";
      return document;
    }
    if (fields.size() < 3) continue;
    SvgElement element;
    element.Parent = std::stoi(fields[0]);
    element.Tag = fields[1];
    element.Text = fields[2];
    for (std::size_t k = 3; k + 1 < fields.size(); k += 2) element.Attributes[fields[k]] = fields[k + 1];
    document.Elements.push_back(element);
  }
  document.WellFormed = !document.Elements.empty();
  return document;
}

}  // namespace zenomap
