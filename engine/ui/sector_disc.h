#pragma once
// SectorDisc: a round disc of coloured sectors in its rect (a prize wheel), turned by
// its object's rotation about z. Sector 0 is centred on `firstSectorCentre` degrees
// (counter-clockwise from the right, at rotation 0); the others follow clockwise,
// each an equal share of the circle.

#include <vector>

#include "engine/base/color.h"
#include "engine/ui/graphic.h"

namespace engine {

class SectorDisc : public Graphic {
 public:
  SectorDisc() : Graphic(false) {}

  std::vector<Color> sectors;
  float firstSectorCentre = 90;
  Color rim{1, 1, 1, 1};  // the outline between sectors and round the edge
};

}  // namespace engine
