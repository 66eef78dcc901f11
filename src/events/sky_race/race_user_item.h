#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/scene/task.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/cosmetics/cosmetic_views.h"

namespace orvane {

struct SkyRaceUserInfo;

/// What every view of a racer shows.
struct RacerWidgets {
  Handle<Label> nameText;
  Handle<AvatarCtrl> avatar;
  Handle<Image> rankImage;

  void ShowRacer(int avatar_id, const std::string& name) const;
  /// 0 is first.
  void ShowRank(int rank) const;
};

/// The plate that covers a finisher's lane, with the box that the place pays.
class RaceRankCtrl : public Component {
 public:
  static constexpr std::string_view kOwnPath = "UI/race/EndSkyRaceOwn";
  static constexpr std::string_view kOpponentPath = "UI/race/EndSkyRaceUser";

  RaceRankCtrl(RacerWidgets racer, Handle<Image> box, Handle<Image> box_background)
      : racer_(std::move(racer)), boxImage(std::move(box)), boxBgImage(std::move(box_background)) {}

  void InitUser(int avatarId, const std::string& name) { racer_.ShowRacer(avatarId, name); }
  void SetImage(int index);
  void ShowBox();

 private:
  void OnCreated() override;

  RacerWidgets racer_;
  Handle<Image> boxImage;
  Handle<Image> boxBgImage;
  int m_index = 0;
};

/// One racer's lane, on which a balloon stands in proportion to the points.
class RaceUserItem : public Component {
 public:
  /// The track's length, in the lane's units.
  static constexpr float BallenMaxDistance = 260;
  /// Where a lane, and a finisher's plate over it, stand in their parent.
  static constexpr float kLaneX = 485;

  RaceUserItem(RacerWidgets racer, Handle<Node> balloon, Handle<Label> points)
      : racer_(std::move(racer)), ballenObj(std::move(balloon)), lvText(std::move(points)) {}

  /// Both show the points as they were last shown.
  void InitData(const SkyRaceUserInfo& info);
  void InitOwnData();
  /// Plays the advance. A racer who reaches the finish flies off and gets the plate.
  Task MoveBallontor(int startLv, int endLv, Callback action);
  void HideBallon() { ballenObj->Hide(); }
  void SetRank(int index);
  /// Less is ahead: by more points, and then by having shown them earlier.
  std::strong_ordering CompareTo(const RaceUserItem& other) const;

  bool isComplete = false;
  /// What the lane is ranked by; the picture may still be on its way there.
  int curScore = 0;
  int64_t completedTime = 0;

 private:
  void Show(int avatar, const std::string& name, int points, int64_t shown_at);
  void ShowFinisher(float x);

  RacerWidgets racer_;
  Handle<Node> ballenObj;
  Handle<Label> lvText;
  Handle<RaceRankCtrl> rankObj2;
  bool isOwn = false;
  int EndCount = 0;
  std::string namestr;
  int avatarIndex = 0;
};

/// A racer without a track: the points as "12/100".
class SkyBeginItem : public Component {
 public:
  SkyBeginItem(RacerWidgets racer, Handle<Label> points) : racer_(std::move(racer)), lvText(std::move(points)) {}

  void InitData(const SkyRaceUserInfo& info);
  void InitOwnData();
  void UpdateScore(int score);
  void SetRank(int index) { racer_.ShowRank(index); }

  int curScore = 0;
  bool isOwn = false;

 private:
  void ShowPoints(int points);

  RacerWidgets racer_;
  Handle<Label> lvText;
  int EndCount = 3;
};

}  // namespace orvane
