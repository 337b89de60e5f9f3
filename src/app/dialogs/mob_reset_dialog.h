#pragma once

#include <QDialog>

namespace brg {
class TAreaDocument;
class TMobReset;
}

namespace brg::app {

class thornApp;

// "Mob Reset": one mobile placement with its equipment and inventory, on a
// working copy of `mob_reset`, at `position` in the document's `mob_resets`
// (-1 for a new placement). With `room_changeable` the room may be chosen
// and the dialog may browse to the previous and next placements (opened
// from the list view or "Reset Rooms"); the room dialog passes false. The
// dialog stores the placement itself on OK and when browsing.
class TMobResetDialog : public QDialog {
  Q_OBJECT

 public:
  TMobResetDialog(thornApp& app, TAreaDocument& doc, TMobReset& mob_reset, long position,
                  bool room_changeable, QWidget* parent = nullptr);
};

}  // namespace brg::app
