// The wheel of items that a level may begin with. Each hero has a wheel of their own in each mode.
#pragma once

#include <vector>

#include "core/data/item_game_info.h"
#include "core/data/mode_game_type.h"
#include "core/item_spin/wheel_pointer.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {

struct WheelPiece {
  ItemGameInfo itemInfo;
  float chance = 1;  // Relative to the others.
};

// From config/wheels/MODE.json: a list by skin id of { "Item": chance, ... }. Throws DataError.
std::vector<WheelPiece> WheelPiecesOf(ModeGameType mode, int skinId);

class WheelPieceView final : public Component {
 public:
  void Describe(Fields& fields) override;

  // It points up, and spans `angle` degrees.
  void Setup(const WheelPiece& piece, float angle, Vec2 size, Color color);

 private:
  Ref<Image> wedge;
  Ref<Box> face;
  Ref<Image> iconImage;
  Ref<Label> labelText;
};

class ItemWheel final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Does nothing while it turns.
  void Spin();
  bool IsSpinning() const { return spinning.IsRunning(); }

  // Each is called for one spin only.
  void OnSpinStart(Callback<> callback) { onSpinStartEvent = std::move(callback); }
  void OnSpinEnd(Callback<const WheelPiece&> callback) { onSpinEndEvent = std::move(callback); }

  // An index, by chance. A piece of no chance wins only if all are such.
  static size_t DrawWinner(const std::vector<WheelPiece>& pieces);

 private:
  void OnStart() override;

  void SetupData();
  float PieceAngle() const { return 360.f / float(wheelPieces.size()); }
  Routine TurnTo(size_t winner);

  Prefab linePrefab;
  Prefab wheelPiecePrefab;
  Ref<Node> linesParent;
  Ref<Node> wheelPiecesParent;
  Ref<Node> wheelCircle;
  Ref<WheelPointer> pointer;
  Ref<AudioSource> audioSource;
  AudioClip tickAudioClip;
  std::vector<Color> colors;
  int spinDuration = 8;
  float angleCorrect = 0;      // Degrees clockwise from the pointer to the first piece.
  Vec2 pieceMinSize{81, 146};  // With piecesMax pieces or more.
  Vec2 pieceMaxSize{144, 213};
  int piecesMin = 2;
  int piecesMax = 12;

  std::vector<WheelPiece> wheelPieces;
  Callback<> onSpinStartEvent;
  Callback<const WheelPiece&> onSpinEndEvent;
  Routine spinning;
};

}  // namespace nine
