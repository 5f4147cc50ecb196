/*
 * Checks the scope object that protects the design while a dialog covers the canvas. Building it
 * saves the canvas and its merge fields into the snapshot and, if asked, lets pending events run;
 * leaving the scope calls the optional repaint and then puts the snapshot back. The tests imitate
 * a dialog by filling the panel with one colour and then look at single pixels.
 */
#include "editor/canvas_snapshot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/editor_state.h"

namespace vellix {
namespace {

constexpr gdi::Color kDesign = gdi::Rgb(200, 0, 0);
constexpr gdi::Color kDialog = gdi::Rgb(0, 0, 200);

class DialogOverCanvasTest : public ::testing::Test {
 protected:
  DialogOverCanvasTest() {
    state.CanvasWidth = 30;
    state.CanvasHeight = 20;
    state.Snapshot.reset(30, 20, gdi::kWhite);
    // The client area is two pixels smaller each way than the 30 x 20 canvas.
    state.CanvasWindow.resizeClient(28, 18);
    state.CanvasWindow.pixels().set(5, 6, kDesign);  // the design
  }
  // What a dialog does to the panel it covers.
  void Cover() { state.CanvasWindow.pixels().fill(kDialog); }
  gdi::Color At(int x, int y) const { return state.CanvasWindow.pixels().at(x, y); }

  EditorState state;
};

TEST_F(DialogOverCanvasTest, TheDesignIsSavedAndComesBackAfterTheDialog) {
  {
    DialogOverCanvas over(state);
    EXPECT_EQ(state.Snapshot.picture().at(5, 6), kDesign) << "saved before the dialog shows";
    Cover();
  }
  EXPECT_EQ(At(5, 6), kDesign);
  EXPECT_EQ(At(0, 0), gdi::kWhite);
}

TEST_F(DialogOverCanvasTest, ADialogThatThrowsStillLeavesTheDesignOnThePanel) {
  try {
    DialogOverCanvas over(state);
    Cover();
    // Unwinding destroys the scope object before the handler is entered, so the design is back by
    // the time the checks run.
    throw std::runtime_error("dialog failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(At(5, 6), kDesign);
  EXPECT_EQ(At(1, 1), gdi::kWhite);
}

TEST_F(DialogOverCanvasTest, TheRepaintRunsOnceBeforeTheSnapshotGoesBack) {
  std::vector<std::string> steps;
  {
    DialogOverCanvas over(state, PendingEvents::Leave, [&] {
      // The dialog's colour at (1, 1) proves that the snapshot is not back yet. The callback then
      // wipes the panel, so the design pixel checked at the end can only come from a later
      // restore.
      steps.push_back(At(1, 1) == kDialog ? "repaint over the dialog" : "repaint too late");
      state.CanvasWindow.clearToWhite();
    });
    Cover();
  }
  EXPECT_EQ(steps, std::vector<std::string>{"repaint over the dialog"});
  EXPECT_EQ(At(5, 6), kDesign);
}

TEST_F(DialogOverCanvasTest, OnlyCommandsLetPendingEventsRun) {
  for (const PendingEvents events : {PendingEvents::Run, PendingEvents::Leave}) {
    int ran = 0;
    // A zero timer fires the next time events are processed, so the count shows whether the
    // constructor did that.
    QTimer::singleShot(0, [&ran] { ++ran; });
    {
      DialogOverCanvas over(state, events);
      EXPECT_EQ(ran, events == PendingEvents::Run ? 1 : 0) << "before the dialog";
    }
    QCoreApplication::processEvents();  // a left event runs later, once
    EXPECT_EQ(ran, 1);
  }
}

// The fields are part of the undo step: the snapshot keeps a copy of those
// of its last save, whatever the design's fields become after it.
TEST_F(DialogOverCanvasTest, TheSnapshotKeepsTheFieldsOfItsLastSave) {
  EXPECT_FALSE(state.Snapshot.fields()) << "no undo step before the first save";
  MergeField field;
  field.text = "<<Name>>";
  state.Merge.Fields = {field};
  { DialogOverCanvas over(state); }
  // Both the text and the number of fields change, so a snapshot that shared the design's list
  // would fail either way.
  state.Merge.Fields.front().text = "changed";
  state.Merge.Fields.push_back(field);
  ASSERT_TRUE(state.Snapshot.fields());
  EXPECT_EQ(*state.Snapshot.fields(), std::vector<MergeField>{field});
  state.Snapshot.save(state.CanvasWindow, state.Merge.Fields);
  EXPECT_EQ(*state.Snapshot.fields(), state.Merge.Fields);
}

}  // namespace
}  // namespace vellix
