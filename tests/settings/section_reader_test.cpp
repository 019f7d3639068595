/*
 * Feeds short texts to ReadSectionFile and checks what reaches its callbacks and what it returns.
 * Read puts a text into a temporary stream, runs the reader with a recording handler and
 * RecordReport, and gathers the outcome in a Reading for the tests to compare. The report callback
 * is a plain function, so messages pass through the shared Reports list, which has to be cleared
 * before a run and copied out after it. The directory test calls the reader itself because it
 * needs a stream whose reads fail.
 */
#include "settings/section_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zenomap {

namespace {

std::vector<std::string> Reports;

void RecordReport(const char* format, const char* fileName, unsigned lineNumber) {
  char text[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // The format arrives at run time and has to take the file name first and the line number second;
  // a message longer than 255 characters is cut.
  std::snprintf(text, sizeof text, format, fileName, lineNumber);
#pragma GCC diagnostic pop
  Reports.push_back(text);
}

struct Reading {
  // -1 is neither of the results the tests expect: 0 for a stopped read, 1 for a completed one.
  int result = -1;
  std::vector<std::string> assignments;  // "name|value" per handed-over assignment
  std::vector<std::string> lines;        // whole line given with each assignment
  int otherLines = 0;                    // calls without name and value
  std::vector<std::string> reports;
};

// Reads text through a stream; the handler accepts every assignment except
// those whose value is "refuse".
Reading Read(const std::string& text, const char* section = "ZENOMAP", bool startActive = false,
             bool continueAfterErrors = true) {
  Reports.clear();
  Reading reading;
  FILE* stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  // Switching a stream from writing to reading needs a repositioning in between, and the reader
  // has to begin at the first byte.
  std::rewind(stream);
  auto handler = [&reading](const char* name, const char* value, const char* line) {
    if (name == nullptr && value == nullptr) {
      ++reading.otherLines;
      // This 0 is not taken as a refusal: the first test gets six such calls and still expects no
      // report.
      return 0;
    }
    reading.assignments.push_back(std::string(name) + "|" + value);
    reading.lines.push_back(line);
    return std::string(value) == "refuse" ? 0 : 1;
  };
  reading.result =
      ReadSectionFile(stream, "test.src", section, startActive, handler, RecordReport, continueAfterErrors);
  std::fclose(stream);
  reading.reports = Reports;
  return reading;
}

using Lines = std::vector<std::string>;

TEST(SectionReaderTest, OnlyTheWantedSectionIsHandedOver) {
  // The first word after the percent sign names the section, in any letter case. A bare percent
  // sign leaves the section as it is, so StillInside is handed over.
  const Reading reading = Read(
      "Before = 1\n"
      "%zenomap\n"
      "Inside = 2\n"
      "%\n"
      "StillInside = 3\n"
      "%   Other   words after\n"
      "Outside = 4\n"
      "  %ZenoMap\n"
      "Again = 5\n");
  EXPECT_EQ(reading.result, 1);
  EXPECT_EQ(reading.assignments, (Lines{"Inside|2", "StillInside|3", "Again|5"}));
  EXPECT_EQ(reading.otherLines, 6);  // Before, four section lines, Outside
  EXPECT_TRUE(reading.reports.empty());
}

TEST(SectionReaderTest, StartActiveCountsLinesBeforeTheFirstSection) {
  const Reading reading = Read("A = 1\n%other\nB = 2\n%zorax\nC = 3\n", "zorax", true);
  EXPECT_EQ(reading.assignments, (Lines{"A|1", "C|3"}));
}

TEST(SectionReaderTest, NamesAndValuesLoseOuterBlanksOnly) {
  // A line is split at its first equals sign, so "Two = = signs" gives the value "= signs". A #
  // starts a comment only as the first non-blank character.
  const Reading reading = Read(
      "%ZENOMAP\n"
      "  Name  =   a  b  \t\r\n"
      "Key=v#x\n"
      "Key = # not a comment\n"
      "\tTabbed\t=\tvalue\n"
      "Two = = signs\n"
      "# a comment = with equals\n"
      "   # an indented comment\n"
      "\n"
      "   \t \n"
      "Last = no line end");
  EXPECT_EQ(reading.result, 1);
  EXPECT_EQ(reading.assignments,
            (Lines{"Name|a  b", "Key|v#x", "Key|# not a comment", "Tabbed|value", "Two|= signs", "Last|no line end"}));
  EXPECT_EQ(reading.lines[0], "  Name  =   a  b  \t\r\n");  // the whole line as read
  EXPECT_TRUE(reading.reports.empty());
}

TEST(SectionReaderTest, EveryMalformedLineIsReportedWithItsNumber) {
  const Reading reading = Read(
      "%ZENOMAP\n"
      "# comment\n"
      "\n"
      "just some text\n"
      " = 5\n"
      "Key =   \n"
      "=\n"
      "Good = 1\n"
      "Bad = refuse\n"
      "Fine = 2\n");
  EXPECT_EQ(reading.result, 1);
  EXPECT_EQ(
      reading.reports,
      (Lines{"test.src: expected assignment at line 4", "test.src: expecting parameter name to assign to at line 5",
             "test.src: expecting value to assign at line 6", "test.src: expecting value to assign at line 7",
             "test.src: parameter error at line 9"}));
  EXPECT_EQ(reading.assignments, (Lines{"Good|1", "Bad|refuse", "Fine|2"}));
}

TEST(SectionReaderTest, StopsAtTheFirstReportWhenAskedTo) {
  const Reading reading = Read("%ZENOMAP\nA = refuse\nB = 1\n", "ZENOMAP", false, false);
  EXPECT_EQ(reading.result, 0);
  EXPECT_EQ(reading.reports, (Lines{"test.src: parameter error at line 2"}));
  EXPECT_EQ(reading.assignments, (Lines{"A|refuse"}));
}

TEST(SectionReaderTest, LongLinesAreReadInPiecesThatCountAsLines) {
  const std::string value(300 - 4, 'v');  // "Key=" and 296 characters: 300 in all
  const Reading reading = Read("%ZENOMAP\nKey=" + value + "\nNext = 1\n");
  ASSERT_EQ(reading.assignments.size(), 2u);
  EXPECT_EQ(reading.assignments[0], "Key|" + std::string(254 - 4, 'v'));
  EXPECT_EQ(reading.assignments[1], "Next|1");
  EXPECT_EQ(reading.reports, (Lines{"test.src: expected assignment at line 3"}));
}

TEST(SectionReaderTest, AReadErrorStopsWithItsLineNumber) {
  // Reading a directory opens, but every read fails without reaching the end.
  const std::filesystem::path directory = std::filesystem::temp_directory_path();
  FILE* stream = std::fopen(directory.c_str(), "r");
  ASSERT_NE(stream, nullptr);
  Reports.clear();
  auto handler = [](const char*, const char*, const char*) { return 1; };
  // The handler accepts whatever it gets and continuing after errors is on, so the 0 can only come
  // from the failed read.
  EXPECT_EQ(ReadSectionFile(stream, "dir.src", "ZENOMAP", true, handler, RecordReport, true), 0);
  std::fclose(stream);
  EXPECT_EQ(Reports, (Lines{"dir.src: unable to read file at line 1"}));
}

TEST(SectionReaderTest, AnEmptyFileIsReadCompletely) {
  const Reading reading = Read("");
  EXPECT_EQ(reading.result, 1);
  EXPECT_TRUE(reading.assignments.empty());
  EXPECT_TRUE(reading.reports.empty());
}

}  // namespace

}  // namespace zenomap
