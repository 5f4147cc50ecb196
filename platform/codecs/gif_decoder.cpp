#include "platform/codecs/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace codecs {

namespace {

struct GifSource {
  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int wanted) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(wanted), source->bytes.size() - source->pos);
  if (n > 0) std::memcpy(out, source->bytes.data() + source->pos, n);
  source->pos += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

std::string GifFailure(int code) {
  // giflib reports a short read of the screen descriptor as a missing one.
  if (code == D_GIF_ERR_READ_FAILED || code == D_GIF_ERR_NO_SCRN_DSCR) return "The GIF file is truncated.";
  if (code == D_GIF_ERR_NOT_GIF_FILE) return "The file is not a GIF file.";
  const char* reason = GifErrorString(code);
  return std::string("The GIF file cannot be decoded: ") + (reason ? reason : "damaged data") + ".";
}

// Skips records up to the first image, noting the transparent colour of a
// graphic control block on the way. False when the file fails or ends first.
bool FindFirstImage(GifFileType* gif, int& transparent, std::string& error) {
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) break;
    if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) != GIF_ERROR) return true;
      break;
    }
    if (type == TERMINATE_RECORD_TYPE) {
      error = "The GIF file holds no picture.";
      return false;
    }
    if (type != EXTENSION_RECORD_TYPE) continue;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) break;
    GraphicsControlBlock control;
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
        DGifExtensionToGCB(block[0], block + 1, &control) != GIF_ERROR) {
      transparent = control.TransparentColor;
    }
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
        error = GifFailure(gif->Error);
        return false;
      }
    }
  }
  error = GifFailure(gif->Error);
  return false;
}

// The colour of each of the 256 possible indices: the colour map as far as it
// goes, then black; the transparent index is white.
std::vector<gdi::Color> Colours(const ColorMapObject* map, int transparent) {
  std::vector<gdi::Color> colours(256, gdi::kBlack);
  for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
    const GifColorType& c = map->Colors[i];
    colours[i] = gdi::Rgb(c.Red, c.Green, c.Blue);
  }
  if (transparent >= 0 && transparent < 256) colours[transparent] = gdi::kWhite;
  return colours;
}

// Reads the frame's rows, in the four passes of an interlaced frame, onto the
// screen-sized bitmap; what falls outside the screen is dropped.
bool ReadFrame(GifFileType* gif, const std::vector<gdi::Color>& colours, gdi::Bitmap& screen, std::string& error) {
  const GifImageDesc& frame = gif->Image;
  struct Pass {
    int first, step;
  };
  static constexpr Pass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
  static constexpr Pass kProgressive[] = {{0, 1}};
  const std::span<const Pass> passes = frame.Interlace ? std::span<const Pass>(kInterlaced) : kProgressive;
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  for (const Pass& pass : passes) {
    for (int y = pass.first; y < frame.Height; y += pass.step) {
      if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) {
        error = GifFailure(gif->Error);
        return false;
      }
      const int row = frame.Top + y;
      if (row >= screen.height()) continue;
      gdi::Color* out = screen.row(row);
      const int visible = std::min(frame.Width, screen.width() - frame.Left);
      for (int x = 0; x < visible; ++x) out[frame.Left + x] = colours[line[x]];
    }
  }
  return true;
}

}  // namespace

std::optional<gdi::Bitmap> DecodeGif(std::span<const std::uint8_t> bytes, std::string& error,
                                     const PictureLimits& limits) {
  GifSource source{bytes};
  int openError = 0;
  GifFile gif(DGifOpen(&source, ReadGifBytes, &openError));
  if (!gif) {
    error = GifFailure(openError);
    return std::nullopt;
  }
  int transparent = NO_TRANSPARENT_COLOR;
  if (!FindFirstImage(gif.get(), transparent, error)) return std::nullopt;
  const GifImageDesc& frame = gif->Image;
  // A screen of no size is taken to be the frame's.
  const int width = gif->SWidth > 0 ? gif->SWidth : frame.Left + frame.Width;
  const int height = gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height;
  if (!CheckPictureSize(width, height, limits, error) || !CheckPictureSize(frame.Width, frame.Height, limits, error)) {
    return std::nullopt;
  }
  const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (map == nullptr) {
    error = "The GIF file has no colour table.";
    return std::nullopt;
  }
  gdi::Bitmap screen(width, height, gdi::kWhite);
  if (!ReadFrame(gif.get(), Colours(map, transparent), screen, error)) return std::nullopt;
  return screen;
}

}  // namespace codecs
