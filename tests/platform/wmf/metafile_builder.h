// Builds metafile bytes for tests: an optional placeable header, the
// standard header, records of 16-bit words, and the end-of-file record.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/wmf/metafile.h"
#include "platform/wmf/player.h"
#include "platform/wmf/record_types.h"

namespace wmftest {

// The two words of a colour or 32-bit value, low word first.
inline std::vector<int> Dword(std::uint32_t v) { return {static_cast<int>(v & 0xFFFF), static_cast<int>(v >> 16)}; }

// Words of `parts` joined.
inline std::vector<int> Words(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class MetafileBuilder {
 public:
  MetafileBuilder& placeable(int l, int t, int r, int b, int inch) {
    placeable_ = std::vector<int>{l, t, r, b, inch};
    return *this;
  }
  // A record whose parameters are `words` (each taken modulo 2^16).
  MetafileBuilder& add(std::uint16_t function, const std::vector<int>& words) {
    const std::uint32_t size = 3 + static_cast<std::uint32_t>(words.size());
    put32(records_, size);
    put16(records_, function);
    for (int w : words) put16(records_, static_cast<std::uint16_t>(w));
    return *this;
  }
  // Records with raw bytes as parameters (padded to a whole word).
  MetafileBuilder& addBytes(std::uint16_t function, std::vector<std::uint8_t> bytes) {
    if (bytes.size() % 2) bytes.push_back(0);
    put32(records_, 3 + static_cast<std::uint32_t>(bytes.size() / 2));
    put16(records_, function);
    records_.insert(records_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  MetafileBuilder& objects(int count) {
    objects_ = count;
    return *this;
  }

  std::vector<std::uint8_t> bytes(bool withEof = true) const {
    std::vector<std::uint8_t> out;
    if (placeable_) {
      put32(out, 0x9AC6CDD7);
      put16(out, 0);
      for (int v : *placeable_) put16(out, static_cast<std::uint16_t>(v));
      put32(out, 0);
      std::uint16_t sum = 0;
      for (std::size_t i = 0; i < 20; i += 2) sum ^= static_cast<std::uint16_t>(out[i] | (out[i + 1] << 8));
      put16(out, sum);
    }
    std::vector<std::uint8_t> body = records_;
    if (withEof) {
      put32(body, 3);
      put16(body, wmf::kEof);
    }
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x300);
    put32(out, static_cast<std::uint32_t>(9 + body.size() / 2));
    put16(out, static_cast<std::uint16_t>(objects_));
    put32(out, 0);
    put16(out, 0);
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }

 private:
  static void put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
  }
  static void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    put16(v, static_cast<std::uint16_t>(x));
    put16(v, static_cast<std::uint16_t>(x >> 16));
  }

  std::optional<std::vector<int>> placeable_;
  std::vector<std::uint8_t> records_;
  int objects_ = 8;
};

// A packed 24-bit DIB (40-byte header, bottom-up unless `topDown`) of
// `pixels` given top row first.
inline std::vector<std::uint8_t> Dib24(int w, int h, const std::vector<gdi::Color>& pixels, bool topDown = false) {
  std::vector<std::uint8_t> d(40, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put32(0, 40);
  put32(4, static_cast<std::uint32_t>(w));
  put32(8, static_cast<std::uint32_t>(topDown ? -h : h));
  d[12] = 1;
  d[14] = 24;
  const int stride = (w * 3 + 3) / 4 * 4;
  for (int r = 0; r < h; ++r) {
    const int y = topDown ? r : h - 1 - r;
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < w; ++x) {
      const gdi::Color c = pixels[y * w + x];
      row[3 * x] = static_cast<std::uint8_t>(gdi::BlueOf(c));
      row[3 * x + 1] = static_cast<std::uint8_t>(gdi::GreenOf(c));
      row[3 * x + 2] = static_cast<std::uint8_t>(gdi::RedOf(c));
    }
    d.insert(d.end(), row.begin(), row.end());
  }
  return d;
}

// Parses `bytes` (which must parse) and plays them into a white w x h bitmap.
inline gdi::Bitmap Play(const std::vector<std::uint8_t>& bytes, int w, int h, wmf::PlayResult* result = nullptr) {
  std::string error;
  const auto mf = wmf::ParseMetafile(bytes, error);
  gdi::Bitmap bmp(w, h);
  if (!mf) {
    ADD_FAILURE() << "parse failed: " << error;
    return bmp;
  }
  gdi::DeviceContext dc(bmp);
  const wmf::PlayResult r = wmf::PlayMetafile(*mf, dc, {0, 0, w, h});
  if (result) *result = r;
  return bmp;
}

}  // namespace wmftest
