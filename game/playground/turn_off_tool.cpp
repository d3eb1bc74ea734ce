/*
 * Hides the listed props when disabled, skipping empty references.
 */
#include "game/playground/turn_off_tool.h"

void TurnOffTool::OnDisable() {
  for (auto& tool : tools) {
    if (tool) tool->SetActive(false);
  }
}
