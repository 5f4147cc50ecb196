#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/geometry.h"

namespace vellix {

// The pictures picture fields draw, decoded once each through the
// program's picture decoder and kept while the cache lives (a print job,
// one drawing of the overlay), so that every label naming the same file
// draws the very same picture: a PDF then embeds each picture once.
class PictureCache {
 public:
  // The picture of the file, or none and why in `error`.
  std::shared_ptr<const gdi::Bitmap> picture(const std::string& path, std::string& error);
  // The part `crop` of the file's picture, kept as well.
  std::shared_ptr<const gdi::Bitmap> cropped(const std::string& path, const gdi::Rect& crop, std::string& error);

 private:
  struct Entry {
    std::string path;
    gdi::Rect crop;  // empty: the whole picture
    std::shared_ptr<const gdi::Bitmap> picture;
    std::string error;
  };
  const Entry* find(const std::string& path, const gdi::Rect& crop) const;
  void keep(Entry entry);
  std::vector<Entry> entries_;
  std::size_t pixels_ = 0;
};

// The file a picture field's filled template names: an absolute path as
// it is, a relative one from the folder of the data list (`listPath`).
std::string PicturePath(const std::string& filled, const std::string& listPath);

}  // namespace vellix
