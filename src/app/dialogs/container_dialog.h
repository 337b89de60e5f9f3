#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace brg {
class TAreaDocument;
class TObject;
}

namespace brg::app {

class thornApp;

// "Container": the objects the area's 'P' resets put into `container`;
// "Add Item" appends a new 'P' reset to the document at once.
class TContainerDialog : public QDialog {
  Q_OBJECT

 public:
  TContainerDialog(thornApp& app, TAreaDocument& doc, const TObject& container, QWidget* parent = nullptr);

  QLineEdit* name_field() const { return name_; }
  QListWidget* contents() const { return contents_; }
  QPushButton* delete_button() const { return delete_; }

  // "Add Item": asks for an object and puts it into the container.
  void add_item();

  // Picks the object to add: the "Objects" dialog, or a test's answer.
  // Nothing, or -1, adds nothing.
  std::function<std::optional<int>()> choose_object;

 private:
  TAreaDocument* doc_;
  const TObject* container_;
  QLineEdit* name_;
  QListWidget* contents_;
  QPushButton* delete_;
};

}  // namespace brg::app
