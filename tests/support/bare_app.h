#pragma once

#include <stdexcept>

#include "core/model/app_services.h"
#include "core/model/area_document.h"

namespace brg {

// The smallest application a document can live in: a dialect and the
// MOBprogram switch, no database and no user. For tests of the model and
// the token readers.
class BareApp : public AppServices {
 public:
  AreaFormat format = AreaFormat::Merc2;
  bool mobprogs = true;

  AreaFormat file_format() const override { return format; }
  bool mobprogs_enabled() const override { return mobprogs; }
  TLibrary& library() override { throw std::logic_error("BareApp has no database"); }
  UserInteraction& ui() override { throw std::logic_error("BareApp has no user"); }
  Clipboard& clipboard() override { throw std::logic_error("BareApp has no clipboard"); }
};

}  // namespace brg
