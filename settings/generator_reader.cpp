/*
 * Turns the assignments of a %ZENOMAP section into settings, templates and messages, gathered in
 * one SettingsRead. The section reader passes each assignment to SettingsAssignment, which offers
 * it to the template keys first and then to the key table. After the last line, unread switches
 * are applied and keys still missing are reported, unless a line was reported or reading failed.
 */
#include "settings/generator_reader.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/escape.h"
#include "core/files.h"
#include "settings/enabling_rule.h"
#include "settings/generator_fields.h"
#include "settings/section_reader.h"
#include "settings/template_keys.h"

namespace zenomap {

namespace {

int AssignTableKey(SettingsRead& read, const char* key, const char* value) {
  const int row = FindGeneratorKeyRow(key);
  if (row < 0) {
    read.Status.Error("Not valid ZENOMAP parameter : %s", EscapeControlBytes(key).c_str());
    return 0;
  }
  const GeneratorKey& keyRow = GetGeneratorKeyTable()[row];
  KeyValue parsed;
  if (const char* refusal = ParseKeyValue(keyRow, value, parsed); refusal != nullptr) {
    read.Status.Error("%s", refusal);
    return 0;
  }
  // Reached only after a successful parse, so a refused value leaves an earlier one in place. The
  // lookup ignored case; from here on the table's spelling is used.
  StoreKeyValue(read.Settings, keyRow.name, parsed);
  read.States[static_cast<std::size_t>(row)] = KeyRead;
  // Kept apart from States, where KeyRead can also be a row's start state or come from the host
  // configuration.
  read.AssignedByFile[static_cast<std::size_t>(row)] = true;
  ApplySwitchAssignment(read.States, read.Settings, keyRow.name);
  return 1;
}

}  // namespace

SettingsRead StartSettingsRead(SettingsStart start) {
  SettingsRead read;
  read.Settings = std::move(start.Settings);
  read.States = start.States;
  return read;
}

int SettingsAssignment(SettingsRead& read, const char* key, const char* value) {
  switch (AssignTemplateKey(read.Templates, key, value, read.Status)) {
    case TemplateAccepted: return 1;
    case TemplateRefused: return 0;
    // Only a name that is no template key goes on to the table; a refused template value ends
    // here.
    case NotTemplateKey: break;
  }
  return AssignTableKey(read, key, value);
}

SettingsRead ReadGeneratorSettings(const char* fileName, SettingsStart start) {
  Status opening;
  FileHandle stream(OpenForRead(fileName, InGameDir | TextMode, opening));
  if (stream == nullptr) {
    SettingsRead read = StartSettingsRead(std::move(start));
    // The settings stay as start gave them, and the open's messages become the read's status.
    read.Status = std::move(opening);
    return read;
  }
  // The name comes from the command line (-f): messages show it escaped.
  return ReadGeneratorSettingsFrom(stream.get(), EscapeControlBytes(fileName).c_str(), std::move(start));
}

SettingsRead ReadGeneratorSettingsFrom(FILE* stream, const char* fileName, SettingsStart start) {
  SettingsRead read = StartSettingsRead(std::move(start));
  unsigned reportedLines = 0;
  const AssignmentHandler handler = [&read](const char* key, const char* value, const char*) {
    return key == nullptr ? 0 : SettingsAssignment(read, key, value);
  };
  const ReportHandler report = [&read, &reportedLines](const char* format, const char* name, unsigned lineNumber) {
    // Counted because one reported line is enough to fail the whole read, though reading continues
    // to the end.
    ++reportedLines;
    // format is one of the section reader's own fixed texts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    read.Status.Error(format, name, lineNumber);
#pragma GCC diagnostic pop
  };
  const int complete = ReadSectionFile(stream, fileName, "ZENOMAP", false, handler, report, true);
  if (complete == 0) read.Status.Error("%s: %s", fileName, std::strerror(errno));
  if (complete == 0 || reportedLines > 0) {
    read.Status.Fail("Config file cannot be processed.");
    return read;
  }
  // Must precede the report: a row in state 2 whose switch has the enabling value becomes 0 here,
  // and only rows in state 0 are listed.
  ApplyUnreadSwitches(read.States, read.Settings);
  ReportKeysNotRead(read.States, read.Status);
  return read;
}

void ReportKeysNotRead(const KeyStates& states, MessageSink& out) {
  bool any = false;
  // Looks for a missing key first, so that the two warnings never appear without a list. Nothing
  // is assigned here; the default texts are only printed.
  for (const KeyState state : states) any = any || state == KeyMissing;
  if (!any) return;
  out.Warning("Those parameters were not read from config file.");
  out.Warning("Setting them to default values.");
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    if (states[static_cast<std::size_t>(i)] == KeyMissing) out.Info("%s = %s", table[i].name, table[i].defaultText);
  }
  out.Info("%s", "");
}

}  // namespace zenomap
