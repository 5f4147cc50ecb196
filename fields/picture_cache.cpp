/*
 * Decodes picture files and keeps the results, so that a path or a part of its picture that is
 * still held needs no second decoding. cropped obtains the whole picture through picture, and both
 * store what they made through keep. Files that fail are remembered with their error text.
 */
#include "fields/picture_cache.h"

#include "platform/codecs/picture_decoder.h"

namespace vellix {
namespace {

// Pictures beyond these many pixels in all are decoded anew when drawn
// again, so that a list naming thousands of photos does not fill memory.
constexpr std::size_t kMaxCachedPixels = 256u << 20;

// The crop must lie within the source; rows are copied without clipping.
gdi::Bitmap Crop(const gdi::Bitmap& from, const gdi::Rect& crop) {
  gdi::Bitmap out(crop.width(), crop.height());
  for (int y = 0; y < crop.height(); ++y) {
    const gdi::Color* source = from.row(crop.top + y) + crop.left;
    std::copy(source, source + crop.width(), out.row(y));
  }
  return out;
}

}  // namespace

const PictureCache::Entry* PictureCache::find(const std::string& path, const gdi::Rect& crop) const {
  for (const Entry& e : entries_)
    if (e.path == path && e.crop == crop) return &e;
  return nullptr;
}

// Over the limit the entry is dropped, while the caller still holds its picture. At 4000 x 3000,
// or 12,000,000 pixels each, 22 pictures fit under 268,435,456 and a 23rd does not. Failures count
// as 0.
void PictureCache::keep(Entry entry) {
  const std::size_t size = entry.picture ? static_cast<std::size_t>(entry.picture->width()) * entry.picture->height() : 0;
  if (pixels_ + size > kMaxCachedPixels) return;
  pixels_ += size;
  entries_.push_back(std::move(entry));
}

std::shared_ptr<const gdi::Bitmap> PictureCache::picture(const std::string& path, std::string& error) {
  // A default rectangle as the crop marks the whole picture.
  if (const Entry* e = find(path, {})) {
    error = e->error;
    return e->picture;
  }
  Entry entry{path, {}, nullptr, {}};
  if (std::optional<gdi::Bitmap> decoded = codecs::DecodePictureFile(path, entry.error); decoded && !decoded->empty())
    entry.picture = std::make_shared<const gdi::Bitmap>(std::move(*decoded));
  else if (entry.error.empty())
    entry.error = path + " holds no picture";
  error = entry.error;
  std::shared_ptr<const gdi::Bitmap> picture = entry.picture;
  keep(std::move(entry));
  return picture;
}

std::shared_ptr<const gdi::Bitmap> PictureCache::cropped(const std::string& path, const gdi::Rect& crop,
                                                         std::string& error) {
  if (const Entry* e = find(path, crop)) {
    error = e->error;
    return e->picture;
  }
  const std::shared_ptr<const gdi::Bitmap> whole = picture(path, error);
  if (!whole) return nullptr;
  if (crop == whole->bounds()) return whole;
  auto part = std::make_shared<const gdi::Bitmap>(Crop(*whole, crop));
  keep({path, crop, part, {}});
  return part;
}

// "photos/a.jpg" with the list user/people.csv gives user/photos/a.jpg.
std::string PicturePath(const std::string& filled, const std::string& listPath) {
  if (filled.empty() || filled.front() == '/') return filled;
  const std::size_t slash = listPath.rfind('/');
  return slash == std::string::npos ? filled : listPath.substr(0, slash + 1) + filled;
}

}  // namespace vellix
