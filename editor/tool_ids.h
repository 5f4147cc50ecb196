#pragma once

namespace vellix {

// The tool ids CurrentTool takes, named where the canvas and the tool bar
// single them out.
namespace tool {
constexpr int kNone = 0;
constexpr int kPencil = 1;
constexpr int kEllipseBorder = 2;
constexpr int kRectangleBorder = 3;
constexpr int kRoundRectBorder = 4;
constexpr int kSpray = 9;
constexpr int kDropper = 10;
constexpr int kRectangle = 31;
constexpr int kRoundRect = 32;
constexpr int kEllipse = 33;
constexpr int kOctagon = 37;
constexpr int kPlainLine = 38;
constexpr int kDiamond = 41;
constexpr int kRoundBullet = 44;
constexpr int kSquareBullet = 45;
constexpr int kRoundedBullet = 46;
constexpr int kFloatingImage = 51;
constexpr int kEraser = 57;
constexpr int kFloodFill = 58;
constexpr int k3DLine = 59;
constexpr int kScissors = 69;
constexpr int kExtrudedText = 76;
constexpr int kShadowText = 77;
constexpr int kExplodingText = 78;
constexpr int kRotatedText = 79;
constexpr int kVerticalText = 80;
constexpr int kStandardText = 82;
constexpr int kField = 83;  // Text, "Field": merge fields
}  // namespace tool

}  // namespace vellix
