/*
 * Runs the modal form that adds, changes or deletes one line of the template catalogue. run()
 * stores the offered index, and showing the dialog calls onActivate(), which picks between
 * creating and editing and fills the boxes. OK gathers the boxes into a TemplateEntry, has it
 * checked, sketches it, asks, and hands a CatalogueChange to ApplyCatalogueChange; Delete ends in
 * the same call after its own questions. Illustrations and the sketch are drawn into picture_,
 * which paintEvent puts on the dialog. creating_ and editedIndex_ carry the mode from the filling
 * to the buttons.
 */
#include "templates/template_editor_dialog.h"

#include <QFocusEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "editor/editor_state.h"
#include "editor/label_file_names.h"
#include "editor/label_files_state.h"
#include "platform/codecs/bmp.h"
#include "platform/ui/dialog_frame.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/qimage_convert.h"
#include "templates/catalogue_update.h"
#include "templates/offered_templates.h"
#include "templates/sheet_sketch.h"
#include "templates/template_catalogue.h"
#include "templates/template_field.h"
#include "templates/text_lines.h"

namespace vellix {
namespace {

constexpr int kBlackAreaWidth = 200;
// What may be typed in topMarginBox .. descriptionBox.
constexpr std::array<int, 10> kFieldLimits = {6, 6, 6, 6, 6, 6, 2, 2, 4, 25};
constexpr int kDescriptionLimit = kFieldLimits[9];
const SketchStyle kEditorSketch{{35, 5}, {14, 43}, gdi::kBlack, gdi::kBlack};

constexpr char kDeleteQuestion[] = "Are you sure you want to delete this label template?";
constexpr char kSavedLabelsQuestion[] =
    "You have saved labels using this template. If you delete this template, your saved label "
    "images will no longer be available. Do you want to delete anyway?";

gdi::Color FaceColor(const QWidget& widget) {
  const QColor c = widget.palette().color(QPalette::Button);
  return gdi::Rgb(c.red(), c.green(), c.blue());
}

void Warn(const std::string& text) {
  platform::MessageBox(platform::MessageKind::Warning, text, platform::MessageButtons::Ok);
}

void Inform(const std::string& text) {
  platform::MessageBox(platform::MessageKind::Information, text, platform::MessageButtons::Ok);
}

// Only Yes counts as agreement; whatever else the box returns is taken as a refusal.
bool Agreed(const std::string& question) {
  return platform::MessageBox(platform::MessageKind::Information, question,
                              platform::MessageButtons::YesNo) == platform::MessageResult::Yes;
}

std::string TextOf(const QLineEdit& edit) { return edit.text().toStdString(); }

// Shows `text` whole: a stored value longer than what may be typed keeps
// its length, so writing the line back never cuts it.
void SetText(QLineEdit& edit, const std::string& text, int limit) {
  const QString shown = QString::fromStdString(text);
  // The limit goes up before the text is set, because QLineEdit cuts text to its maximum length. A
  // 30-character description under limit 25 gets limit 30; a shorter one set later brings it back
  // to 25.
  edit.setMaxLength(std::max(limit, static_cast<int>(shown.size())));
  if (edit.text() != shown) edit.setText(shown);
}

// A product's length as the editor's six-character fields hold it: inches
// to four decimals at most, fewer where the field would overflow, with the
// regional separator as typed lengths have it.
std::string FieldInches(float value) {
  // Drops one decimal at a time until the text fits: 12.3456 is seven characters with four
  // decimals, so it comes out as "12.346", while 0.5 fits at once and is trimmed from "0.5000" to
  // "0.5".
  for (int decimals = 4; decimals >= 0; --decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string s = text;
    // Zeros are stripped only behind a separator; without this test a whole number such as "100"
    // would shrink to "1".
    if (s.find_first_of(".,") != std::string::npos) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.' || s.back() == ',') s.pop_back();
    }
    // With no decimals left the text is returned however long it is. A tiny negative value or
    // minus zero trims down to "-0" and is shown as "0".
    if (s.size() <= 6 || decimals == 0) return s == "-0" ? "0" : s;
  }
  return "0";
}

// The description a product brings to a new template: its brand and part
// number, without commas, within what may be typed.
std::string ProductEntryDescription(const ProductTemplate& p) {
  std::string text = p.Brand + " " + p.Part;
  // Commas separate the fields of a catalogue line, so one inside the description would push the
  // fields after it out of place.
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  // Cut as a QString, so the length is counted as the edit box counts it and not in UTF-8 bytes.
  return QString::fromStdString(text).left(kDescriptionLimit).toStdString();
}

// "a70" + n + ".KDT"; from 10 on "a7" + n + ".KDT".
std::string IllustrationName(int n) {
  return (n <= 9 ? "a70" : "a7") + std::to_string(n) + ".KDT";
}

}  // namespace

void ShapePreview::setShape(int shape) {
  shape_ = shape;
  update();
}

void ShapePreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  // A one-pixel outline reaches one pixel past the rectangle it is given, so the box is made
  // smaller by one to keep the right and bottom edges inside the widget. Any shape other than
  // squared and round is drawn rounded, with radii of a quarter of the box.
  const QRect box = rect().adjusted(0, 0, -1, -1);
  switch (shape_) {
    case kShapeSquared: painter.drawRect(box); break;
    case kShapeRound: painter.drawEllipse(box); break;
    default: painter.drawRoundedRect(box, box.width() / 4.0, box.height() / 4.0); break;
  }
}

TemplateEditorDialog::TemplateEditorDialog(EditorState& state, QWidget* parent) : QDialog(parent), state_(state) {
  platform::SetDialogFrame(*this, platform::DialogButtons::Close, platform::DialogPlace::ScreenCentre());
  setWindowTitle("Create New Label");
  setFixedSize(kClientWidth, kClientHeight);
  clearPicture();
  placeControls();
  connectHandlers();
}

// The dialog's own face with the black area, as a fresh showing paints it:
// a sketch of the last showing reaches past the illustrations and must go.
void TemplateEditorDialog::clearPicture() {
  picture_.reset(kSketchAreaWidth, kClientHeight, FaceColor(*this));
  gdi::DeviceContext(picture_).PatBlt(0, 0, kBlackAreaWidth, kClientHeight, gdi::Rop3::Blackness);
}

void TemplateEditorDialog::placeControls() {
  QFont uiFont = font();
  uiFont.setPixelSize(13);
  // The font has to be set before the captions are measured below: they inherit it, and each is
  // placed above its box by its own adjusted height.
  setFont(uiFont);
  const struct {
    QLabel& caption;
    QLineEdit& edit;
    int x, y, width, limit;
  } fields[] = {
      {topMarginLabel, topMarginBox, 234, 23, 78, 6},    {leftMarginLabel, leftMarginBox, 234, 72, 78, 6},
      {widthLabel, widthBox, 234, 120, 78, 6},   {heightLabel, heightBox, 234, 168, 78, 6},
      {hSpaceLabel, hSpaceBox, 235, 219, 78, 6},   {vSpaceLabel, vSpaceBox, 234, 268, 78, 6},
      {rowsLabel, rowsBox, 373, 24, 38, 2},    {columnsLabel, columnsBox, 446, 24, 36, 2},
      {numberLabel, numberBox, 373, 168, 78, 4},   {descriptionLabel, descriptionBox, 373, 219, 172, 25},
  };
  for (const auto& f : fields) {
    f.edit.setGeometry(f.x, f.y, f.width, 21);
    f.edit.setMaxLength(f.limit);
    f.caption.adjustSize();
    f.caption.move(f.x, f.y - f.caption.height() - 1);
  }
  squaredChoice.setGeometry(458, 64, 100, 17);
  roundedChoice.setGeometry(458, 86, 100, 17);
  roundChoice.setGeometry(458, 108, 100, 17);
  roundedChoice.setChecked(true);
  shapePreview.setGeometry(374, 64, 65, 65);
  okButton.setGeometry(378, 268, 75, 25);
  okButton.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  okButton.setDefault(true);
  cancelButton.setGeometry(464, 268, 75, 25);
  cancelButton.setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  deleteButton.setGeometry(468, 166, 75, 25);
  deleteButton.hide();

  QWidget* order[] = {&topMarginBox,   &leftMarginBox, &widthBox,      &heightBox,
                      &hSpaceBox,      &vSpaceBox,     &rowsBox,       &columnsBox,
                      &numberBox,      &squaredChoice, &roundedChoice, &roundChoice,
                      &descriptionBox, &okButton,      &cancelButton,  &deleteButton};
  // Each call puts one widget right after its predecessor, so the pairs must be linked from first
  // to last to form the whole chain.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TemplateEditorDialog::connectHandlers() {
  using platform::GuardedSlot;
  // clicked fires for the user's choice but not for setChecked(), which is why selectShape() has
  // to update the preview itself.
  connect(&squaredChoice, &QRadioButton::clicked, this, GuardedSlot([this] { onSquaredChosen(); }));
  connect(&roundedChoice, &QRadioButton::clicked, this, GuardedSlot([this] { onRoundedChosen(); }));
  connect(&roundChoice, &QRadioButton::clicked, this, GuardedSlot([this] { onRoundChosen(); }));
  connect(&okButton, &QPushButton::clicked, this, GuardedSlot([this] { onOkClicked(); }));
  connect(&cancelButton, &QPushButton::clicked, this, GuardedSlot([this] { onCancelClicked(); }));
  connect(&deleteButton, &QPushButton::clicked, this, GuardedSlot([this] { onDeleteClicked(); }));
  for (QLineEdit* edit : {&topMarginBox, &leftMarginBox, &widthBox, &heightBox, &hSpaceBox, &vSpaceBox})
    edit->installEventFilter(this);
}

// Focus entering one of the six measure boxes shows the illustration of that measure: edits_[0]
// shows 1 and edits_[5] shows 6. The event still goes on to QDialog, so the box takes the focus as
// usual.
bool TemplateEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int n = 1; n <= 6; ++n)
      if (watched == edits_[static_cast<std::size_t>(n - 1)])
        platform::Guarded([this, n] { DrawIllustration(n); });
  }
  return QDialog::eventFilter(watched, event);
}

void TemplateEditorDialog::run(std::optional<std::size_t> offered) {
  // Must be stored before the dialog is shown, since showEvent() leads to onActivate(), which
  // reads it.
  offered_ = offered;
  platform::ShowModal(*this);
}

void TemplateEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guarded([this] { onActivate(); });
}

void TemplateEditorDialog::onActivate() {
  // A missing illustration is reported (once in this showing); the dialog
  // is prepared all the same, so that it never acts on the last showing's
  // mode.
  clearPicture();
  // Emptied before the first illustration is drawn, so a picture still missing is reported again
  // in each new showing.
  reportedIllustrations_.clear();
  platform::Guarded([this] { DrawIllustration(1); });
  // A product of the product database is not in the catalogue: it becomes
  // a new template, its measures filled in.
  const ProductTemplate* product = offered_ ? OfferedProduct(state_, *offered_) : nullptr;
  // An offered index that yields no product is taken as a catalogue index, and fillFromCatalogue()
  // checks its range.
  if (offered_ && !product) {
    fillFromCatalogue(*offered_);
  } else {
    setWindowTitle("Create New Label");
    creating_ = true;
    deleteButton.hide();
    numberBox.setEnabled(true);
    for (std::size_t i = 0; i < edits_.size(); ++i) {
      edits_[i]->clear();
      // An earlier showing may have raised a limit to fit a long stored value; a new template
      // starts from the typing limits again.
      edits_[i]->setMaxLength(kFieldLimits[i]);
    }
    selectShape(kShapeRounded);
    // Comes after the clearing and the default shape, so the product's values replace them.
    if (product) fillFromProduct(*product);
  }
  topMarginBox.setFocus();
}

void TemplateEditorDialog::fillFromCatalogue(std::size_t index) {
  const EditorState& state = state_;
  if (index >= state.TemplateCatalogue.size())
    throw platform::ListIndexOutOfBounds(static_cast<int>(index));
  const std::string& line = state.TemplateCatalogue[index];
  editedIndex_ = index;
  setWindowTitle("Edit Existing Label");
  showEntry(EntryOfCatalogueLine(line));
  creating_ = false;
  deleteButton.show();
  numberBox.setEnabled(false);
  // The shape is read last: a line whose eleventh field is no number throws only after its other
  // fields are shown and the dialog is in editing mode.
  const std::string shapeText = TemplateField(line, 11);
  const std::optional<int> shape = ParseInteger(shapeText);
  if (!shape) throw platform::NotAnInteger(shapeText);
  selectShape(*shape);
}

void TemplateEditorDialog::fillFromProduct(const ProductTemplate& product) {
  const LabelTemplate& t = product.Sheet;
  // Number is not taken from the product, as it is the user who gives the new template its
  // catalogue number.
  TemplateEntry e;
  e.TopMargin = FieldInches(t.TopMargin);
  e.LeftMargin = FieldInches(t.LeftMargin);
  e.Width = FieldInches(t.Width);
  e.Height = FieldInches(t.Height);
  e.HSpace = FieldInches(t.HSpace);
  e.VSpace = FieldInches(t.VSpace);
  e.Rows = std::to_string(t.Rows);
  e.Columns = std::to_string(t.Columns);
  e.Description = ProductEntryDescription(product);
  showEntry(e);
  selectShape(t.Shape);
}

void TemplateEditorDialog::selectShape(int shape) {
  QRadioButton* button = shape == kShapeSquared   ? &squaredChoice
                         : shape == kShapeRounded ? &roundedChoice
                         : shape == kShapeRound   ? &roundChoice
                                                  : nullptr;
  // An unknown shape number leaves both the chosen button and the preview as they were.
  if (!button) return;
  button->setChecked(true);
  shapePreview.setShape(shape);
}

// Gathers the texts as typed, without parsing them; the checking is left to onOkClicked(). With
// neither squared nor round checked, the shape counts as rounded.
TemplateEntry TemplateEditorDialog::entry() const {
  TemplateEntry e;
  e.TopMargin = TextOf(topMarginBox);
  e.LeftMargin = TextOf(leftMarginBox);
  e.Width = TextOf(widthBox);
  e.Height = TextOf(heightBox);
  e.HSpace = TextOf(hSpaceBox);
  e.VSpace = TextOf(vSpaceBox);
  e.Rows = TextOf(rowsBox);
  e.Columns = TextOf(columnsBox);
  e.Number = TextOf(numberBox);
  e.Description = TextOf(descriptionBox);
  e.Shape = squaredChoice.isChecked()   ? kShapeSquared
            : roundChoice.isChecked() ? kShapeRound
                                       : kShapeRounded;
  return e;
}

void TemplateEditorDialog::showEntry(const TemplateEntry& e) {
  // This order must stay that of edits_ and kFieldLimits, because the three are paired by index; a
  // swap would put a value in the wrong box. The shape is not among them and needs selectShape().
  const std::array<const std::string*, 10> texts = {&e.TopMargin, &e.LeftMargin, &e.Width,
                                                    &e.Height,    &e.HSpace,     &e.VSpace,
                                                    &e.Rows,      &e.Columns,    &e.Number,
                                                    &e.Description};
  for (std::size_t i = 0; i < edits_.size(); ++i) SetText(*edits_[i], *texts[i], kFieldLimits[i]);
}

void TemplateEditorDialog::DrawIllustration(int n) {
  // The name is appended to AppDir with no separator between them, so AppDir has to end in one.
  const std::string path = state_.AppDir + IllustrationName(n);
  std::string error;
  const std::optional<gdi::Bitmap> illustration = codecs::ReadBmpFile(path, error);
  // insert() reports true only for a number not yet in the set, so the first failure throws and
  // later ones return quietly, leaving the picture as it was.
  if (!illustration) {
    // Said once in a showing: the error box takes the focus from the field,
    // and the focus coming back would ask for the picture again.
    if (reportedIllustrations_.insert(n).second) throw platform::Error(error);
    return;
  }
  // Copied at the illustration's own size, so whatever lies outside it in picture_ stays. update()
  // then queues the repaint that makes it visible.
  gdi::DeviceContext(picture_).BitBlt(0, 0, illustration->width(), illustration->height(),
                                      *illustration, 0, 0, gdi::Rop3::SrcCopy);
  update(0, 0, kSketchAreaWidth, kClientHeight);
}

void TemplateEditorDialog::DrawSketch(const TemplateEntry& entry) {
  gdi::DeviceContext dc(picture_);
  DrawSheetSketch(dc, kClientHeight, TemplateOfEntry(entry), kEditorSketch);
  update(0, 0, kSketchAreaWidth, kClientHeight);
}

void TemplateEditorDialog::onOkClicked() {
  EditorState& state = state_;
  TemplateEntry e = entry();
  // The entry may come back altered by the check, so it is shown again and the altered texts are
  // what gets sketched and written. Each early return below leaves the dialog open for another
  // try.
  const std::string problem = CheckTemplateEntry(e, state.TemplateCatalogue, creating_);
  showEntry(e);  // the leading zeros show, whatever comes next
  if (!problem.empty()) return Warn(problem);
  DrawSketch(e);
  if (!Agreed(SheetSizeQuestion(e))) return;
  // Starts as an addition with no old line; when editing, it becomes a replacement that names the
  // line to be replaced by its stored text.
  CatalogueChange change{CatalogueChange::Kind::Add, CatalogueLineOf(e), {}};
  const char* done = "Your label sheet has been added.";
  if (!creating_) {
    change.kind = CatalogueChange::Kind::Replace;
    change.oldLine = editedLine();
    done = "Your label sheet has been modified.";
  }
  // The file first: when it cannot be read whole or written the error is
  // shown, and the catalogue in memory stays as the file has it.
  if (const std::string refused = ApplyCatalogueChange(state, change); !refused.empty())
    return Warn(refused);
  Inform(done);
  accept();
}

void TemplateEditorDialog::onCancelClicked() { reject(); }

void TemplateEditorDialog::onDeleteClicked() {
  EditorState& state = state_;
  if (creating_) return;
  if (!Agreed(kDeleteQuestion)) return;
  // The number box is disabled while editing, so its text is still the number filled in from the
  // line. The second question comes up only when saved labels start with that number.
  if (AnySavedLabelStartsWith(state.AppDir, TextOf(numberBox)) && !Agreed(kSavedLabelsQuestion)) return;
  ApplyCatalogueChange(state, {CatalogueChange::Kind::Delete, {}, editedLine()});
  Inform("Current label template has been deleted.");
  accept();
}

// The index is checked on each call, since the catalogue may have changed size after it was
// stored. The reference is to the stored line itself, so it should be used before the catalogue
// changes.
const std::string& TemplateEditorDialog::editedLine() const {
  const EditorState& state = state_;
  if (editedIndex_ >= state.TemplateCatalogue.size())
    throw platform::ListIndexOutOfBounds(static_cast<int>(editedIndex_));
  return state.TemplateCatalogue[editedIndex_];
}

void TemplateEditorDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // The whole bitmap is drawn on every paint; the child controls paint themselves over it.
  painter.drawImage(0, 0, platform::QImageFromBitmap(picture_));
}

}  // namespace vellix
