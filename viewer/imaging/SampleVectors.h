#pragma once
// 16-byte vectors for the sample loops (GCC vector extensions, which clang shares: SSE2 on
// x86-64, NEON on ARM).
// Samples are bytes; sums and products of their distances from the rest value need 16 bits,
// so a vector of 16 samples is worked on as two halves of eight 16-bit lanes.
#include <cstdint>
#include <cstring>

namespace zep::imaging::vec {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the lane layout assumes little-endian lanes");

typedef std::uint8_t Bytes __attribute__((vector_size(16)));
// Signed lanes: the values stay within 0 … 32767, and signed compares, minima and maxima are
// single instructions on every target.
typedef std::int16_t Words __attribute__((vector_size(16)));
typedef std::uint16_t UnsignedWords __attribute__((vector_size(16)));

inline Bytes Load(const std::uint8_t* p) {
  Bytes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void Store(std::uint8_t* p, Bytes v) { std::memcpy(p, &v, sizeof v); }

inline Bytes InterleaveLow(Bytes a, Bytes b) {
  return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
inline Bytes InterleaveHigh(Bytes a, Bytes b) {
  return __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
}
// Bytes 0 … 7 and 8 … 15 as 16-bit lanes.
inline Words WidenLow(Bytes v) { return reinterpret_cast<Words>(InterleaveLow(v, v)) & 0xff; }
inline Words WidenHigh(Bytes v) { return reinterpret_cast<Words>(InterleaveHigh(v, v)) & 0xff; }
// Lanes that hold 0 … 255 back to bytes.
inline Bytes Narrow(Words low, Words high) {
  return __builtin_shufflevector(reinterpret_cast<Bytes>(low), reinterpret_cast<Bytes>(high), 0, 2, 4, 6, 8, 10, 12,
                                 14, 16, 18, 20, 22, 24, 26, 28, 30);
}

// rows[i] lane j becomes rows[j] lane i: four rounds of pairing row i with row i + 8.
inline void Transpose(Bytes (&rows)[16]) {
  for (int round = 0; round < 4; ++round) {
    Bytes out[16];
    for (int i = 0; i < 8; ++i) {
      out[2 * i] = InterleaveLow(rows[i], rows[i + 8]);
      out[2 * i + 1] = InterleaveHigh(rows[i], rows[i + 8]);
    }
    for (int i = 0; i < 16; ++i) rows[i] = out[i];
  }
}

inline Words Max(Words a, Words b) { return a > b ? a : b; }
inline Words Min(Words a, Words b) { return a < b ? a : b; }
// |v − 127| of sample lanes.
inline Words RestDistance(Words v) { return Max(v - 127, 127 - v); }
// Lanes 0 … 32767 divided by 3 (a multiplication by the inverse).
inline Words DivideBy3(Words v) { return reinterpret_cast<Words>(reinterpret_cast<UnsignedWords>(v) / 3); }

}  // namespace zep::imaging::vec
