// Stand-ins for dialogs built on other branches, so that this branch links.
#include "app/dialogs/container_dialog.h"
#include "app/dialogs/extra_dialog.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_list_dialog.h"

namespace brg::app {

TExtraDialog::TExtraDialog(thornApp&, TExtraDescr&, QWidget* parent) : QDialog(parent) {}

TMobResetDialog::TMobResetDialog(thornApp&, TAreaDocument&, TMobReset&, long, bool, QWidget* parent)
    : QDialog(parent) {}

TObjectListDialog::TObjectListDialog(thornApp&, TAreaDocument&, QWidget* parent) : QDialog(parent) {}
int TObjectListDialog::chosen_vnum() const { return -1; }

TContainerDialog::TContainerDialog(thornApp&, TAreaDocument&, const TObject&, QWidget* parent) : QDialog(parent) {}

}  // namespace brg::app
