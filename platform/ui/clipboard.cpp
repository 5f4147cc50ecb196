#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstdint>

#include "platform/ui/qimage_convert.h"

namespace platform {
namespace {

// Pictures from other programs are held to the limits every reader keeps.
constexpr int kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = std::int64_t{128} * 1024 * 1024;

bool WithinLimits(const QImage& image) {
  return image.width() <= kMaxSide && image.height() <= kMaxSide &&
         std::int64_t{image.width()} * image.height() <= kMaxPixels;
}

// The desktop's clipboard; without a running application it is always empty.
class DesktopClipboard : public Clipboard {
 public:
  bool hasImage() const override {
    const QMimeData* data = qGuiApp ? QGuiApplication::clipboard()->mimeData() : nullptr;
    return data && data->hasImage();
  }

  std::optional<gdi::Bitmap> image() const override {
    if (!qGuiApp) return std::nullopt;
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull() || !WithinLimits(image)) return std::nullopt;
    return BitmapFromQImage(image);
  }

  void setImage(const gdi::Bitmap& image) override {
    if (!qGuiApp) return;
    if (image.empty()) {
      QGuiApplication::clipboard()->clear();
      return;
    }
    QGuiApplication::clipboard()->setImage(QImageFromBitmap(image));
  }
};

// A clipboard of the program's own, for tests.
class MemoryClipboard : public Clipboard {
 public:
  bool hasImage() const override { return image_.has_value(); }
  std::optional<gdi::Bitmap> image() const override { return image_; }
  void setImage(const gdi::Bitmap& image) override {
    if (image.empty())
      image_.reset();
    else
      image_ = image;
  }

 private:
  std::optional<gdi::Bitmap> image_;
};

std::unique_ptr<Clipboard>& InstalledClipboard() {
  static std::unique_ptr<Clipboard> clipboard = std::make_unique<DesktopClipboard>();
  return clipboard;
}

}  // namespace

Clipboard& TheClipboard() { return *InstalledClipboard(); }

// Each call starts an empty one, so every test begins with nothing on it.
void UseMemoryClipboard() { InstalledClipboard() = std::make_unique<MemoryClipboard>(); }

void UseDesktopClipboard() { InstalledClipboard() = std::make_unique<DesktopClipboard>(); }

}  // namespace platform
