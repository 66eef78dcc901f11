/*
 * Gives all grids of the board one size, so that a cell inside one is inside the others.
 */
#include "board/model/board_grids.h"

namespace orvane {

void BoardGrids::Allocate(int width, int height) {
  Row_InMap = width;
  Col_InMap = height;
  const auto reset = [=](auto&... grids) { (grids.Reset(width, height), ...); };
  reset(ChessBoard_Arr, Element_Arr, Obstacle_Arr, Jump_Arr);
  reset(Floor_Arr, Cage_Arr, JamBg_Arr, Window_Arr, Roof_Arr, m_roofObjs, GrassBg_Arr, GrassSp_Arr, NutEnd_Arr);
  reset(m_cupGrouds, m_cupBroad, m_iceGrouds, m_iceBroad, m_macaroonBgs, m_weiZhang_Arr);
  reset(Only_Arr, CycleData_Arr, DynamicData_Arr, m_refillsAt, Guide_Arr, FlyTarge_Arr, Weight_Arr);
  // Filled explicitly, since 0 here would mean that a spawner has no items left.
  OnlySpecified_Arr.Reset(width, height, kNoSpawnLimit);
  // Cleared along with the refill counts that it dates.
  m_refillingSince.reset();
}

}  // namespace orvane
