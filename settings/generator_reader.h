// Reading of the generator's settings file (zenomap.src, section %ZENOMAP)
// into a GeneratorSettings and its Templates.
#pragma once

#include <array>
#include <cstdio>

#include "core/status.h"
#include "settings/generator_keys.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"

namespace zenomap {

// What a read starts from: the settings and the key states the host
// configuration left (settings/zconfig.h, StartFromHost), or the defaults.
struct SettingsStart {
  GeneratorSettings Settings;
  KeyStates States = StartKeyStates();
};

// What a read gives: the settings and templates, the state of every key,
// which keys a line of the file assigned, and the read's messages in the
// order the program prints them. A failed status means the run cannot go on.
struct SettingsRead {
  GeneratorSettings Settings;
  zenomap::Templates Templates;
  KeyStates States = StartKeyStates();
  std::array<bool, kGeneratorKeyCount> AssignedByFile{};
  zenomap::Status Status;
};

// A read that begins where start left off.
SettingsRead StartSettingsRead(SettingsStart start);

// The assignment handler of the %ZENOMAP section. Accepts (non-zero) or
// refuses (0) one assignment into read; on refusal its reason is an error of
// read.Status and nothing is stored. A later assignment of the same fixed
// key replaces the earlier value.
int SettingsAssignment(SettingsRead& read, const char* key, const char* value);

// Reads the file fileName from the game directory (one that cannot be opened
// fails the status with the open's message), applies the enabling rule and
// adds the report of keys not read. Every reported line of the section (a
// refused assignment, a line without "=", without value or without name) and
// a read error fail it with "Config file cannot be processed." once the whole
// file has been read and every report added; the report of keys not read
// then does not follow. Messages show the name with its control bytes
// escaped.
SettingsRead ReadGeneratorSettings(const char* fileName, SettingsStart start = {});

// ReadGeneratorSettings on a stream the caller opened and closes; fileName
// is the name shown in the reports.
SettingsRead ReadGeneratorSettingsFrom(FILE* stream, const char* fileName, SettingsStart start = {});

// Adds the report of keys not read to out: the rows whose state is 0, in
// table order, with their default texts; nothing when there is none.
void ReportKeysNotRead(const KeyStates& states, MessageSink& out);

}  // namespace zenomap
