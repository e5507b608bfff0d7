// SPDX-License-Identifier: GPL-3.0-or-later
// The flow between the windows against a host that writes down each request.
#include "frontend/window_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pesolab {
namespace {

const char* NameOf(ProgramWindow window) {
  constexpr const char* kNames[] = {"main", "credits", "notice", "history", "lab"};
  return kNames[static_cast<int>(window)];
}

class RecordingFlowHost final : public WindowFlowHost {
 public:
  std::vector<std::string> log;

  void Create(ProgramWindow window) override {
    log.push_back(std::string("create ") + NameOf(window));
  }
  void Show(ProgramWindow window) override { log.push_back(std::string("show ") + NameOf(window)); }
  void Hide(ProgramWindow window) override { log.push_back(std::string("hide ") + NameOf(window)); }
  void Quit() override { log.emplace_back("quit"); }
};

using Log = std::vector<std::string>;

TEST(WindowFlowTest, TheLayoutsKeysMoveBetweenTheWindowsBuildingEachOnce) {
  RecordingFlowHost host;
  WindowFlow flow(host);
  flow.Start();
  flow.Run(FlowAction::kShowCredits);
  flow.Run(FlowAction::kReturnToMain);
  flow.Run(FlowAction::kShowCredits);
  flow.Run(FlowAction::kReturnToMain);
  EXPECT_EQ(host.log,
            (Log{"show main", "hide main", "create credits", "show credits", "hide credits",
                 "show main", "hide main", "show credits", "hide credits", "show main"}));
  EXPECT_TRUE(flow.Shown(ProgramWindow::kMain));
  EXPECT_FALSE(flow.Created(ProgramWindow::kNotice));
}

TEST(WindowFlowTest, LeavingHidesOurWindowsAndTheNoticeEndsTheRun) {
  RecordingFlowHost host;
  WindowFlow flow(host);
  flow.Start();
  flow.Open(ProgramWindow::kHistory);
  flow.Open(ProgramWindow::kHistory);
  host.log.clear();
  flow.Run(FlowAction::kShowNotice);
  EXPECT_EQ(host.log, (Log{"hide history", "hide main", "create notice", "show notice"}));
  host.log.clear();
  flow.Run(FlowAction::kEndProgram);
  EXPECT_EQ(host.log.front(), "quit");
  EXPECT_FALSE(flow.Shown(ProgramWindow::kNotice));
  EXPECT_FALSE(flow.Shown(ProgramWindow::kMain));
}

TEST(WindowFlowTest, AFrameCloseDoesWhatTheWindowsKeyDoes) {
  struct Case {
    ProgramWindow window;
    FlowAction action;
  };
  const Case kCases[] = {
      {ProgramWindow::kMain, FlowAction::kEndProgram},
      {ProgramWindow::kCredits, FlowAction::kReturnToMain},
      {ProgramWindow::kNotice, FlowAction::kEndProgram},
      {ProgramWindow::kHistory, FlowAction::kNone},
      {ProgramWindow::kLab, FlowAction::kNone},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(WindowFlow::CloseAction(c.window), c.action) << NameOf(c.window);
  }
  // The credits' key moves as closing the credits does.
  EXPECT_EQ(CreditsWindowLayout().keys.front().flow,
            WindowFlow::CloseAction(ProgramWindow::kCredits));
  EXPECT_EQ(NoticeWindowLayout().keys.front().flow,
            WindowFlow::CloseAction(ProgramWindow::kNotice));

  RecordingFlowHost host;
  WindowFlow flow(host);
  flow.Start();
  flow.Open(ProgramWindow::kLab);
  host.log.clear();
  flow.Closed(ProgramWindow::kLab);
  flow.Run(FlowAction::kShowCredits);
  flow.Closed(ProgramWindow::kCredits);
  EXPECT_EQ(host.log, (Log{"hide lab", "hide lab", "hide main", "create credits", "show credits",
                           "hide credits", "show main"}));
}

}  // namespace
}  // namespace pesolab
