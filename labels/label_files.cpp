/*
 * Saves the canvas as a BMP design with its fields file beside it, and reads designs back as
 * bitmaps. A save takes a copy of the canvas, plans the fields and encodes the picture in memory
 * before any file is written. Reading goes through ReadLabelPicture, which caps the pixel count
 * and keeps the size the file declared. Failures leave as platform errors whose text can be shown
 * to the user.
 */
#include "labels/label_files.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "labels/design_fields.h"
#include "platform/codecs/bmp.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"

namespace vellix {
namespace {

// The folder a design goes to, made when it is missing.
void MakeFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // A bare file name has no parent folder, so there is nothing to make. A missing folder may set
  // ec here; create_directories sets it afresh, so the test below sees the outcome of the creation
  // alone.
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw platform::CannotCreateFile(path, ec.message() + ".");
}

}  // namespace

gdi::Bitmap CanvasPicture(EditorState& state) {
  gdi::Bitmap picture(state.CanvasWidth, state.CanvasHeight, gdi::kBlack);
  gdi::DeviceContext dc(picture);
  dc.BitBlt(0, 0, state.CanvasWidth, state.CanvasHeight, state.CanvasWindow.pixels(), 0, 0,
            gdi::Rop3::SrcCopy);
  return picture;
}

void WriteLabelFile(EditorState& state) {
  const std::string& path = state.CurrentLabelFile;
  const gdi::Bitmap picture = CanvasPicture(state);
  // Checked before the folder is made, so an empty picture leaves the disk untouched.
  if (picture.empty()) throw platform::CannotCreateFile(path, "The picture is empty.");
  MakeFolderOf(path);
  // The design and its fields file are one: both are written whole before
  // either is put in place, the fields file last, so a save cut off never
  // leaves new fields beside an old picture.
  const FieldsSave fields = PlanFieldsSave(state, path);
  const std::vector<std::uint8_t> bmp = codecs::EncodeBmp24(picture);
  std::vector<files::FileToWrite> pair = {{path, bmp}};
  if (fields.action == FieldsSave::Action::Write)
    pair.push_back({fields.path, std::span(reinterpret_cast<const std::uint8_t*>(fields.text.data()),
                                           fields.text.size())});
  std::string error;
  if (!files::WriteFilesTogether(pair, error)) throw platform::Error(error);
  std::error_code ec;
  // remove returns false both when it fails and when there was no file; ec tells the two apart, so
  // a fields file already gone is no error.
  if (fields.action == FieldsSave::Action::Remove && !std::filesystem::remove(fields.path, ec) && ec)
    throw platform::CannotCreateFile(fields.path, ec.message() + ".");
  platform::MessageBox(platform::MessageKind::Information, "Label " + path + " saved.");
}

gdi::Bitmap ReadLabelFile(const std::string& path) { return std::move(ReadLabelPicture(path).pixels); }

LabelPicture ReadLabelPicture(const std::string& path) {
  std::string error;
  LabelPicture read;
  // Passes the declared size out through read while it answers with the reduction factor. The
  // budget is 16,777,216 pixels, which a 4096 by 4096 design reaches exactly.
  const auto withinBudget = [&read](std::int64_t width, std::int64_t height) {
    read.fileWidth = static_cast<int>(width);
    read.fileHeight = static_cast<int>(height);
    return codecs::FactorWithin(width, height, kDesignPixels);
  };
  std::optional<gdi::Bitmap> picture = codecs::ReadBmpFile(path, error, withinBudget);
  if (!picture) throw platform::Error(error);
  read.pixels = std::move(*picture);
  return read;
}

void DrawLabelPicture(EditorState& state, const gdi::Bitmap& picture) {
  CanvasDC dc(state.CanvasWindow);
  // The source is the whole picture at its own size, so a design reduced on reading still covers
  // the full canvas.
  dc->StretchBlt(0, 0, state.CanvasWidth, state.CanvasHeight, picture, 0, 0, picture.width(),
                 picture.height(), gdi::Rop3::SrcCopy);
}

}  // namespace vellix
