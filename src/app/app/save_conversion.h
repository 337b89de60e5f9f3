#pragma once

#include <functional>

#include "core/servers/conversion_check.h"

namespace brg {
class TAreaDocument;
}

namespace brg::app {

// Before a Save As in another dialect than the area was read in: checks the
// area for the dialect's stock server and, when something is found, asks
// `choose` (which answers a TConversionDialog::Choice). Adapting changes the
// document in one edit step. False when the user cancelled.
bool prepare_conversion(TAreaDocument& doc, const std::function<int(const ConversionReport&)>& choose);

}  // namespace brg::app
