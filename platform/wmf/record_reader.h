#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace wmf {

// Reads the parameter words of one record. Every read is checked against
// the record's length: a word past its end reads as 0, so a short record can
// never make the player look outside its bytes.
class ParamReader {
 public:
  explicit ParamReader(std::span<const std::uint8_t> params) : p_(params) {}

  std::size_t words() const { return p_.size() / 2; }
  bool has(std::size_t count) const { return count <= words(); }

  std::uint16_t u16(std::size_t word) const {
    if (word >= words()) return 0;
    return static_cast<std::uint16_t>(p_[2 * word] | (p_[2 * word + 1] << 8));
  }
  std::int16_t i16(std::size_t word) const { return static_cast<std::int16_t>(u16(word)); }
  // Two words, low word first (colours, raster operations).
  std::uint32_t u32(std::size_t word) const {
    return u16(word) | (static_cast<std::uint32_t>(u16(word + 1)) << 16);
  }
  std::uint8_t byte(std::size_t index) const { return index < p_.size() ? p_[index] : 0; }
  // The bytes from word `word` to the end of the record.
  std::span<const std::uint8_t> bytesFrom(std::size_t word) const {
    if (2 * word >= p_.size()) return {};
    return p_.subspan(2 * word);
  }

 private:
  std::span<const std::uint8_t> p_;
};

}  // namespace wmf
