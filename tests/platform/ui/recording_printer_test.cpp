/*
 * Drives a printer that records instead of printing, and checks both the state it reports and the
 * log of calls it keeps. A job runs from BeginDoc, which opens page 1, through NewPage calls to
 * EndDoc, and drawing belongs to whichever page is open. Calls made outside that order throw and
 * leave the counters and the log as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/error.h"
#include "platform/ui/printer.h"

namespace {

using platform::Orientation;
using platform::RecordingPrinter;

TEST(RecordingPrinterTest, OneJobOfThreePagesKeepsPagesPlacementsAndCalls) {
  RecordingPrinter printer({203, 266, 5100, 6600, 75, 75});
  const gdi::Bitmap label(4, 2, gdi::Rgb(9, 8, 7));
  const gdi::Palette palette;

  printer.setOrientation(Orientation::Landscape);
  printer.setTitle("Vellix");
  printer.BeginDoc();
  EXPECT_TRUE(printer.printing());
  EXPECT_EQ(printer.pages(), 1);
  printer.DrawImage(label, palette, -20, 10, 300, 150);
  printer.NewPage();
  printer.DrawImage(label, palette, 0, 0, 300, 150);
  // The page opened here stays empty yet still counts: BeginDoc gives page 1 and two NewPage calls
  // make 3, while only pages 1 and 2 hold placements.
  printer.NewPage();
  printer.EndDoc();

  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(printer.jobs(), 1);
  // The page count outlives EndDoc; the next BeginDoc is what sets it back to 1.
  EXPECT_EQ(printer.pages(), 3);
  EXPECT_EQ(printer.title(), "Vellix");
  EXPECT_EQ(printer.orientation(), Orientation::Landscape);
  EXPECT_EQ(printer.orientationChanges(), 1);
  EXPECT_EQ(printer.capabilities().physicalWidth, 5100);
  ASSERT_EQ(printer.placements().size(), 2u);
  EXPECT_EQ(printer.placements()[0].page, 1);
  EXPECT_EQ(printer.placements()[0].x, -20);
  EXPECT_EQ(printer.placements()[0].image, label);
  EXPECT_EQ(printer.placements()[1].page, 2);
  EXPECT_EQ(printer.calls(),
            (std::vector<std::string>{"setOrientation(Landscape)", "setTitle(Vellix)", "BeginDoc",
                                      "DrawImage(-20, 10, 300, 150)", "NewPage",
                                      "DrawImage(0, 0, 300, 150)", "NewPage", "EndDoc"}));
}

TEST(RecordingPrinterTest, ASecondJobCountsItsPagesFromOneAgain) {
  RecordingPrinter printer;
  printer.BeginDoc();
  printer.NewPage();
  printer.EndDoc();
  printer.BeginDoc();
  EXPECT_EQ(printer.pages(), 1);
  printer.EndDoc();
  EXPECT_EQ(printer.jobs(), 2);
}

TEST(RecordingPrinterTest, CallsARealPrinterRefusesThrow) {
  RecordingPrinter idle;
  const gdi::Bitmap label(1, 1);
  EXPECT_THROW(idle.NewPage(), platform::Error);
  EXPECT_THROW(idle.EndDoc(), platform::Error);
  EXPECT_THROW(idle.DrawImage(label, {}, 0, 0, 1, 1), platform::Error);

  RecordingPrinter busy;
  busy.setPrinting(true);  // another job is still running
  EXPECT_THROW(busy.BeginDoc(), platform::Error);
  EXPECT_THROW(busy.setOrientation(Orientation::Landscape), platform::Error);
  // A refused BeginDoc must throw before it counts a job or logs a call, and setPrinting itself
  // leaves no log entry.
  EXPECT_EQ(busy.jobs(), 0);
  EXPECT_TRUE(busy.calls().empty());
}

}  // namespace
