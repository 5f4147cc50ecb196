#pragma once
#include <QDialog>

namespace vellix {

// The template editor: creates a catalogue template, or changes or deletes
// one.
class Taddme : public QDialog {
  Q_OBJECT

 public:
  explicit Taddme(QWidget* parent = nullptr);

  static constexpr int kClientWidth = 568;
  static constexpr int kClientHeight = 315;
};

}  // namespace vellix
