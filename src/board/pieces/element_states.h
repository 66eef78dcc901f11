#pragma once

#include "board/pieces/element.h"
#include "board/pieces/state_machine.h"

namespace orvane {

struct Pointer;

/// A state of a piece. States switch the machine directly, past the guards of Element::SetCurState.
class FSMElement : public FSMBase<FSMElementState> {
 protected:
  FSMElement(FSMElementState key, Element& piece) : FSMBase(key), element(piece) {}
  void SwitchTo(FSMElementState state);

  Element& element;
};

/// At rest. It also turns touches into swipes and taps, in whatever state the piece is.
class FSMElementIdle : public FSMElement {
 public:
  explicit FSMElementIdle(Element& piece);
  void OnEnter() override;
  void OnExit() override { element.m_idling = false; }

 private:
  void OnPointerDrogEvent(const Pointer& pointer);
  void OnPointerUpEvent();

  bool m_drag = false;  ///< The touch has made its swipe, and the rest of it does nothing.
};

/// Moving down cell by cell, ever faster. The piece holds the cell that it is moving into.
class FSMElementFalling : public FSMElement {
 public:
  explicit FSMElementFalling(Element& piece) : FSMElement(FSMElementState::Falling, piece) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { element.m_fallCeil = 0; }

  float GetVelocity() const;
  void SetVelocity(float seconds);

 private:
  /// False when the piece has reached its cell, in which case it has not moved.
  bool UpdateMovement(float dt, Vec2& position, Vec2 target);
  void StartFalling(FallDirection direction);
  void Land();

  float timer = 0;    ///< Seconds along the curve of the fall.
  float lastPos = 0;  ///< The distance that the curve gave for them.
};

/// Just landed: clears the match that it completes, or comes to rest.
class FSMElementMatch : public FSMElement {
 public:
  explicit FSMElementMatch(Element& piece) : FSMElement(FSMElementState::Match, piece) {}
  void OnEnter() override;
};

/// Being removed, or turned into the special that its match builds.
class FSMElementClear : public FSMElement {
 public:
  explicit FSMElementClear(Element& piece) : FSMElement(FSMElementState::Clear, piece) {}
  void OnEnter() override;

 private:
  void BecomeSpecial();
  void MergeIntoSpecial();
  void Burst();
  void Remove();
};

/// A special that was just built, and now falls or comes to rest.
class FSMElementCombine : public FSMElement {
 public:
  explicit FSMElementCombine(Element& piece) : FSMElement(FSMElementState::Combine, piece) {}
  void OnEnter() override;
};

/// A piece's five states. It begins in Idle.
class FSMElementManager : public FSMManagerBase<FSMElementState> {
 public:
  explicit FSMElementManager(Element& piece);

  FSMElementFalling& falling;
};

}  // namespace orvane
