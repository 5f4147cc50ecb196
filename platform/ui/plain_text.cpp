/*
 * Tests text byte by byte, and a font by looking up the feature tags of its raw GSUB table in a
 * fixed list; a table too short for what it announces gives true, a missing one false.
 */
#include "platform/ui/plain_text.h"

#include <QByteArray>
#include <QRawFont>
#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::array<std::string_view, 5> kJoiningFeatures = {"liga", "clig", "calt", "rlig",
                                                              "rclt"};

// Reads a big-endian 16-bit number; the caller must first make sure that at + 1 lies inside the
// table.
unsigned Word(const QByteArray& table, qsizetype at) {
  return static_cast<unsigned char>(table[at]) << 8 | static_cast<unsigned char>(table[at + 1]);
}

}  // namespace

bool PlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

bool JoinsLetters(const QFont& font) {
  const QByteArray gsub = QRawFont::fromFont(font).fontTable("GSUB");
  if (gsub.isEmpty()) return false;
  // The header's feature list: a count, then records of a tag and an offset.
  if (gsub.size() < 10) return true;
  const qsizetype list = Word(gsub, 6);
  if (list + 2 > gsub.size()) return true;
  const qsizetype count = Word(gsub, list);
  // Each record takes 6 bytes, so 3 features need list + 20 bytes; this check keeps the tag reads
  // below in bounds.
  if (list + 2 + count * 6 > gsub.size()) return true;
  for (qsizetype i = 0; i < count; ++i) {
    const std::string_view tag(gsub.constData() + list + 2 + i * 6, 4);
    if (std::find(kJoiningFeatures.begin(), kJoiningFeatures.end(), tag) != kJoiningFeatures.end())
      return true;
  }
  return false;
}

}  // namespace platform
