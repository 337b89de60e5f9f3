/*
 * Defines the kRomMaterials name table and the constructors of the flag dialog and the reset-room
 * dialog.
 */
#include "app/dialogs/flag_dialog.h"
#include "app/dialogs/reset_room_dialog.h"
#include "core/flagdb/rom_materials.h"

namespace brg {

// Holds 97 names, where index i is "material " followed by i + 1. For example, index 0 is
// "material 1" and index 96 is "material 97".
const std::array<const char*, 97> kRomMaterials = {
    "material 1", "material 2", "material 3", "material 4", "material 5", "material 6", "material 7", "material 8",
    "material 9", "material 10", "material 11", "material 12", "material 13", "material 14", "material 15", "material 16",
    "material 17", "material 18", "material 19", "material 20", "material 21", "material 22", "material 23", "material 24",
    "material 25", "material 26", "material 27", "material 28", "material 29", "material 30", "material 31", "material 32",
    "material 33", "material 34", "material 35", "material 36", "material 37", "material 38", "material 39", "material 40",
    "material 41", "material 42", "material 43", "material 44", "material 45", "material 46", "material 47", "material 48",
    "material 49", "material 50", "material 51", "material 52", "material 53", "material 54", "material 55", "material 56",
    "material 57", "material 58", "material 59", "material 60", "material 61", "material 62", "material 63", "material 64",
    "material 65", "material 66", "material 67", "material 68", "material 69", "material 70", "material 71", "material 72",
    "material 73", "material 74", "material 75", "material 76", "material 77", "material 78", "material 79", "material 80",
    "material 81", "material 82", "material 83", "material 84", "material 85", "material 86", "material 87", "material 88",
    "material 89", "material 90", "material 91", "material 92", "material 93", "material 94", "material 95", "material 96",
    "material 97"};

}  // namespace brg

namespace brg::app {

// Sets only the parent and the window title "Flags".
TFlagDialog::TFlagDialog(thornApp&, TLibrary&, const std::string&, uint32_t&, AreaFormat, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Flags"));
}

// Sets only the parent and the window title "Reset Rooms".
TResetRoomDialog::TResetRoomDialog(thornApp&, TAreaDocument&, int, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Reset Rooms"));
}

}  // namespace brg::app
