#pragma once
// Developer aid: reads the plain-text AI action file of the developers' AI configuration
// folder and logs what it understood. Nothing it builds reaches an AI.
#include <optional>
#include <string>

#include "enemies/ai/AIScript.h"
#include "engine/scene/Component.h"

class AIConfig : public engine::Component {
 public:
  void Start() override { ReadActionConfig(); }

  // The path is logged; a missing file ends it there.
  void ReadActionConfig();
  // The second ","-separated part of a header line, 0 for any other line.
  int GetActionCount(const std::string& content);
  // "<upper>+<lower> <id>"; none with fewer than two blank-separated parts.
  std::optional<AIAction> HandleAction(const std::string& AIeqution);
  AIAction HandleActionContent(const std::string& content);
  // "distance <number>" or "time <number>"; none with fewer than two parts.
  std::optional<AICondition> HandleAICondition(const std::string& content);
};
