/*
 * Builds a small placeable metafile in memory, as a string of bytes. Each drawing call appends
 * records to a list of 16-bit words and returns the writer, so calls can be chained; a brush must
 * come before the shapes it fills. bytes() works on a copy and adds the headers and the end
 * record.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vellix::testing_support {

// Writes small placeable metafiles with known content for the import tests.
class MetafileWriter {
 public:
  // A picture whose bounding box is (0, 0, width, height) at 96 units per inch.
  MetafileWriter(int width, int height) : width_(width), height_(height) {}

  // A solid brush of `color` ($00BBGGRR), selected.
  MetafileWriter& solidBrush(std::uint32_t color) {
    record(0x02FC, {0, static_cast<std::uint16_t>(color & 0xFFFF), static_cast<std::uint16_t>(color >> 16), 0});
    // Objects are numbered from 0 as they are created, so the count before the increment is the
    // new brush's index.
    record(0x012D, {objects_++});
    return *this;
  }
  MetafileWriter& rectangle(int l, int t, int r, int b) {
    record(0x041B, {Word(b), Word(r), Word(t), Word(l)});
    return *this;
  }

  std::string bytes() const {
    std::vector<std::uint16_t> body = records_;
    body.insert(body.end(), {3, 0, 0});  // end of file
    // Counted in words, without the placeable header: one brush and one rectangle give 9 + 7 + 4 +
    // 7 + 3 = 30.
    const std::uint32_t words = 9 + static_cast<std::uint32_t>(body.size());
    std::vector<std::uint16_t> out{0xCDD7, 0x9AC6, 0, 0, 0, Word(width_), Word(height_), 96, 0, 0};
    std::uint16_t checksum = 0;
    for (const std::uint16_t w : out) checksum ^= w;
    out.push_back(checksum);
    out.insert(out.end(), {1, 9, 0x0300, Word(words & 0xFFFF), Word(words >> 16), objects_, 16, 0, 0});
    out.insert(out.end(), body.begin(), body.end());
    std::string text;
    for (const std::uint16_t w : out) {
      text += static_cast<char>(w & 0xFF);
      text += static_cast<char>(w >> 8);
    }
    return text;
  }

 private:
  static std::uint16_t Word(std::int64_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
  void record(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
    const std::uint32_t size = 3 + static_cast<std::uint32_t>(params.size());
    records_.insert(records_.end(), {Word(size & 0xFFFF), Word(size >> 16), function});
    records_.insert(records_.end(), params);
  }

  int width_, height_;
  std::uint16_t objects_ = 0;
  std::vector<std::uint16_t> records_;
};

}  // namespace vellix::testing_support
