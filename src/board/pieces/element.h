#pragma once

#include <memory>
#include <string>

#include "board/model/cell.h"
#include "board/model/piece_codes.h"
#include "board/scene/update_manager.h"
#include "engine/tween/tween.h"

namespace orvane {

struct BoardGrids;
class ElementSpecialCtrl;
class FSMElementManager;
class Image;

/// The side of a plain piece's picture, in board units.
inline constexpr float kPiecePictureSize = 76;
/// The catalog path of a plain piece's picture.
std::string PiecePicturePath(PieceColor color);

/// The movable occupant of a cell: a plain piece, a special, or through a derived class an item. Adding it to a node
/// gives that node a cell's size, touch handlers and a body with an empty picture.
///
/// Its state machine moves, checks and clears it. A derived class that overrides a component hook calls this one's.
class Element : public Component, public IUpdatable {
 public:
  static constexpr float kDefaultClearTime = 0.2f;

  Element();
  ~Element() override;

  /// Makes it a plain piece.
  void Init(Cell cell, PieceColor color);
  /// Makes it a special, without the build animation.
  void InitSpecial(Cell cell, SpecialType stype);
  /// For derived classes: takes the cell, the kind and type code of `form`, and the hits needed.
  void InitItem(Cell cell, ItemForm form, int level);
  /// Turns it into a special where it stands; `isCreation` plays the build animation.
  void SetSpectial(SpecialType spType, bool isCreation);

  /// Redraws an item for its new `m_level`.
  virtual void SetLevel() {}
  /// Whether a hit by a match of that colour, or with kNone by a blast, affects it.
  virtual bool MatchObs(PieceColor /*type*/) { return true; }
  /// A fall or a swap has ended.
  virtual void FallEnd();
  /// Shows a monster's hop.
  virtual void DoJump() {}

  Cell cell() const { return {m_row, m_col}; }
  /// Does not touch the grid or the node.
  void SetCell(Cell cell) { m_row = cell.r, m_col = cell.c; }
  /// Whether its cell holds it: a thrown copy, or a piece that was replaced, is only a picture.
  bool IsOnBoard() const;
  bool IsPlain() const { return m_kind == PieceKind::kPlain; }
  /// A piece, shown, that its cell holds while honey covers that cell.
  bool LiesInHoney(const BoardGrids& board) const;
  bool ShownInHoney() const { return in_honey_; }
  /// Gives it its rim, or takes the rim away; the board's honey rims call it as honey and pieces move. A plain piece's
  /// rim is a dark copy of its picture, under it.
  void ShowHoneyRim(bool in_honey);
  bool IsItem() const { return m_kind > PieceKind::kPlain; }
  /// A special that has not fired yet.
  bool IsArmed() const { return m_specialType != SpecialType::No_Clear; }
  /// kNone unless the piece is plain.
  PieceColor color() const { return IsPlain() ? ColorFromCode(m_type) : PieceColor::kNone; }
  /// kNone unless the piece is an item.
  ItemForm form() const { return IsItem() ? FormOf({m_kind, m_type}) : ItemForm::kNone; }

  /// Asks for a change of state. A held piece refuses all; Falling is taken only from Idle, and waits for a swap's end.
  void SetCurState(FSMElementState state);
  FSMElementState GetCurrState() const;
  bool IsIdleStatus() const { return GetCurrState() == FSMElementState::Idle; }
  bool IsClearing() const { return GetCurrState() == FSMElementState::Clear; }
  /// Asks for the Clear state, which removes the piece 0.1 s after `clear_time`.
  void Clear(float clear_time);
  /// Removes the piece at once, from its cell too if that still holds it. Nothing refills the cell.
  void Discard();

  /// Begins a swap move of that length, in place of any that is running. The piece does not fall during it.
  void SwapBegin(double seconds);
  /// Ends a swap move, and performs a fall that was asked for during it.
  void SwapEnd();
  /// Aims the piece at the cell where its match builds a special; only the first call counts.
  void SetCombine(Cell target);
  /// Takes over a tween that leaves the piece as it found it, so that StopBounce can undo it.
  void PlayBounce(Tween bounce);
  /// Ends a running bounce and puts the piece back where that began, before something else moves it.
  void StopBounce();
  /// Takes over a tween that moves the piece to its cell, in place of the bounce or slide that was running.
  void PlaySlide(Tween slide);
  /// The time that the piece has been falling, which gives its speed.
  float GetVelocity() const;
  void SetVelocity(float seconds);
  /// Puts a new piece into its entry cell's window, which hides it until it passes under the frame.
  void SetMaskMaterial();
  /// Back among the other pieces, once it has come in.
  void ClearMaskMaterial();
  void SetColorGrey();
  void SetColorWhite();
  /// Stores `action` in DelayEvent, and runs it after the delay if it is still there.
  void StartDelayAction(float delaytime, Callback action);

  /// The first child. It holds everything that is seen, so that a hint can nudge it while the piece itself rests.
  Node& body() const { return *body_; }
  FSMElementManager& machine() const { return *_manager; }
  void OnUpdate() final;

  int m_row = 0;
  int m_col = 0;
  PieceKind m_kind = PieceKind::kPlain;
  int m_type = 0;   ///< The number of a plain piece's colour, or an item's type code; 0 for a special.
  int m_level = 0;  ///< The hits that an item still needs.
  SpecialType m_specialType = SpecialType::No_Clear;
  SpecialType m_buildType = SpecialType::No_Clear;  ///< What it turns into when its match clears.
  Cell m_combineVec;
  float m_clearTime = kDefaultClearTime;
  int m_fallCeil = 0;  ///< Cell steps begun in the current fall.

  bool m_idling = false;       ///< At rest, or just landed.
  bool m_matching = false;     ///< Being used up.
  bool m_closing = false;      ///< A closed oven.
  bool isNew = false;          ///< From the refill, and still dropping into its entry cell.
  bool m_combining = false;    ///< Part of a match that builds a special.
  bool m_jumping = false;      ///< Hopping, or aimed at by something in flight.
  bool m_stoping = false;      ///< Held by a colour strike.
  bool m_swaping = false;      ///< Sliding in a swap or a bounce.
  bool m_willFalling = false;  ///< Asked to fall during that slide.
  bool m_can = false;          ///< A lantern that was hit in this turn.
  bool m_isDestroy = false;

  Handle<Image> m_texture;
  Handle<ElementSpecialCtrl> m_specialCtrl;
  Callback DelayEvent;

 protected:
  using Component::OnUpdate;
  void OnAttached() override;
  void OnDestroyed() override;

 private:
  std::unique_ptr<FSMElementManager> _manager;
  Handle<Node> body_;
  /// A dark copy of a plain piece's picture, a little larger, under it while it lies in honey: it keeps the piece's
  /// edge clear of the amber around it, whatever its colour.
  Handle<Image> honey_rim_;
  /// As last given by ShowHoneyRim.
  bool in_honey_ = false;
  Tween bounce_;
  Vec2 bounce_start_{0, 0};
  Tween slide_;
  TimerId swap_end_;
};

}  // namespace orvane
