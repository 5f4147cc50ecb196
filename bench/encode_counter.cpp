// Preloaded into a `vellix` process by speed_bench: counts the symbols
// zint encodes and, at the process's end, writes the count to the file
// $VELLIX_ENCODE_COUNT names. Works on any build, old or new, since it
// stands between the program and libzint.
#include <dlfcn.h>
#include <zint.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> encodes{0};

struct CountWriter {
  ~CountWriter() {
    const char* file = std::getenv("VELLIX_ENCODE_COUNT");
    if (!file) return;
    if (std::FILE* out = std::fopen(file, "w")) {
      std::fprintf(out, "%ld\n", encodes.load());
      std::fclose(out);
    }
  }
} writer;

using EncodeFunction = int (*)(zint_symbol*, const unsigned char*, int);

}  // namespace

extern "C" int ZBarcode_Encode(zint_symbol* symbol, const unsigned char* source, int length) {
  static const auto real = reinterpret_cast<EncodeFunction>(dlsym(RTLD_NEXT, "ZBarcode_Encode"));
  ++encodes;
  return real(symbol, source, length);
}
