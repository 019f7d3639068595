// Shared fixture of the settings tests: a fresh game directory, captured
// console output, fatal stops that throw, and settings at program start.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "settings/generator_reader.h"
#include "settings/run_options.h"

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zenomap-settings-XXXXXX";
    directory_ = mkdtemp(pattern);
    GameDirectory = directory_;
    RootDirectory = directory_;
    SetFatalStopsThrow(true);
    console_ = std::tmpfile();
    SetConsoleStream(console_);
    Options = RunOptions{};
    ResetGeneratorSettings();
  }
  void TearDown() override {
    SetConsoleStream(nullptr);
    std::fclose(console_);
    std::filesystem::remove_all(directory_);
    ResetGeneratorSettings();
    Options = RunOptions{};
  }

  // The console output since the last call.
  std::string TakeConsole() {
    std::fflush(console_);
    std::fseek(console_, consumed_, SEEK_SET);
    std::string text;
    for (int c; (c = std::fgetc(console_)) != EOF;) text.push_back(static_cast<char>(c));
    consumed_ += static_cast<long>(text.size());
    return text;
  }

  void WriteGameFile(const std::string& name, const std::string& content) {
    std::ofstream out(directory_ + "/" + name, std::ios::binary);
    out << content;
  }

  // Writes zenomap.src with the text and reads it; returns the exit status
  // of a fatal stop, or -1 when the read ended normally.
  int ReadSettingsText(const std::string& content) {
    WriteGameFile("zenomap.src", content);
    try {
      ReadGeneratorSettings();
    } catch (const FatalStop& stop) {
      return stop.status;
    }
    return -1;
  }

  std::string directory_;
  FILE* console_ = nullptr;
  long consumed_ = 0;
};
