/*
 * Checks that layer names and numbers map to each other and that a refused declaration leaves both
 * lookups as they were. Declarations are static and outlive a test, so each test declares a number
 * and name of its own.
 */
#include "engine/render/layers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Layers 8 to 10 are the sample app's (sample_application.cpp); these tests use others.

TEST(LayerDeclaration, ADeclaredLayerIsFoundBothWaysAndMasks) {
  Layers::Declare(20, "Water");
  EXPECT_EQ(Layers::NameToLayer("Water"), 20);
  EXPECT_EQ(Layers::LayerToName(20), "Water");
  EXPECT_EQ(LayerMask::GetMask({"Water"}).value, 1u << 20);
  EXPECT_NO_THROW(Layers::Declare(20, "Water")) << "declaring it again changes nothing";
}

// "Sand" is free throughout, so each case that uses it can fail only because of its number.
TEST(LayerDeclaration, AClashOrAnImpossibleLayerIsRefusedAndChangesNothing) {
  Layers::Declare(21, "Lava");
  struct Case {
    const char* what;
    int layer;
    std::string name;
  };
  // kCount is one past the last layer, the first number too high.
  for (const Case& c : {Case{"a taken layer", 21, "Sand"}, Case{"a name on another layer", 22, "Lava"},
                        Case{"an engine layer", 5, "Sand"}, Case{"below the range", -1, "Sand"},
                        Case{"above the range", Layers::kCount, "Sand"}, Case{"no name", 23, ""}}) {
    EXPECT_THROW(Layers::Declare(c.layer, c.name), std::invalid_argument) << c.what;
  }
  EXPECT_EQ(Layers::NameToLayer("Lava"), 21);
  EXPECT_EQ(Layers::NameToLayer("Sand"), -1);
  EXPECT_EQ(Layers::LayerToName(22), "");
  EXPECT_EQ(Layers::LayerToName(5), "UI");
}

// LayerToName gives an empty text for an undeclared layer, so a plain search for "" would match
// one of those.
TEST(LayerDeclaration, AnUnnamedLayerIsNotFoundByAnEmptyName) {
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::GetMask({""}).value, 0u);
}

}  // namespace
}  // namespace engine
