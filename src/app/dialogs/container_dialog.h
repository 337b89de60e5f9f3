#pragma once

#include <QDialog>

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
};

}  // namespace brg::app
