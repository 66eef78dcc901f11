/*
 * Enters the layouts of the board's objects and of two smoke effects in the catalog, each under
 * its path. For an object the layout is just a root node with its component added. MakeBoardObject
 * later spawns the same kTemplate path and fetches that component, so the path and the type have
 * to stay paired as they are here.
 */
#include "board/board_feature.h"
#include "board/layers/cage.h"
#include "board/layers/curtain_window.h"
#include "board/layers/floor.h"
#include "board/layers/macaroon_bg.h"
#include "board/layers/roof_item.h"
#include "board/layers/weizhang_obs.h"
#include "board/obstacles/big/alien_obs.h"
#include "board/obstacles/big/cabinets.h"
#include "board/obstacles/big/color_keyed.h"
#include "board/obstacles/big/plants.h"
#include "board/obstacles/big/staged_obstacles.h"
#include "board/obstacles/missile_obs.h"
#include "board/obstacles/small/boxes.h"
#include "board/obstacles/small/bubble_gun_obs.h"
#include "board/obstacles/small/dispensers.h"
#include "board/obstacles/small/group_members.h"
#include "board/obstacles/small/item_pots.h"
#include "board/obstacles/small/rulers.h"
#include "board/pieces/items/claw_element.h"
#include "board/pieces/items/staged_items.h"
#include "board/pieces/items/travellers.h"
#include "board/pieces/items/turn_items.h"
#include "engine/animation/particles.h"
#include "engine/catalog/catalog.h"

namespace orvane {
namespace {

// The comma fold makes one AddLayout call for each listed type, from left to right. A type needs a
// kTemplate path to be listed. The lambda only describes the build: the component is added when
// the catalog runs it on a root, not at registration.
template <class... Objects>
void AddTemplates() {
  (Catalog::Instance().AddLayout(Objects::kTemplate, [](Node& root) { root.Add<Objects>(); }), ...);
}

// One burst of six puffs in a wide fan. The directions from 190 to 350 centre on 270, as the
// exhaust's narrow 264 to 276 do, so both effects head the same way. With an end scale of 1.6,
// puffs of 18 to 28 grow to between 28.8 and 44.8.
void BuildMissilePuff(Node& root) {
  root.Add<Particles>(ParticleStyle{.pictures = {"element_pic/smoke"},
                                    .burst = 6,
                                    .speed = {40, 90},
                                    .direction = {190, 350},
                                    .size = {18, 28},
                                    .drag = 2,
                                    .end_scale = 1.6f,
                                    .fade_from = 0.3f});
}

// A jet rather than a puff: six particles at once, then 70 a second for 0.8, about 56 more. At a
// speed of 500 to 800 and a life of 0.25 to 0.4, one travels between 125 and 320 before any drag.
void BuildMissileExhaust(Node& root) {
  root.Add<Particles>(ParticleStyle{.pictures = {"element_pic/smoke"},
                                    .colors = {kWhite, Rgb(0xffe27a), Rgb(0xff9a3c)},
                                    .burst = 6,
                                    .rate = 70,
                                    .duration = 0.8f,
                                    .life = {0.25f, 0.4f},
                                    .speed = {500, 800},
                                    .direction = {264, 276},
                                    .size = {34, 52},
                                    .fade_from = 0.3f});
}

}  // namespace

// An object class that MakeBoardObject is to build needs a place in one of these lists.
void RegisterBoardObjects() {
  AddTemplates<ClawElement, BearElement, VaseElement, FlowerPot, RingBox, PropsBag, PizzaBox, RocketElement, EnergyBall,
               JellyDuckItem, PopcornItem, ChickElement, MonsterElment, OvenElement, LanternElement>();
  AddTemplates<WoodObs, StoneObs, PopcornBag, GuojiangBox, LittleObstacle, CupBoard, MacaroonObs, ToasterObs, CookieBox,
               CoffeeMachine, MagicBox, CarrotPot, FlowerBed, RulerObs, SteelRulerObs, BubbleGunObs, MissileObs>();
  AddTemplates<GrassObs, TrunkObs, ChickHouseObs, PopcornMachine, JellyDuck, BookCabinetObs, BasketBallObs,
               EnergyBuilding, CactusObs, FlowerFruitObs, RefrigeratorObs, FireworkObs, DynamiteObs, LampObs,
               AlienObs>();
  AddTemplates<Cage, Floor, RoofItem, CurtainWindow, MacaroonBg, WeizhangObs>();
  // The two effects have no class with a kTemplate, so their paths and builders are paired by
  // hand.
  Catalog::Instance().AddLayout("game_prefabs/MissleSmoke", BuildMissilePuff);
  Catalog::Instance().AddLayout("game_prefabs/CanonEff", BuildMissileExhaust);
}

}  // namespace orvane
