/*
 * Makes an obstacle on the board and then sets its cell, kind or shape, level and picture, so
 * callers get it ready to show.
 */
#include "board/obstacles/obstacle_factory.h"

#include "board/obstacles/small/boxes.h"
#include "board/scene/object_look.h"

namespace orvane {

Obstacle& MakeMushroom(NodeRef parent, Cell cell) {
  WoodObs& mushroom = MakeBoardObject<WoodObs>(parent, cell);
  mushroom.InitMogu(cell);
  return mushroom;
}

Obstacle& MakePopcornBag(NodeRef parent, Cell cell, PopcornBagShape shape) {
  PopcornBag& bag = MakeBoardObject<PopcornBag>(parent, cell);
  bag.Init(cell, shape);
  return bag;
}

}  // namespace orvane
