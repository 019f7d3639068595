// Shared fixture of the settings tests: a fresh game directory, captured
// console output and a read of the settings of its own, which starts at the
// defaults in every test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "core/messages.h"
#include "core/status.h"
#include "settings/generator_keys.h"
#include "settings/generator_reader.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"

namespace zenomap {

class SettingsTest : public GameDirectoryTest {
 protected:
  void WriteGameFile(const std::string& name, const std::string& content) { WriteFileBytes(Path(name), content); }

  // The run prints what the reader says; so does the fixture, then forgets
  // it, so that the console shows every message once.
  void PrintRead() {
    PrintMessages(read.Status);
    read.Status = Status{};
  }

  // SettingsAssignment into read, its messages printed.
  int Assign(const char* key, const char* value) {
    const int accepted = SettingsAssignment(read, key, value);
    PrintRead();
    return accepted;
  }

  // Writes zenomap.src with the text and reads it from start into read, its
  // messages printed; returns 255, the run's status, when the read failed,
  // or -1 when the run would go on.
  int ReadSettingsText(const std::string& content, SettingsStart start = {}) {
    WriteGameFile("zenomap.src", content);
    return ReadSettingsFile("zenomap.src", std::move(start));
  }

  // Reads the file of the name as ReadSettingsText does.
  int ReadSettingsFile(const char* name, SettingsStart start = {}) {
    read = ReadGeneratorSettings(name, std::move(start));
    const bool failed = read.Status.Failed();
    PrintRead();
    return failed ? 255 : -1;
  }

  KeyState StateOf(const char* key) const { return read.States[static_cast<std::size_t>(FindGeneratorKeyRow(key))]; }

  SettingsRead read;
};

}  // namespace zenomap
