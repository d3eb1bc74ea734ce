/*
 * Drives the log panel inside a real world. The fixture builds a root object with a text panel and
 * a button label, and the tests either call the static Log or write to the world's log and step a
 * frame. Both routes end in msg->text, which the checks read.
 */
#include "game/remote/devlogger.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

namespace {

class DevloggerTest : public ::testing::Test {
 protected:
  DevloggerTest() {
    world.log().SetEcho(false);
    engine::GameObject& root = world.CreateObject("DevLog");
    logger = &root.AddComponent<Devlogger>();
    engine::GameObject& msgObject = world.CreateObject("Messages", &root);
    logger->msg = &msgObject.AddComponent<engine::Text>();
    logger->buttonText = &world.CreateObject("ButtonText", &root).AddComponent<engine::Text>();
    logger->buttonText->text = "Open Log";
    // Hidden to match the label "Open Log", so the first toggle has to show the panel and switch
    // the label.
    msgObject.SetActive(false);
  }

  engine::World world;
  Devlogger* logger = nullptr;
};

TEST_F(DevloggerTest, LogReplacesOrAppends) {
  Devlogger::Log("a", false);
  Devlogger::Log("b", true);
  EXPECT_EQ(logger->msg->text, "ab");
  Devlogger::Log("c", false);
  EXPECT_EQ(logger->msg->text, "c");
}

TEST_F(DevloggerTest, ToggleTwiceReturnsToTheFirstState) {
  engine::GameObject& panel = logger->msg->gameObject();
  logger->ToggleLogger();
  EXPECT_TRUE(panel.activeInHierarchy());
  EXPECT_EQ(logger->buttonText->text, "Close Log");
  logger->ToggleLogger();
  EXPECT_FALSE(panel.activeInHierarchy());
  EXPECT_EQ(logger->buttonText->text, "Open Log");
}

TEST_F(DevloggerTest, TheGameLogsLinesShowOnThePanelFromTheNextFrame) {
  world.log().Write("first");
  world.Step(1.0f / 60);
  world.log().Write("second");
  // "second" was written after the step, so it is not shown yet: the panel takes lines over during
  // Step, not inside Write.
  EXPECT_EQ(logger->msg->text, "first\n");
  world.Step(1.0f / 60);
  EXPECT_EQ(logger->msg->text, "first\nsecond\n");
}

TEST_F(DevloggerTest, ThePanelKeepsOnlyTheNewestText) {
  const std::string line(100, 'x');
  // With their newlines the lines are 102 to 104 characters long, 41,490 in all.
  for (int i = 0; i < 400; ++i) world.log().Write(line + std::to_string(i));
  world.Step(1.0f / 60);
  const std::string& shown = logger->msg->text;
  EXPECT_LE(shown.size(), Devlogger::kMaxShownCharacters);
  EXPECT_EQ(shown.substr(shown.size() - 4), "399\n");
  EXPECT_EQ(shown.front(), 'x') << "cut at a line boundary";
}

TEST_F(DevloggerTest, ASecondCopyRemovesItself) {
  engine::GameObject& copy = world.CreateObject("DevLog");
  copy.AddComponent<Devlogger>();
  // Taken before the step, because the plain reference dangles once the copy is gone, while the
  // Ref can still be tested.
  const engine::Ref<engine::GameObject> copyRef(&copy);
  world.Step(1.0f / 60);
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(Devlogger::instance, logger);
}

}  // namespace
