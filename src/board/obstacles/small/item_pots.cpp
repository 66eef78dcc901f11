/*
 * Shows a pot that runs through the levels 3, 2, 1 and then starts over. SetLevel reads a level
 * lowered elsewhere, and Close ends the cycle with its own picture.
 */
#include "board/obstacles/small/item_pots.h"

#include "board/scene/object_look.h"
#include "engine/animation/particles.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr int kClosedPicture = 0;

ParticleStyle Glitter() {
  return {.pictures = {"element_pic/glint"},
          .colors = {kWhite, Rgb(0xffe27a)},
          .burst = 3,
          .rate = 5,
          .life = {0.6f, 0.9f},
          .speed = {20, 45},
          .direction = {70, 110},
          .size = {10, 18},
          .area = {50, 16}};
}

}  // namespace

void ItemPot::Init(Cell cell) {
  SetCell(cell);
  m_level = kHitsPerThrow;
  ShowObjectPicture(m_texture, pictures_, m_level);
  m_liziObj = Group(body(), "glitter").At(0, 12).Hidden();
  m_liziObj->Add<Particles>(Glitter());
}

void ItemPot::SetLevel() {
  // At 0 it throws, and is empty again.
  const int stage = m_level > 0 ? m_level : kHitsPerThrow;
  // Level 0 shows picture 3 again, because picture 0 is kept for the closed pot.
  ShowObjectPicture(m_texture, pictures_, stage);
  // Glitters at stages 2 and 1 only, so a throw puts it out.
  m_liziObj->SetActive(stage < kHitsPerThrow);
  HitSquash(body(), squash_);
}

void ItemPot::Close() {
  m_closing = true;
  // A pot may close half full, with the glitter still on.
  m_liziObj->Hide();
  ShowObjectPicture(m_texture, pictures_, kClosedPicture);
  HitSquash(body(), squash_);
}

}  // namespace orvane
