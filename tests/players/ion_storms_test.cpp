/*
 * Tests the writing and reading of the ion storm file grey.hst and the homeworld file refdata.hst.
 * Storms are generated from a seeded random source, written to disk and read back, so most checks
 * cover both directions, while some compare raw bytes to fix the layout. Other tests cover the
 * limits on where a storm may be placed and how failures reach the caller as a Status.
 */
#include "players/ion_storms.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "player_fixture.h"
#include "random/ranmar.h"
#include "support/console_capture.h"
#include "support/full_disk.h"

namespace zenomap {

namespace {

// No race plays by default, so homeworlds do not restrict the storms unless a test adds one. The
// fixed seed makes each run repeatable.
class IonStormsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetOnlyPlaying({});
    random.Seed(7);
  }
  // Returns the table as read back from the file, not as generated. The checks are EXPECT because
  // ASSERT needs a function that returns void.
  IonStormTable Generate() {
    EXPECT_EQ(PrintedText(GenerateIonStorms(universe, *data, random, settings)), "");
    IonStormTable storms{};
    EXPECT_EQ(PrintedText(ReadIonStormFile(storms)), "");
    return storms;
  }
};

TEST_F(IonStormsTest, WithoutStormsTheFileIsZerosAndNothingIsDrawn) {
  settings.CreateIonStorms = false;
  EXPECT_TRUE(GenerateIonStorms(universe, *data, random, settings).Ok());
  EXPECT_EQ(ReadFileBytes(Path("grey.hst")), std::string(kGreyFileSize, '\0'));
  // The first number after a fresh Seed(7) must equal the one drawn here, which holds only if
  // generation took nothing from the sequence.
  double next = random.Uniform();
  random.Seed(7);
  EXPECT_EQ(random.Uniform(), next);
}

// As many storms as slots means none may land in a slot already taken, or another would stay
// empty.
TEST_F(IonStormsTest, FiftyStormsFillEverySlot) {
  settings.CreateIonStorms = true;
  settings.IonStormsNumber = 50;
  IonStormTable storms = Generate();
  EXPECT_EQ(ReadFileBytes(Path("grey.hst")).size(), static_cast<std::size_t>(kGreyFileSize));
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    EXPECT_TRUE(storms[slot].Taken) << slot;
    EXPECT_GT(storms[slot].X, 1000);
    EXPECT_LT(storms[slot].X, 3000);
    EXPECT_LT(storms[slot].Heading, 360);
  }
}

// Ranges with equal ends leave only one possible radius and voltage, so their bytes can be
// compared exactly. The slots are not fixed, so all are searched and the storms counted.
TEST_F(IonStormsTest, FixedRangesGiveFixedValuesAndLayout) {
  settings.CreateIonStorms = true;
  settings.IonStormsNumber = 3;
  settings.IonStormsVoltageRange = {7, 7};
  settings.IonStormsRadiusRange = {20, 20};
  IonStormTable storms = Generate();
  std::string bytes = ReadFileBytes(Path("grey.hst"));
  int taken = 0;
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    // Slots count from 1 and records of 16 bytes start at offset 1000, so slot 1 is at 1000 and
    // the last of 50 ends at 1800.
    const std::string record = bytes.substr(1000 + 16 * (slot - 1), 16);
    if (!storms[slot].Taken) {
      EXPECT_EQ(record, std::string(16, '\0'));
      continue;
    }
    ++taken;
    // Radius 20 and voltage 7 as 16-bit values, low byte first. The explicit length keeps the zero
    // bytes, which would otherwise end the string.
    EXPECT_EQ(record.substr(4, 4), std::string("\x14\x00\x07\x00", 4));
    EXPECT_EQ(record.substr(10), std::string(6, '\0'));
  }
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(bytes.substr(1800), std::string(kGreyFileSize - 1800, '\0'));
}

struct CentreCase {
  int homeX;
  bool accepted;
};

class StormCentreTest : public IonStormsTest, public testing::WithParamInterface<CentreCase> {};

// The distance must be greater than the minimum of 150: a homeworld at x 1650 is exactly 150 from
// the only possible centre and blocks it, while 1651 is 151 away and does not. With no centre
// left, generation has to give up with an error.
TEST_P(StormCentreTest, CentreAtTheHomeworldLimitIsRefused) {
  // The rectangle leaves one centre strictly inside it: (1500, 1500).
  PlacePlanet(1, static_cast<uint16_t>(GetParam().homeX), 1500);
  SetOnlyPlaying({1});
  universe.ChosenHomeworld[1] = 1;
  settings.CreateIonStorms = true;
  settings.IonStormsNumber = 1;
  settings.IonStormsCenterRange = {1499, 1499, 1501, 1501};
  settings.MinIonStormsHomeDistance = 150;
  if (GetParam().accepted) {
    IonStormTable storms = Generate();
    int found = 0;
    // The single storm may be in any slot, so it has to be looked for.
    for (int slot = 1; slot <= kIonStormSlots; ++slot)
      if (storms[slot].Taken) found = slot;
    ASSERT_NE(found, 0);
    EXPECT_EQ(storms[found].X, 1500);
    EXPECT_EQ(storms[found].Y, 1500);
  } else {
    const Status status = GenerateIonStorms(universe, *data, random, settings);
    EXPECT_TRUE(status.Failed());
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message.
    EXPECT_EQ(PrintedText(status).rfind("Error: Cannot place ion storms", 0), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(IonStorms, StormCentreTest, testing::Values(CentreCase{1650, false}, CentreCase{1651, true}),
                         [](const testing::TestParamInfo<CentreCase>& info) {
                           return "homeworld_at_x" + std::to_string(info.param.homeX);
                         });

// A homeworld is written only for a race that plays and owns planets: race 3 plays but has a count
// of 0, race 5 does not play, and both become 0.
TEST_F(IonStormsTest, ReferenceFileNamesPlayingHomeworlds) {
  SetOnlyPlaying({1, 3, 11});
  settings.OwnedPlanets[3] = 0;
  universe.ChosenHomeworld[1] = 17;
  universe.ChosenHomeworld[3] = 44;
  universe.ChosenHomeworld[11] = 499;
  universe.ChosenHomeworld[5] = 250;  // not playing
  EXPECT_EQ(PrintedText(WriteReferenceFile(universe.ChosenHomeworld, settings)), "");
  std::string bytes = ReadFileBytes(Path("refdata.hst"));
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kReferenceFileSize));
  // The homeworld of race 1, 17 or 0x11, is the 16-bit value at offset 6. Eleven races take 22
  // bytes, so the list ends at 28 and zeros follow.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x00\x00\x02\x00\x00\x00\x11\x00", 8));
  std::array<uint16_t, 12> homeworlds{};
  ASSERT_TRUE(ReadReferenceFile(homeworlds).Ok());
  EXPECT_EQ(homeworlds, (std::array<uint16_t, 12>{0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 499}));
  EXPECT_EQ(bytes.substr(28), std::string(138, '\0'));
}

TEST_F(IonStormsTest, UnwritableFilesFailNamingThem) {
  for (const char* name : {"grey.hst", "refdata.hst"}) {
    WriteFileBytes(Path(name), std::string("old ") + name);
    Status status;
    {
      // The simulated full disk lasts only for this block, so the check that the old file is still
      // whole runs under normal conditions.
      const FullDisk full(name);
      status = std::string(name) == "grey.hst" ? GenerateIonStorms(universe, *data, random, settings)
                                               : WriteReferenceFile(universe.ChosenHomeworld, settings);
    }
    EXPECT_TRUE(status.Failed()) << name;
    EXPECT_EQ(PrintedText(status), std::string("Error: Can't write file '") + Path(name) + "'\n") << name;
    ExpectWholeFile(directory_, name, std::string("old ") + name);
  }
}

// The readers fail for a file that is not there, is cut short or cannot be
// read, naming it.
TEST_F(IonStormsTest, ReadersFailForFilesMissingShortOrUnreadable) {
  IonStormTable storms{};
  HomeworldIds homeworlds{};
  const auto read = [&](const char* name) {
    // The name is made a std::string so that the text is compared and not the pointers.
    return std::string(name) == "grey.hst" ? ReadIonStormFile(storms) : ReadReferenceFile(homeworlds);
  };
  for (const char* name : {"grey.hst", "refdata.hst"}) {
    SCOPED_TRACE(name);
    Status status = read(name);
    EXPECT_TRUE(status.Failed());
    EXPECT_EQ(PrintedText(status), std::string("Error: Can't read file '") + name + "'\n");
    WriteFileBytes(Path(name), "short");
    status = read(name);
    EXPECT_TRUE(status.Failed());
    EXPECT_EQ(PrintedText(status), std::string("Error: Can't read file '") + name + "'\n");
    // The short file has to go first, because mkdir fails when the name is already in use.
    std::remove(Path(name).c_str());
    ASSERT_EQ(mkdir(Path(name).c_str(), 0700), 0);
    status = read(name);
    EXPECT_TRUE(status.Failed());
    EXPECT_EQ(PrintedText(status),
              "Error: unable to open '" + Path(name) + "' for reading: it is a directory, not a regular file\n");
  }
  EXPECT_EQ(Console(), "") << "a reader printed itself";
}

}  // namespace

}  // namespace zenomap
