#include "settings/generator_reader.h"

#include <cerrno>
#include <cstring>

#include "core/escape.h"
#include "core/files.h"
#include "core/messages.h"
#include "settings/enabling_rule.h"
#include "settings/generator_fields.h"
#include "settings/generator_keys.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "settings/section_reader.h"
#include "settings/shared_options.h"
#include "settings/template_keys.h"
#include "settings/templates.h"

namespace zenomap {

namespace {

unsigned reportedLines = 0;  // reports of the current read

void ReportSettingsLine(const char* format, const char* fileName, unsigned lineNumber) {
  ++reportedLines;
  // format is one of the section reader's own fixed texts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  PrintError(format, fileName, lineNumber);
#pragma GCC diagnostic pop
}

int AssignTableKey(const char* key, const char* value) {
  GeneratorKey* row = FindGeneratorKey(key);
  if (row == nullptr) {
    PrintError("Not valid ZENOMAP parameter : %s", EscapeControlBytes(key).c_str());
    return 0;
  }
  KeyValue parsed;
  if (const char* refusal = ParseKeyValue(*row, value, parsed); refusal != nullptr) {
    PrintError("%s", refusal);
    return 0;
  }
  StoreKeyValue(gSettings, row->name, parsed);
  row->state = KeyRead;
  ApplySwitchAssignment(row->name);
  return 1;
}

}  // namespace

int SettingsAssignment(const char* key, const char* value) {
  switch (AssignTemplateKey(key, value)) {
    case TemplateAccepted: return 1;
    case TemplateRefused: return 0;
    case NotTemplateKey: break;
  }
  return AssignTableKey(key, value);
}

void ReadGeneratorSettings() {
  const char* fileName = gRunOptions.SettingsFileName.c_str();
  FileHandle stream(OpenForRead(fileName, InGameDir | TextMode));
  // The name comes from the command line (-f): messages show it escaped.
  ReadGeneratorSettingsFrom(stream.get(), EscapeControlBytes(fileName).c_str());
}

void ReadGeneratorSettingsFrom(FILE* stream, const char* fileName) {
  reportedLines = 0;
  const AssignmentHandler handler = [](const char* key, const char* value, const char*) {
    return key == nullptr ? 0 : SettingsAssignment(key, value);
  };
  const int complete = ReadSectionFile(stream, fileName, "ZENOMAP", false, handler, ReportSettingsLine, true);
  if (complete == 0) PrintError("%s: %s", fileName, std::strerror(errno));
  if (complete == 0 || reportedLines > 0) FatalError("Config file cannot be processed.");
  ApplyUnreadSwitches();
  ReportKeysNotRead();
}

void ReportKeysNotRead() {
  const GeneratorKey* table = GetGeneratorKeyTable();
  bool any = false;
  for (int i = 0; i < kGeneratorKeyCount; ++i) any = any || table[i].state == KeyMissing;
  if (!any) return;
  PrintWarning("Those parameters were not read from config file.");
  PrintWarning("Setting them to default values.");
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    if (table[i].state == KeyMissing) PrintInfo("%s = %s", table[i].name, table[i].defaultText);
  }
  PrintInfo("%s", "");
}

void ResetGeneratorSettings() {
  gSettings = GeneratorSettings{};
  ResetGeneratorKeyStates();
  ResetTemplateTables();
  ClearHostSharedOptions();
}

}  // namespace zenomap
