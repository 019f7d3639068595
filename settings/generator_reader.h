// Reading of the generator's settings file (zenomap.src, section
// %ZENOMAP) into gSettings and the template tables.
#pragma once

#include <cstdio>

namespace zenomap {

// The assignment handler of the %ZENOMAP section. Accepts (non-zero) or
// refuses (0) one assignment; on refusal it has printed its reason with
// PrintError and stored nothing. A later assignment of the same fixed key
// replaces the earlier value.
int SettingsAssignment(const char* key, const char* value);

// Reads gRunOptions.SettingsFileName from the game directory (a missing file
// stops the run in OpenForRead), applies the enabling rule and prints the
// report of keys not read. Every reported line of the section (a refused
// assignment, a line without "=", without value or without name) and a
// read error stop the run with "Config file cannot be processed." once the
// whole file has been read and every report printed.
void ReadGeneratorSettings();

// ReadGeneratorSettings on a stream the caller opened and closes; fileName
// is the name shown in the reports.
void ReadGeneratorSettingsFrom(FILE* stream, const char* fileName);

// Prints the report of keys not read: the rows whose state is 0, in table
// order, with their default texts; nothing when there is none.
void ReportKeysNotRead();

// Back to program start: gSettings at their defaults, the key table's start
// states, empty template tables.
void ResetGeneratorSettings();

}  // namespace zenomap
